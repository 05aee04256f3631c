/*
 * Computes crossings by reducing each case to one that is numerically mild: a line no steeper than
 * 45 degrees, or a horizontal line. Steeper lines and circles lying side by side are reflected
 * with SwapAxes, solved by the same routine and reflected back. Lines and pairs of circles both
 * end in CrossFlatLine, since two circles meet on their common chord. Arcs take the crossings of
 * their whole circle and pass them through KeepOnArc, which also restores the rule that a single
 * crossing fills both places.
 */
#include "core/geometry/plane/intersections.h"

#include <algorithm>

namespace kalvo {
namespace {

// For radius 10 and a horizontal line a miss of up to about 5e-8 still counts as touching: (10 +
// 5e-8)^2 exceeds 100 by 1e-6.
constexpr double kTangentDiscriminant = 1e-6;

// The order survives the reflection, so a first point with the larger x comes back as the one with
// the larger y.
Crossings SwapAxes(const Crossings& crossings) {
  return {crossings.count, {SwapAxes(crossings.First()), SwapAxes(crossings.Second())}};
}

Line2D SwapAxes(const Line2D& line) { return {SwapAxes(line.p1), SwapAxes(line.p2)}; }
Circle2D SwapAxes(const Circle2D& circle) { return {SwapAxes(circle.centre), circle.radius}; }

// The circle's crossings with Y = slope X + offset, where X and Y are taken from its centre:
// (1 + slope^2) X^2 + 2 slope offset X + offset^2 - r^2 = 0. The larger X comes first.
Crossings CrossFlatLine(const Circle2D& circle, double slope, double offset) {
  const double lead = 1 + slope * slope;
  double discriminant = lead * circle.radius * circle.radius - offset * offset;
  if (discriminant < 0 && discriminant > -kTangentDiscriminant) discriminant = 0;
  if (!(discriminant >= 0)) return {};
  const auto point = [&](double root) {
    const double x = (root - slope * offset) / lead;
    return circle.centre + Point2D{x, slope * x + offset};
  };
  const double root = std::sqrt(discriminant);
  return {root == 0 ? 1 : 2, {point(root), point(-root)}};
}

Crossings IntersectFlatLineCircle(const Line2D& line, const Circle2D& circle) {
  const Point2D along = line.p1 - line.p2;
  const Point2D p = line.p1 - circle.centre;
  const double slope = along.y / along.x;
  Crossings crossings = CrossFlatLine(circle, slope, p.y - p.x * slope);
  // Adding the centre back can round y away from the line. A horizontal line gets its own y again
  // and, through SwapAxes, a vertical one its x.
  if (slope == 0) crossings.points[0].y = crossings.points[1].y = line.p1.y;
  return crossings;
}

// For centres that differ at least as much in y as in x, so that the common chord is flat.
Crossings IntersectStackedCircles(const Circle2D& a, const Circle2D& b) {
  const Point2D r = a.centre - b.centre;
  // Subtracting the two circle equations leaves the chord r.x X + r.y Y = w / 2 about a's centre.
  // Radii of 5 at (0, 0) and (0, 8) give r.y = -8 and w = -64, so the offset is 4 and X is 3 and
  // -3.
  const double w = b.radius * b.radius - a.radius * a.radius - Dot2(r, r);
  return CrossFlatLine(a, -r.x / r.y, w / 2 / r.y);
}

Crossings KeepOnArc(const Crossings& candidates, const Arc2D& arc) {
  Crossings kept;
  for (const Point2D p : candidates) {
    if (!AngleInArcRange(arc.start_angle, arc.end_angle, AngleOf(p - arc.centre))) continue;
    if (++kept.count == 1) kept.points[0] = p;
    kept.points[1] = p;
  }
  return kept;
}

}  // namespace

Point2D Crossings::NearerTo(Point2D p) const {
  return Distance(First(), p) < Distance(Second(), p) ? First() : Second();
}

std::optional<Point2D> IntersectLines(const Line2D& a, const Line2D& b) {
  const auto crossing = IntersectLinesByDirections(a.p1, a.p2 - a.p1, b.p2 - b.p1, b.p1);
  // Segments that meet end to end must cross exactly there.
  if (crossing && (a.p2 == b.p1 || a.p2 == b.p2)) return a.p2;
  return crossing;
}

std::optional<Point2D> IntersectLinesByDirections(Point2D a, Point2D d1, Point2D d2, Point2D b) {
  const double determinant = Cross2(d1, d2);
  if (determinant == 0) return std::nullopt;
  if (Cross2(b - a, d1) == 0) return b;
  // Solves a + t d1 = b + s d2 by crossing both sides with d2. For a = (0, 0), d1 = (1, 1), b =
  // (3, 0), d2 = (0, 1), t is 3 / 1 and the crossing (3, 3).
  Point2D crossing = a + d1 * Cross2(b - a, d2) / determinant;
  // A coordinate that the second line holds constant is copied from b. Where d1 has a 0 instead,
  // a's coordinate comes through unchanged by itself.
  if (d2.x == 0) crossing.x = b.x;
  if (d2.y == 0) crossing.y = b.y;
  return crossing;
}

std::optional<Point2D> IntersectLineSegment(const Line2D& line, const Line2D& segment) {
  const auto crossing = IntersectLines(line, segment);
  // The box of a horizontal or vertical segment has no thickness, so the test relies on the
  // crossing having that coordinate exactly.
  if (crossing && BoxAround(segment.p1, segment.p2).Contains(*crossing)) return crossing;
  return std::nullopt;
}

Crossings IntersectLineCircle(const Line2D& line, const Circle2D& circle) {
  const Point2D along = line.p1 - line.p2;
  if (IsNull(along)) return {};
  if (std::abs(along.x) > std::abs(along.y)) return IntersectFlatLineCircle(line, circle);
  return SwapAxes(IntersectFlatLineCircle(SwapAxes(line), SwapAxes(circle)));
}

Crossings IntersectCircles(const Circle2D& a, const Circle2D& b) {
  const Point2D r = a.centre - b.centre;
  if (IsNull(r)) return {};
  if (std::abs(r.y) > std::abs(r.x)) return IntersectStackedCircles(a, b);
  return SwapAxes(IntersectStackedCircles(SwapAxes(a), SwapAxes(b)));
}

Crossings IntersectLineArc(const Line2D& line, const Arc2D& arc) {
  return KeepOnArc(IntersectLineCircle(line, arc.Circle()), arc);
}

std::optional<SegmentCrossing> IntersectHorizontalSegment(double y, const Line2D& segment) {
  const auto [p1, p2] = segment;
  if (y < std::min(p1.y, p2.y) || y > std::max(p1.y, p2.y)) return std::nullopt;
  if (p1.y == p2.y) return SegmentCrossing{p1, true};
  if (y == p2.y) return SegmentCrossing{p2};
  return SegmentCrossing{{p1.x + (p2.x - p1.x) * (y - p1.y) / (p2.y - p1.y), y}};
}

std::optional<SegmentCrossing> IntersectVerticalSegment(double x, const Line2D& segment) {
  auto crossing = IntersectHorizontalSegment(x, SwapAxes(segment));
  if (crossing) crossing->point = SwapAxes(crossing->point);
  return crossing;
}

Crossings IntersectHorizontalCircle(double y, const Circle2D& circle) {
  const double height = y - circle.centre.y;
  if (std::abs(height) > circle.radius) return {};
  const double half_chord = std::sqrt(circle.radius * circle.radius - height * height);
  const double x = circle.centre.x;
  return {half_chord == 0 ? 1 : 2, {Point2D{x + half_chord, y}, Point2D{x - half_chord, y}}};
}

Crossings IntersectVerticalCircle(double x, const Circle2D& circle) {
  return SwapAxes(IntersectHorizontalCircle(x, SwapAxes(circle)));
}

Crossings IntersectHorizontalArc(double y, const Arc2D& arc, Point2D start, Point2D end) {
  const auto reaches = [&](double angle) { return AngleInArcRange(arc.start_angle, arc.end_angle, angle); };
  const double top = reaches(kPi / 2) ? arc.centre.y + arc.radius : std::max(start.y, end.y);
  const double bottom = reaches(3 * kPi / 2) ? arc.centre.y - arc.radius : std::min(start.y, end.y);
  if (y < bottom || y > top) return {};
  Crossings candidates = IntersectHorizontalCircle(y, arc.Circle());
  if (!candidates) return {};
  // A touching point must count twice here, so both places go on to KeepOnArc as separate
  // candidates.
  candidates.count = 2;
  auto& [right, left] = candidates.points;
  for (const Point2D tip : {start, end}) {
    if (y == tip.y) (std::abs(right.x - tip.x) < std::abs(left.x - tip.x) ? right : left) = tip;
  }
  return KeepOnArc(candidates, arc);
}

Crossings IntersectVerticalArc(double x, const Arc2D& arc) {
  // Two different points with this x define the line. It is vertical, so the upper crossing comes
  // first, and a near miss counts as touching, unlike in IntersectHorizontalArc.
  return IntersectLineArc({{x, x}, {x, x + 50}}, arc);
}

std::optional<ObliqueComponents> BisectorComponents(const Line2D& first, const Line2D& second, Point2D p) {
  const auto crossing = IntersectLines(first, second);
  if (!crossing) return std::nullopt;
  const auto component = [&](Point2D along, Point2D other) {
    // Crossing p - X = s along + t other with `other` removes t. The divisor is not 0, because
    // IntersectLines found a crossing. With the axes as lines and p = (3, 4) the parts are (3, 0)
    // and (0, 4).
    const Point2D part = along * Cross2(p - *crossing, other) / Cross2(along, other);
    return IsNull(part) ? along : part;
  };
  const Point2D d1 = first.p1 - first.p2;
  const Point2D d2 = second.p1 - second.p2;
  return ObliqueComponents{*crossing, component(d1, d2), component(d2, d1)};
}

std::optional<Point2D> LineSideDirections(const Line2D& first, const Line2D& second, Point2D p) {
  const auto components = BisectorComponents(first, second, p);
  if (!components || components->crossing == p) return std::nullopt;
  return Normalize2(components->along_first);
}

}  // namespace kalvo
