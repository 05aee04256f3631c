// Drawing the panel, its plates and its text.
#include "trussdemo/panel.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/decoration.h"

namespace kalvo::truss {
namespace {

constexpr int kBevelWidth = 5;
constexpr int kFrameInset = 12;

// Corners run bottom right, bottom left, top left, top right, a quarter turn each. Every corner
// adds 13 points, both ends of its arc included, so the straight sides come from joining one arc's
// last point to the next arc's first.
std::vector<Point> RoundedOutline(Rect rect, double radius_x, double radius_y) {
  constexpr int kStepsPerCorner = 12;
  std::vector<Point> outline;
  for (int corner = 0; corner < 4; ++corner) {
    const double x = corner == 0 || corner == 3 ? rect.right - radius_x : rect.left + radius_x;
    const double y = corner < 2 ? rect.bottom - radius_y : rect.top + radius_y;
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const double angle = (corner * kStepsPerCorner + step) * std::numbers::pi / (2 * kStepsPerCorner);
      outline.push_back({ToCoordinate(std::round(x + radius_x * std::cos(angle))),
                         ToCoordinate(std::round(y + radius_y * std::sin(angle)))});
    }
  }
  return outline;
}

}  // namespace

// The guard is built before the clip and the text background change, so both are undone with the
// panel.
Panel::Panel(Canvas& canvas, Rect client)
    : canvas_(canvas), guard_(canvas), client_(client), letter_height_(canvas.TextExtent("A").height) {
  canvas.Clip(client);
  canvas.SetTextBackground(kNoBrush);
  DrawPanel(canvas, client, kLightGray, kWhite, kDarkGray, kBevelWidth);
}

void Panel::DrawFrame() { DrawBevel(canvas_, client_.Inset(kFrameInset), kDarkGray, kWhite); }

void Panel::DrawPlate(Rect reference, const Plate& plate) {
  const Rect rect = CenteredRect(reference, plate.width, plate.height);
  canvas_.SetPen({plate.outline});
  canvas_.SetBrush(plate.face);
  // The corner fractions give the ellipse's full axes, hence the halving: 0.5 on a plate 200 wide
  // makes a radius of 50.
  canvas_.Polygon(
      RoundedOutline(rect, plate.corner_width * rect.Width() / 2, plate.corner_height * rect.Height() / 2));
}

// The rows divide the rectangle with its last line of pixels, so that N rows are N steps of one N-th.
void Panel::SetRows(Rect rect, int count) {
  rows_top_ = rect.top;
  // Whole-number division drops the remainder: a height of 304 in 10 rows gives steps of 30 and
  // leaves 5 pixels below. The count must not be zero.
  row_step_ = (rect.Height() + 1) / count;
}

void Panel::SetRows(Rect rect, int count, const Font& measured) {
  SetRows(rect, count);
  // RowTop raises lines by half this height, so it should be measured in the font the rows will
  // use.
  letter_height_ = LetterHeightOf(canvas_, measured);
}

int Panel::LetterHeightOf(Canvas& canvas, const Font& font) {
  // Limits the font change to this measurement.
  const Canvas::Guard guard(canvas);
  canvas.SetFont(font);
  return canvas.TextExtent("A").height;
}

void Panel::CentredLine(int top, std::string_view text, const TextStyle& style) {
  Line(client_.left + (client_.Width() + 1) / 2, AlignX::kCenter, top, text, style);
}

void Panel::IndentedLine(int top, std::string_view text, const TextStyle& style) {
  Line(client_.left + (client_.Width() + 1) / 4, AlignX::kLeft, top, text, style);
}

void Panel::Line(int x, AlignX align, int top, std::string_view text, const TextStyle& style) {
  const Point anchor{x, top};
  // Font and alignment stay set on the canvas afterwards, so each line sets its own.
  canvas_.SetFont(style.font);
  canvas_.SetTextAlign(align, AlignY::kTop);
  if (style.shadow) {
    DrawShadowedText(canvas_, anchor, text, style.color, *style.shadow, {1, 1});
  } else {
    canvas_.SetTextColor(style.color);
    canvas_.Text(anchor, text);
  }
}

}  // namespace kalvo::truss
