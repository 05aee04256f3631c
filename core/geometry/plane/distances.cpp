/*
 * Measures how near or far a point is from lines, segments, circles and arcs, and finds the points
 * where that distance is reached. Nearest-point and distance queries on a segment first ask
 * whether an end is closest, and otherwise treat it as an endless line. Those on an arc likewise
 * ask whether the point faces it, and then use either the full circle or the nearer end. The
 * functions share no state and depend only on their arguments.
 */
#include "core/geometry/plane/distances.h"

#include <algorithm>
#include <optional>

namespace kalvo {
namespace {

// The end of the segment beyond which the foot of p falls, if any.
std::optional<Point2D> EndBeforeFoot(const Line2D& segment, Point2D p) {
  const auto [p1, p2] = segment;
  // A segment of no length always yields p1, so callers that get nothing back can divide by its
  // length. A foot exactly on an end, with p off the segment, is left to the line formulas.
  if (p1 == p2 || p == p1 || Dot2(p - p1, p2 - p1) < 0) return p1;
  if (p == p2 || Dot2(p - p2, p1 - p2) < 0) return p2;
  return std::nullopt;
}

// Unlike AngleInArcRange this counts the limits in for every arc.
bool FacesArc(const Arc2D& arc, Point2D p) {
  // The centre has no direction and AngleOf would give 0 for it, so callers test for the centre
  // first.
  const double angle = AngleOf(p - arc.centre);
  const double start = ReduceAngle(arc.start_angle);
  const double end = ReduceAngle(arc.end_angle);
  return start <= end ? start <= angle && angle <= end : angle <= end || angle >= start;
}

}  // namespace

Point2D FootOnLine(const Line2D& line, Point2D p) {
  const Point2D along = line.p2 - line.p1;
  if (IsNull(along)) return line.p1;
  // A point already on the line comes back unchanged, and the two axis-parallel cases below copy a
  // coordinate, so none of them picks up rounding from the division.
  if (Cross2(p - line.p1, along) == 0) return p;
  if (along.x == 0) return {line.p1.x, p.y};
  if (along.y == 0) return {p.x, line.p1.y};
  // For the line (0, 0) to (4, 4) and p = (4, 0) the share is 16 / 32, which gives (2, 2).
  return line.p1 + along * Dot2(p - line.p1, along) / Dot2(along, along);
}

Point2D NearestPointOnSegment(const Line2D& segment, Point2D p) {
  const auto end = EndBeforeFoot(segment, p);
  return end ? *end : FootOnLine(segment, p);
}

Point2D NearestPointOnCircle(const Circle2D& circle, Point2D p) {
  const double distance = Distance(p, circle.centre);
  // No point of the circle is nearest to its centre, so p itself is returned there, which also
  // avoids dividing by 0.
  if (distance == 0 || distance == circle.radius) return p;
  return circle.centre + (p - circle.centre) * circle.radius / distance;
}

Point2D NearestPointOnArc(const Arc2D& arc, Point2D p) {
  if (p == arc.centre || FacesArc(arc, p)) return NearestPointOnCircle(arc.Circle(), p);
  const Point2D start = arc.StartPoint();
  const Point2D end = arc.EndPoint();
  return DistanceSquared(start, p) <= DistanceSquared(end, p) ? start : end;
}

// The foot lies midway between a point and its image, so a point on the axis maps to itself.
Point2D ReflectPoint(Point2D p, const Line2D& axis) { return 2 * FootOnLine(axis, p) - p; }

Point2D OffsetAlongNormal(const Line2D& line, Point2D base, double distance) {
  return base + distance * UnitNormal(line.p1 - line.p2);
}

double LineDistanceSquared(const Line2D& line, Point2D p) {
  if (line.p1 == line.p2) return DistanceSquared(line.p1, p);
  // The cross product is the line's length times the distance. For (0, 0) to (4, 0) and p = (1, 3)
  // it is -12, and 144 / 16 gives 9 without a root.
  const double area = Cross2(p - line.p1, line.p2 - line.p1);
  return area * area / DistanceSquared(line.p1, line.p2);
}

double DistanceToLine(const Line2D& line, Point2D p) {
  if (line.p1 == line.p2) return Distance(line.p1, p);
  return std::abs(Cross2(p - line.p1, line.p2 - line.p1)) / Distance(line.p1, line.p2);
}

double SegmentDistanceSquared(const Line2D& segment, Point2D p) {
  const auto end = EndBeforeFoot(segment, p);
  return end ? DistanceSquared(*end, p) : LineDistanceSquared(segment, p);
}

double SegmentDistance(const Line2D& segment, Point2D p) {
  const auto end = EndBeforeFoot(segment, p);
  return end ? Distance(*end, p) : DistanceToLine(segment, p);
}

double SegmentEndDistance(const Line2D& segment, Point2D p) {
  return std::min(Distance(segment.p1, p), Distance(segment.p2, p));
}

double CircleDistanceSquared(const Circle2D& circle, Point2D p) {
  const double distance = CircleDistance(circle, p);
  return distance * distance;
}

double CircleDistance(const Circle2D& circle, Point2D p) {
  return std::abs(Distance(circle.centre, p) - circle.radius);
}

double ArcDistanceSquared(const Arc2D& arc, Point2D p) {
  // From the centre the whole arc is one radius away, whichever way it faces.
  if (p == arc.centre || FacesArc(arc, p)) return CircleDistanceSquared(arc.Circle(), p);
  return std::min(DistanceSquared(arc.StartPoint(), p), DistanceSquared(arc.EndPoint(), p));
}

double ArcDistance(const Arc2D& arc, Point2D p) { return std::sqrt(ArcDistanceSquared(arc, p)); }

FarPoint FartherPoint(Point2D a, Point2D b, Point2D p) {
  const FarPoint first{a, DistanceSquared(a, p)};
  const FarPoint second{b, DistanceSquared(b, p)};
  // On equal distances the first argument wins, so the order in which callers pass the ends
  // matters.
  return first.distance_squared >= second.distance_squared ? first : second;
}

FarPoint FarthestPointOnCircle(const Circle2D& circle, Point2D p) {
  if (p == circle.centre) return {p + Point2D{circle.radius, 0}, circle.radius * circle.radius};
  const Point2D far = circle.centre + circle.radius * Normalize2(circle.centre - p);
  return {far, DistanceSquared(far, p)};
}

FarPoint FarthestPointOnArc(const Arc2D& arc, Point2D p) {
  // The circle's answer for its centre lies in the +x direction, which may be off the arc; the
  // start point is always on it.
  if (p == arc.centre) return {arc.StartPoint(), arc.radius * arc.radius};
  const FarPoint end = FartherPoint(arc.StartPoint(), arc.EndPoint(), p);
  const FarPoint far = FarthestPointOnCircle(arc.Circle(), p);
  // AngleInArcRange leaves out the limits of an arc that passes through 0, but nothing is lost,
  // since both ends are already candidates.
  const bool on_arc = AngleInArcRange(arc.start_angle, arc.end_angle, AngleOf(far.point - arc.centre));
  return on_arc && far.distance_squared > end.distance_squared ? far : end;
}

}  // namespace kalvo
