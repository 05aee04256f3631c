// The strokes of which the beam's symbols are made.
#include "beam/model/symbol_sketch.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/view/world_drawing.h"

namespace kalvo::beam {
namespace {

constexpr double kLabelSize = 5.4;  // the em of a line 6.2 mm high

}  // namespace

// A view 2000 world units wide on a client area of 200 mm gives 10 world units per millimetre.
double SymbolUnit(const ViewTransform& view) { return view.world.width / view.client_width_mm; }

// Both scales are fixed here, so the canvas mapping has to be in place before construction. The
// view and canvas are held by reference and must outlive the sketch.
SymbolSketch::SymbolSketch(Canvas& canvas, const ViewTransform& view, Point2D origin)
    : canvas_(canvas),
      view_(view),
      origin_(origin),
      unit_(SymbolUnit(view)),
      device_per_mm_(std::abs(canvas.GetMapping().scale_x * view.viewport.width) / view.client_width_mm) {}

void SymbolSketch::SetPen(Color color, double width, LineStyle style) const {
  // At 4 device units per millimetre a 0.2 mm pen would be 0.8 wide; it is raised to 1.
  canvas_.SetPen({color, std::max(1.0, width * device_per_mm_), style});
}

void SymbolSketch::Lines(std::initializer_list<Point2D> points) const {
  for (const Point2D* point = points.begin() + 1; point < points.end(); ++point) {
    DrawClippedSegment(canvas_, view_, {World(point[-1]), World(*point)});
  }
}

void SymbolSketch::Circle(Point2D centre, double radius) const {
  const Point2D corner{radius, radius};
  DrawWorldEllipse(canvas_, view_, World(centre - corner), World(centre + corner));
}

void SymbolSketch::Arc(Point2D radii, Point2D from, Point2D to) const {
  // Dividing by the radii turns the ellipse into a unit circle, giving the ellipse's parameter
  // instead of the plain angle: with radii 2 and 1, direction (2, 1) becomes (1, 1), 45 degrees.
  const auto parameter = [&](Point2D direction) {
    return AngleOf({direction.x / radii.x, direction.y / radii.y});
  };
  const Point low = WorldToDevice(view_, World(-radii));
  const Point high = WorldToDevice(view_, World(radii));
  // An arc whose bounding box misses the viewport is dropped; one that overlaps it is passed on
  // whole.
  if (high.x < view_.viewport.x0 || low.x > view_.viewport.x0 + view_.viewport.width) return;
  if (high.y < view_.viewport.y0 || low.y > view_.viewport.y0 + view_.viewport.height) return;
  const double start = parameter(from);
  canvas_.Arc({low.x, low.y, high.x, high.y}, start, ReduceAngle(parameter(to) - start));
}

void SymbolSketch::Barbs(Point2D tip, Point2D first, Point2D second) const {
  Lines({tip + first, tip, tip + second});
}

void SymbolSketch::Arrow(Point2D tail, double barb_length, double barb_width) const {
  Lines({tail, {}});
  // This also stops a zero tail, which has no direction to normalise. A tail of (0, 10) with barbs
  // 3 long and 1 wide gets strokes to (-1, 3) and (1, 3).
  if (Length(tail) <= barb_length) return;
  const Point2D back = Normalize2(tail) * barb_length;
  const Point2D side = UnitNormal(tail) * barb_width;
  Barbs({}, back + side, back - side);
}

void SymbolSketch::Label(Point2D corner, Color color, std::string_view name, std::string_view index) const {
  canvas_.SetFont({.size = kLabelSize * device_per_mm_, .face = FontFace::kSerif});
  canvas_.SetTextColor(color);
  canvas_.SetTextBackground(kNoBrush);
  canvas_.SetTextAlign(AlignX::kLeft, AlignY::kTop);
  // Measured after SetFont, since the extent depends on the font. At 4 device units per
  // millimetre, a name 40 by 24 puts the index 11 mm right and 2 mm down.
  const Size extent = canvas_.TextExtent(name);
  const Point2D subscript = Point2D{1.1 * extent.width, -extent.height / 3.0} / device_per_mm_;
  DrawWorldText(canvas_, view_, World(corner), name);
  DrawWorldText(canvas_, view_, World(corner + subscript), index);
}

}  // namespace kalvo::beam
