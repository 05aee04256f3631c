// Ticks, labels and the unit of the rulers.
#include "truss/ui/rulers.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/decoration.h"
#include "truss/view/numbers.h"
#include "truss/view/symbols.h"

namespace kalvo::truss {
namespace {

// Draws the upper and left rulers alongside the edit window. ConnectRuler gives a ruler window a
// paint handler that builds a short-lived RulerPainter, so each repaint reads the view, the cursor
// and the input mode afresh from the shared workspace. The painter takes its step from the view,
// then draws the ticks and labels, the crosshair's mark, the unit box of the upper ruler and,
// last, the bevels. Both rulers run through the same code, and upper_ chooses the axis.
constexpr double kLabelSize = 9;  // pixels
constexpr double kMarginMm = 1;
constexpr double kTickMm = 4;
constexpr Color kTickColour{50, 50, 55};
constexpr int kUnitBoxWidth = 57;  // pixels, at the right end of the upper ruler

std::string TickLabel(double value, double fraction) {
  if (fraction != 0.25) return FixedText(value, fraction == 1 ? 0 : 1);
  const std::string text = FixedText(value, 2);
  return text.substr(0, text.find_last_not_of('0') + 1);
}

class RulerPainter {
 public:
  RulerPainter(Canvas& canvas, const Workspace& workspace, Axis axis, Size size)
      : canvas_(canvas),
        workspace_(workspace),
        view_(workspace.view),
        upper_(axis == Axis::kHorizontal),
        size_(size),
        margin_(Pixels(kMarginMm)) {}

  void Paint() {
    const RulerScale scale = RulerStep(view_);
    PaintTicks(scale);
    if (workspace_.input.CrosshairShown()) {
      canvas_.SetPen({kRodColour, 2});
      // The cursor is in mm of the model, so its mark goes through the same mapping as the ticks
      // and agrees with them at any scale.
      Tick(upper_ ? workspace_.input.cursor.x : workspace_.input.cursor.y, Pixels(kTickMm));
    }
    if (upper_) PaintUnit(scale.exponent);
    const Rect client = Rect::At({}, size_);
    DrawBevel(canvas_, client, kFaceColor, kFaceColor, margin_);
    DrawBevel(canvas_, client.Inset(margin_ - 1), kDarkGray, kLightGray);
  }

 private:
  // The horizontal pixel size serves both rulers. At 0.25 mm per pixel a 4 mm tick is 16 pixels
  // long.
  int Pixels(double display_mm) const {
    return ToCoordinate(std::round(display_mm / view_.horizontal.mm_per_pixel));
  }

  // The point of a model coordinate, `depth` pixels away from the edit window.
  Point At(double coordinate, int depth) const {
    // The coordinate is passed as both x and y because only the one along the ruler is used. Depth
    // 0 is the edge that faces the edit window.
    const Point pixel = PointAt(view_.LogicalToPixel(view_.ModelToLogical({coordinate, coordinate})));
    return upper_ ? Point{pixel.x, size_.height - depth} : Point{size_.width - depth, pixel.y};
  }

  void Tick(double coordinate, int length) { canvas_.Line(At(coordinate, 0), At(coordinate, length)); }

  void PaintTicks(RulerScale scale) {
    // Model length of one label unit: with exponent 2 and a unit factor of 10 it is 1000 mm, so
    // the label 3 stands at 3000 mm.
    const double label_unit = std::pow(10.0, scale.exponent) * view_.UnitFactor();  // mm
    const Position low = view_.LogicalToModel(view_.Visible().min);
    const Position high = view_.LogicalToModel(view_.Visible().max);
    // Starts at or before the visible edge and ends up to one step beyond the other. A view from
    // 0.6 to 2.1 with fraction 0.5 gives first 0.5, last 2.6 and five ticks, 0.5 to 2.5.
    const double first = RoundDownToStep((upper_ ? low.x : low.y) / label_unit, scale.fraction);
    const double last = (upper_ ? high.x : high.y) / label_unit + scale.fraction;
    const int label_depth = (upper_ ? size_.height : size_.width) - margin_;

    canvas_.SetPen({kTickColour});
    canvas_.SetFont({.size = kLabelSize, .angle = upper_ ? 0.0 : 270.0});
    canvas_.SetTextAlign(AlignX::kCenter, upper_ ? AlignY::kTop : AlignY::kBottom);
    // Counted, not stepped to: far from the origin value + fraction can round back to value. There are
    // never more ticks than pixels.
    const double span = std::floor((last - first) / scale.fraction);
    // The cap is applied before the cast, so a huge span cannot overflow int. A negative or NaN
    // span fails the comparison and gives no ticks.
    const int ticks =
        span >= 0 ? static_cast<int>(std::min(span, 1.0 * std::max(size_.width, size_.height))) + 1 : 0;
    for (int i = 0; i < ticks; ++i) {
      const double value = first + i * scale.fraction;
      Tick(value * label_unit, Pixels(kTickMm));
      // The half tick stands before its value, so the extra step past the visible end also
      // supplies the last half tick in view.
      Tick((value - scale.fraction / 2) * label_unit, Pixels(kTickMm / 2));
      const Point anchor = At(value * label_unit, label_depth);
      const std::string label = TickLabel(value, scale.fraction);
      // A label that the unit's box would cut in half is left out.
      if (upper_ && anchor.x + canvas_.TextExtent(label).width / 2 > size_.width - margin_ - kUnitBoxWidth)
        continue;
      canvas_.Text(anchor, label);
    }
  }

  // "*10" with its exponent, then the unit's name.
  void PaintUnit(int exponent) {
    const int right = size_.width - margin_;
    const int power_end = right - 32;
    const int baseline = size_.height / 2 + 4;
    // Painted after the ticks, so the white box hides those that run under it.
    canvas_.Fill({right - kUnitBoxWidth, 0, right, size_.height}, kWhite);
    canvas_.SetFont({kLabelSize + 2});
    canvas_.SetTextAlign(AlignX::kRight, AlignY::kBaseline);
    canvas_.Text({right - 4, baseline}, LengthUnitAt(view_.unit).name);
    // Exponent 0 shows the unit alone, 1 shows "*10", and 3 adds a smaller, raised 3 that starts
    // where "*10" ends.
    if (exponent == 0) return;
    canvas_.Text({power_end, baseline}, "*10");
    if (exponent == 1) return;
    canvas_.SetFont({kLabelSize});
    canvas_.SetTextAlign(AlignX::kLeft, AlignY::kBaseline);
    canvas_.Text({power_end, baseline - 5}, std::to_string(exponent));
  }

  Canvas& canvas_;
  const Workspace& workspace_;
  const TrussView& view_;
  bool upper_;
  Size size_;
  int margin_;
};

void ConnectRuler(Window& ruler, const Workspace& workspace, Axis axis) {
  ruler.SetBackground(kWhite);
  // The handler keeps references, so the workspace must outlive the ruler's painting. The size is
  // read at each paint, so a resized ruler needs no new handler.
  ruler.on_paint = [&ruler, &workspace, axis](Canvas& canvas) {
    RulerPainter(canvas, workspace, axis, ruler.ClientSize()).Paint();
  };
}

}  // namespace

void URULERWNDPROC(Window& ruler, const Workspace& workspace) {
  ruler.SetTitle("Upper Ruler");
  ConnectRuler(ruler, workspace, Axis::kHorizontal);
}

void LRULERWNDPROC(Window& ruler, const Workspace& workspace) {
  ruler.SetTitle("Left Ruler");
  ConnectRuler(ruler, workspace, Axis::kVertical);
}

}  // namespace kalvo::truss
