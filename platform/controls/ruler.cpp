// Painting a ruler, and scrolling by it.
#include "platform/controls/ruler.h"

#include <cmath>

#include "platform/system/text.h"

namespace kalvo {
namespace {

constexpr Color kGround = Color::Rgb(0xFAFAFA);
constexpr Color kEdge = Color::Rgb(0xA8AEB5);
constexpr Color kMarkColor = Color::Rgb(0xD03A2F);
constexpr int kLongTick = 10;
constexpr int kLabelDepth = 18;
constexpr double kClosestTicks = 4;  // Pixels.

std::string LabelOf(double value, int digits) {
  // Adding 0.0 turns -0.0 into 0.0, which would otherwise print with a minus sign.
  return std::abs(value) < 1e9 && digits < 9 ? Format("%.*f", digits, value + 0.0) : Format("%g", value);
}

RulerScroll WheelScroll(bool forward, const MouseEvent& mouse) {
  if (mouse.control) return forward ? RulerScroll::kToEnd : RulerScroll::kToStart;
  if (mouse.shift) return forward ? RulerScroll::kPageForward : RulerScroll::kPageBack;
  return forward ? RulerScroll::kLineForward : RulerScroll::kLineBack;
}

}  // namespace

Ruler::Ruler(Window& parent, Axis axis) : Window(parent), axis_(axis) {
  SetTitle(axis == Axis::kHorizontal ? "Горизонтальная линейка" : "Вертикальная линейка");
  SetBackground(kGround);
  SetCursor(StockCursor::kHand);
  on_paint = [this](Canvas& canvas) { Paint(canvas); };
  on_mouse_down = [this](const MouseEvent& mouse) {
    if (mouse.button == MouseButton::kLeft)
      grabbed_value_ = scale_.position + Along(mouse.position) / scale_.pixels_per_unit;
  };
  on_mouse_move = [this](const MouseEvent& mouse) {
    // A release of the button is noticed only here, at the next move without it.
    if (!mouse.left_down) grabbed_value_.reset();
    if (!grabbed_value_ || !on_scroll) return;
    // Keeps the grabbed value under the mouse. With position 100 and 2 pixels per unit, a press at
    // 50 grabs 125; at 70 the new position is 125 - 35 = 90.
    const double position = *grabbed_value_ - Along(mouse.position) / scale_.pixels_per_unit;
    // A scale of 0 pixels per unit gives no finite position.
    if (std::isfinite(position)) on_scroll(RulerScroll::kMoveTo, position);
  };
  on_wheel = [this](int notches, const MouseEvent& mouse) {
    // Turning the wheel away shows what is above, or to the left, as in a document.
    const bool forward = (notches > 0) == (axis_ == Axis::kVertical);
    // The handler runs once per notch, and the position is read again each time because the
    // handler may call SetScale.
    for (int i = 0; on_scroll && i < std::abs(notches); ++i)
      on_scroll(WheelScroll(forward, mouse), scale_.position);
  };
}

void Ruler::SetScale(const RulerScale& scale) {
  scale_ = scale;
  Invalidate();
}

void Ruler::SetCursorMark(double value) {
  if (cursor_mark_ != value) Invalidate();
  cursor_mark_ = value;
}

int Ruler::Length() const { return axis_ == Axis::kHorizontal ? ClientSize().width : ClientSize().height; }

// A vertical ruler counts from the bottom, so values grow upwards; At turns this back.
int Ruler::Along(Point point) const { return axis_ == Axis::kHorizontal ? point.x : Length() - point.y; }

// `depth` pixels from the edge that faces the view.
Point Ruler::At(double value, int depth) const {
  const int along = ToCoordinate(std::round((value - scale_.position) * scale_.pixels_per_unit));
  const Size size = ClientSize();
  return axis_ == Axis::kHorizontal ? Point{along, size.height - 1 - depth}
                                    : Point{size.width - 1 - depth, size.height - along};
}

void Ruler::Paint(Canvas& canvas) const {
  const double start = scale_.position;
  const double end = start + Length() / scale_.pixels_per_unit;
  canvas.SetFont({.size = 11, .angle = axis_ == Axis::kHorizontal ? 0.0 : 90.0});
  canvas.SetTextColor(kInkColor);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kMiddle);
  canvas.SetPen({kEdge});
  canvas.Line(At(start, 0), At(end, 0));
  // Room for the unit's name at the end, with 6 pixels to spare on each side; labels stop before
  // it.
  const double unit_start = end - (canvas.TextExtent(scale_.unit).width + 12) / scale_.pixels_per_unit;

  const double step = scale_.tick_step;
  const double step_pixels = step * scale_.pixels_per_unit;
  // A step under a pixel would crowd several ticks onto one pixel. Below 1e14 a double still
  // counts by ones exactly; far beyond that ++tick would change nothing and the loop would not
  // end.
  if (step_pixels >= 1 && std::abs(start / step) < 1e14 && std::isfinite(step_pixels)) {
    const int widest = std::max(canvas.TextExtent(LabelOf(start, scale_.digits)).width,
                                canvas.TextExtent(LabelOf(end, scale_.digits)).width);
    // With labels 40 pixels wide and 20 pixels per step, ceil(50 / 20) = 3 puts a label on every
    // third tick.
    const double label_every = std::ceil((widest + 10) / step_pixels);
    const double half_label = widest / 2.0 / scale_.pixels_per_unit;
    // 50 pixels per step give 10 parts of 5 pixels, 30 give 5 parts of 6, and 15 stay undivided.
    const int parts = step_pixels >= 10 * kClosestTicks ? 10 : step_pixels >= 5 * kClosestTicks ? 5 : 1;
    canvas.SetPen({kInkColor});
    // Starts at the step at or before the visible start, whose smaller ticks may already show.
    for (double tick = std::floor(start / step); tick * step <= end; ++tick) {
      const double value = tick * step;
      for (int part = 0; part < parts; ++part) {
        const double place = value + part * step / parts;
        canvas.Line(At(place, 0), At(place, part == 0 ? kLongTick : 2 * part == parts ? 6 : 3));
      }
      // fmod counts ticks from zero, not from the visible start, so labels keep to the same values
      // during scrolling.
      if (std::fmod(tick, label_every) != 0 || value < start || value + half_label > unit_start) continue;
      // A label at the very start moves inwards, to be read whole.
      const std::string label = LabelOf(value, scale_.digits);
      const double earliest = start + (canvas.TextExtent(label).width / 2 + 1) / scale_.pixels_per_unit;
      canvas.Text(At(std::max(value, earliest), kLabelDepth), label);
    }
  }
  canvas.SetTextColor(kAccentColor);
  canvas.Text(At((unit_start + end) / 2, kLabelDepth), scale_.unit);
  // The mark crosses the whole thickness and is drawn last, over ticks and labels.
  if (cursor_mark_) {
    canvas.SetPen({kMarkColor});
    canvas.Line(At(*cursor_mark_, 0), At(*cursor_mark_, kThickness));
  }
}

}  // namespace kalvo
