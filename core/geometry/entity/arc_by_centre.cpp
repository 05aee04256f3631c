/*
 * Turns a centre, a first end and a cursor position into an arc, and adds it to a drawing with its
 * nodes. The cursor's moves go through TrackArcDirection, whose result the caller keeps and hands
 * back with the next move and with the final build. The arc is held counter-clockwise, so a
 * clockwise sweep is expressed by swapping its ends, and the nodes must be swapped with them.
 */
#include "core/geometry/entity/arc_by_centre.h"

#include "core/geometry/entity/builders.h"

namespace kalvo {
namespace {

constexpr double kRounding = 1e-9;  // relative

}  // namespace

std::optional<ArcShape> ArcByCentre(Point2D centre, Point2D first, Point2D towards, int direction) {
  const Circle2D circle{centre, Distance(centre, first)};
  const double reach = Distance(centre, towards);
  Point2D second = towards;
  // At the centre the cursor gives no ray, so angle 0 stands in for it.
  if (reach == 0) {
    second = PointAtAngle(circle, 0);
  } else if (std::abs(reach - circle.radius) > kRounding * circle.radius) {
    // Moves the point along its ray onto the circle: with centre (0, 0), radius 10 and the cursor
    // at (0, 20), the end is (0, 10). A point within the tolerance skips this and keeps its exact
    // coordinates.
    second = centre + (towards - centre) * circle.radius / reach;
  }
  if (Distance(first, second) <= kRounding * circle.radius || circle.radius == 0) return std::nullopt;
  return direction > 0 ? ArcShapeBetween(circle, second, first) : ArcShapeBetween(circle, first, second);
}

// The sign of the cross product tells on which side of the first radius's line a position lies.
// Equal signs mean no crossing, and a crossing beyond the centre is ignored, so the sweep can pass
// a half turn without flipping. A cursor exactly on the line gives 0; the next move then starts
// from a zero product and chooses again.
int TrackArcDirection(Point2D centre, Point2D first, Point2D from, Point2D to, int direction) {
  const double side_before = Cross2(centre - first, from - first);
  const double side_now = Cross2(centre - first, to - first);
  if (side_before * side_now > 0 || Dot2(centre - first, centre - from) <= 0) return direction;
  return (side_now > 0) - (side_now < 0);
}

EntityHandle BuildArcCentreEnds(Drawing& drawing, Point2D centre, Point2D first, Point2D towards,
                                int direction, const Link& first_node, const Link& second_node) {
  const auto arc = ArcByCentre(centre, first, towards, direction);
  if (!arc) return {};
  const bool clockwise = direction > 0;
  // The exact comparison works because ArcByCentre leaves a point on the circle untouched. An end
  // that was moved along its ray is no longer at the node, so it gets an empty link.
  const Link second = (clockwise ? arc->start : arc->end) == towards ? second_node : Link();
  return clockwise ? BuildArc(drawing, *arc, second, first_node)
                   : BuildArc(drawing, *arc, first_node, second);
}

}  // namespace kalvo
