#include "core/geometry/plane/circle_constructions.h"

#include <algorithm>

#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/intersections.h"
#include "core/geometry/plane/scalars.h"

namespace kalvo {
namespace {

bool IsFlat(Point2D v) { return std::abs(v.x) >= std::abs(v.y); }

// The circle in the angle between the rays u and v from the crossing, centred at the foot of p on the
// angle's bisector.
Circle2D CircleInAngle(const Line2D& side, Point2D crossing, Point2D u, Point2D v, Point2D p) {
  const Point2D bisector = Normalize2(u) + Normalize2(v);
  if (IsNull(bisector)) return {crossing, 0};
  const Point2D centre = crossing + bisector * Dot2(p - crossing, bisector) / Dot2(bisector, bisector);
  return {centre, centre == crossing ? 0 : DistanceToLine(side, centre)};
}

Circle2D CircleBetweenParallels(const Line2D& a, const Line2D& b, Point2D p) {
  return CircleOnDiameter(FootOnLine(a, p), FootOnLine(b, p));
}

}  // namespace

std::optional<std::array<Point2D, 2>> TangentPointsFromPoint(const Circle2D& circle, Point2D p) {
  const Point2D d = p - circle.centre;
  const double d2 = Dot2(d, d);
  const double r2 = circle.radius * circle.radius;
  if (r2 > d2) return std::nullopt;
  if (r2 == 0) return std::array{circle.centre, circle.centre};
  if (r2 == d2) return std::array{p, p};
  // The chord of contact lies r^2 / |d| from the centre and is 2 r sqrt(d^2 - r^2) / |d| long.
  const Point2D middle = circle.centre + d * r2 / d2;
  Point2D half = Point2D{-d.y, d.x} * circle.radius * std::sqrt(d2 - r2) / d2;
  if ((IsFlat(d) ? half.y : half.x) < 0) half = -half;
  return std::array{middle - half, middle + half};
}

std::optional<Line2D> CommonTangentPoints(const Circle2D& a, const Circle2D& b, Point2D p) {
  const double d = Distance(a.centre, b.centre);
  const auto [small, large] = std::minmax(a.radius, b.radius);
  if (d == 0 || large > d + small) return std::nullopt;
  const Point2D to_smaller = a.radius > b.radius ? b.centre - a.centre : a.centre - b.centre;
  const Point2D side = UnitNormal(to_smaller) * SignOf(Cross2(to_smaller, p - a.centre));
  const double gap = large - small;
  const double sine = gap / d;
  const double cosine = std::sqrt(std::max(d * d - gap * gap, 0.0)) / d;
  const Point2D radial = sine * Normalize2(to_smaller) + cosine * side;
  const Point2D on_a = a.centre + a.radius * radial;
  // Circles that touch from inside share their touching point.
  return Line2D{on_a, cosine == 0 ? on_a : b.centre + b.radius * radial};
}

Circle2D CircleAround(Point2D centre, Point2D through) { return {centre, Distance(centre, through)}; }
Circle2D CircleOnDiameter(Point2D a, Point2D b) { return {Midpoint(a, b), Distance(a, b) / 2}; }

Circle2D CircleOnDiameterToCircle(const Circle2D& circle, Point2D p) {
  return CircleOnDiameter(p, NearestPointOnCircle(circle, p));
}

Circle2D CircleOnDiameterToLine(const Line2D& line, Point2D p) {
  return CircleOnDiameter(p, FootOnLine(line, p));
}

std::optional<Circle2D> CircleTangentToTwoLines(const Line2D& a, const Line2D& b, Point2D p) {
  const auto parts = BisectorComponents(a, b, p);
  const Circle2D circle = parts
                              ? CircleInAngle(a, parts->crossing, parts->along_first, parts->along_second, p)
                              : CircleBetweenParallels(a, b, p);
  if (circle.radius == 0) return std::nullopt;
  return circle;
}

std::optional<Circle2D> CircleThrough3Points(Point2D p1, Point2D p2, Point2D p3) {
  const Point2D u = p1 - p2;
  const Point2D v = p3 - p2;
  const double determinant = 2 * Cross2(u, v);
  if (determinant == 0) return std::nullopt;
  // Taken from p2, the centre c satisfies 2 c.u = u.u and 2 c.v = v.v.
  const Point2D w = Dot2(u, u) * v - Dot2(v, v) * u;
  return CircleAround(p2 + Point2D{w.y, -w.x} / determinant, p1);
}

std::optional<std::array<Point2D, 2>> CirclesThroughTwoPoints(Point2D p1, Point2D p2, double radius) {
  if (p1 == p2) return std::nullopt;
  // From the chord's middle the bisector is s * step, where the step's larger component is 1.
  const Point2D chord = p1 - p2;
  const Point2D step = IsFlat(chord) ? Point2D{-chord.y / chord.x, 1} : Point2D{1, -chord.x / chord.y};
  const auto roots = SolveQuadratic(Dot2(step, step), 0, Dot2(chord, chord) / 4 - radius * radius);
  if (!roots) return std::nullopt;
  const Point2D middle = Midpoint(p1, p2);
  return std::array{middle + roots->plus * step, middle + roots->minus * step};
}

}  // namespace kalvo
