/*
 * Builds arcs, bounding boxes and triangle measures from points and angles. An arc stores only its
 * angles, so its end points are computed anew from the circle on every call and carry rounding.
 * ArcBounds chooses, side by side, between the box of those ends and that of the whole circle.
 */
#include "core/geometry/plane/shapes.h"

#include <algorithm>

namespace kalvo {

Point2D Arc2D::StartPoint() const { return PointAtAngle(Circle(), start_angle); }
Point2D Arc2D::EndPoint() const { return PointAtAngle(Circle(), end_angle); }
double Arc2D::Sweep() const { return ReduceAngle(end_angle - start_angle); }

Point2D PointAtAngle(const Circle2D& circle, double angle) {
  return circle.centre + circle.radius * Point2D{std::cos(angle), std::sin(angle)};
}

Arc2D ArcOfCircle(const Circle2D& circle, Point2D start, Point2D end) {
  return {circle.centre, circle.radius, AngleOf(start - circle.centre), AngleOf(end - circle.centre)};
}

Box2D BoxAround(Point2D a, Point2D b) {
  return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

Box2D BoxUnion(const Box2D& a, const Box2D& b) {
  return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

Box2D CircleBounds(const Circle2D& circle) {
  const auto [centre, r] = circle;
  return {centre.x - r, centre.y + r, centre.x + r, centre.y - r};
}

Box2D ArcBounds(const Arc2D& arc) {
  const auto reaches = [&](double angle) { return AngleInArcRange(arc.start_angle, arc.end_angle, angle); };
  const Box2D whole = CircleBounds(arc.Circle());
  const Box2D ends = BoxAround(arc.StartPoint(), arc.EndPoint());
  // A side lies at the circle's extreme only if the arc passes it. Radius 10 about the origin from
  // 45 to 135 degrees passes 90: top is 10, while left, right and bottom come from the ends as
  // -7.07, 7.07 and 7.07.
  return {reaches(kPi) ? whole.left : ends.left, reaches(kPi / 2) ? whole.top : ends.top,
          reaches(0) ? whole.right : ends.right, reaches(3 * kPi / 2) ? whole.bottom : ends.bottom};
}

Point2D TriangleCentroid(Point2D p1, Point2D p2, Point2D p3) { return p1 + 2 * (Midpoint(p2, p3) - p1) / 3; }

std::array<double, 3> TriangleAngles(Point2D p1, Point2D p2, Point2D p3) {
  // The law of cosines; rounding can push the cosine of a flat triangle beyond 1.
  const auto angle = [](double side1, double side2, double opposite) {
    const double cosine = (side1 * side1 + side2 * side2 - opposite * opposite) / (2 * side1 * side2);
    // A side of length 0 gives 0 / 0, which std::clamp would pass on. Two coinciding vertices thus
    // make all three angles 0.
    return std::isnan(cosine) ? 0 : std::acos(std::clamp(cosine, -1.0, 1.0));
  };
  const double a = Distance(p2, p3);
  const double b = Distance(p1, p3);
  const double c = Distance(p1, p2);
  return {angle(c, b, a), angle(c, a, b), angle(b, a, c)};
}

}  // namespace kalvo
