/*
 * Paints the temperature and viscosity plane with its rulers, and turns a mouse position back into
 * a point. Positions go through the PlotAxis of their direction, with the length in pixels passed
 * at each call, so grid, marks and rulers line up as long as they are given the same view and
 * plane size. The viscosity axis counts pixels upward, and Flipped converts wherever they meet
 * window rows.
 */
#include "bearing/ui/graph_painter.h"

#include <cmath>

#include "bearing/ui/look.h"
#include "platform/graphics/decoration.h"
#include "platform/system/axis_ticks.h"

namespace kalvo::bearing {
namespace {

constexpr Color kRulerColor = Color::Rgb(0xFFFF00);
constexpr int kMaxTicks = 20;
constexpr double kTickShare = 0.3;  // of a ruler's thickness
constexpr double kLabelSize = 12;

AxisTicks TicksOf(const PlotAxis& axis) { return ComputeAxisTicks(axis.Origin(), axis.End(), kMaxTicks); }

// Between a window's rows, which count downward, and pixels above its lowest row.
int Flipped(int pixel, int height) { return height - 1 - pixel; }

void DrawGraphGrid(Canvas& canvas, Size plane, const PlotView& view, GridSteps grid) {
  const auto lines = [](const PlotAxis& axis, double step, int length) {
    // The grid counts from the first tick cut to a whole number. A first tick of 0.04 gives 0, so
    // the viscosity lines keep to multiples of their step.
    return axis.GridLines(std::trunc(TicksOf(axis).first), step, length);
  };
  canvas.SetPen({kCyan});
  for (double temperature : lines(view.x, grid.temperature, plane.width)) {
    const int x = view.x.ToPixel(temperature, plane.width);
    canvas.Line({x, 0}, {x, plane.height});
  }
  for (double viscosity : lines(view.y, grid.viscosity, plane.height)) {
    // In a plane 100 rows high, pixel 0 lands on row 99 and pixel 99 on row 0.
    const int y = Flipped(view.y.ToPixel(viscosity, plane.height), plane.height);
    canvas.Line({0, y}, {plane.width, y});
  }
}

// Draws the ruler's ground around the yellow `face`, then calls draw(pixel along the axis, label) for each
// tick. The label is empty where it would run into its neighbour or off the face.
void DrawRuler(Canvas& canvas, Rect ruler, Rect face, const PlotAxis& axis, int length, auto draw) {
  DrawPanel(canvas, ruler, kLightGray, kWhite, kDarkGray);
  DrawPanel(canvas, face, kRulerColor, kDarkGray, kWhite);
  // The callers start their tick lines at the ruler's edge; the clip cuts them off inside the
  // face, so its bevel stays whole.
  canvas.Clip(face.Inset(1));
  canvas.SetPen({kBlack});
  const AxisTicks ticks = TicksOf(axis);
  const std::vector<std::string> labels = AxisTickLabels(ticks);
  constexpr int kGap = 6;
  int free_from = kGap;
  for (int i = 0; i < ticks.count; ++i) {
    const int pixel = axis.ToPixel(ticks.At(i), length);
    const std::string& label = labels[i];
    const int half = canvas.TextExtent(label).width / 2;
    // A label 20 wide at pixel 50 spans 40 to 60 and moves free_from to 66. The next one at 70
    // would start at 60 and is left blank; one at 80 starts at 70 and fits. A blank label does not
    // move free_from.
    const bool fits = pixel - half >= free_from && pixel + half <= length - kGap;
    if (fits) free_from = pixel + half + kGap;
    draw(pixel, fits ? label : "");
  }
}

}  // namespace

void DrawViscosityPlane(Canvas& canvas, Size plane, const PlotView& view, GridSteps grid,
                        const OilCurve& curve, int marker_radius) {
  DrawGraphGrid(canvas, plane, view, grid);
  canvas.SetPen({kBlack});
  const auto mark = [&](OilPoint point, Color color) {
    const Point centre{view.x.ToPixel(point.temperature, plane.width),
                       Flipped(view.y.ToPixel(point.viscosity, plane.height), plane.height)};
    // The plane is widened by the radius for this test, so a mark whose centre lies just outside
    // still shows its visible part.
    if (!Rect::At({}, plane).Inset(-marker_radius).Contains(centre)) return;
    canvas.SetBrush(color);
    canvas.Ellipse(Rect::At(centre, {}).Inset(-marker_radius));
  };
  if (curve.IsComplete()) {
    // An origin of 12.3 puts the first dot at 13. A dot exactly at the end of the axis is left
    // out.
    for (double degree = std::ceil(view.x.Origin()); degree < view.x.End(); ++degree) {
      mark({degree, curve.ViscosityAt(degree)}, kRed);
    }
  }
  // Drawn last, so that the placed points lie on top of the curve's dots.
  for (OilPoint point : curve.Points()) mark(point, kWhite);
}

void DrawUpperRuler(Canvas& canvas, Rect ruler, const PlotAxis& axis, int length) {
  const int tick_end = ruler.bottom - ToCoordinate(kTickShare * ruler.Height());
  canvas.SetFont({.size = kLabelSize});
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kBottom);
  DrawRuler(canvas, ruler, {5, 2, ruler.right - 5, ruler.bottom - 2}, axis, length,
            [&](int x, const std::string& label) {
              canvas.Line({x, ruler.bottom}, {x, tick_end});
              canvas.Text({x, tick_end - 1}, label);
            });
}

void DrawLeftRuler(Canvas& canvas, Rect ruler, const PlotAxis& axis, int length) {
  const int tick_end = ruler.right - ToCoordinate(kTickShare * ruler.Width());
  canvas.SetFont({.size = kLabelSize, .angle = 270});
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kTop);
  DrawRuler(canvas, ruler, {2, 4, ruler.right - 2, ruler.bottom - 4}, axis, length,
            [&](int pixel, const std::string& label) {
              const int y = Flipped(pixel, length);
              canvas.Line({ruler.right, y}, {tick_end, y});
              canvas.Text({tick_end - 1, y}, label);
            });
}

// The row is flipped before the axis converts it, the reverse of the order used in drawing a mark.
OilPoint CursorToWorld(Point cursor, Size plane, const PlotView& view) {
  return {SnapToCursorStep(view.x.ToWorld(cursor.x, plane.width), 1),
          SnapToCursorStep(view.y.ToWorld(Flipped(cursor.y, plane.height), plane.height), 0.001)};
}

}  // namespace kalvo::bearing
