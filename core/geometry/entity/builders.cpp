// The builders that add a constructed entity to a drawing, with its code and its links.
#include "core/geometry/entity/builders.h"

#include "core/geometry/entity/line_motion.h"
#include "core/geometry/plane/circle_constructions.h"
#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/intersections.h"
#include "core/geometry/plane/scalars.h"

namespace kalvo {
namespace {

using enum ConstructionCode;

// The entity is free unless every role of the code has a living parent.
EntityHandle AddLinked(Drawing& drawing, Entity entity, ConstructionCode code, const Links& links) {
  // Keeps infinite and undefined coordinates out of the drawing. Nothing has been changed at this
  // point, so the caller can treat the empty handle as a plain refusal.
  if (!HasFiniteShape(entity)) return {};
  const int roles = LinkLayoutOf(code).roles;
  // Links are taken all or none. A circle on a diameter with one living end point out of two is
  // still added, but without its code and without either link, so no code is ever set here with a
  // role left unfilled.
  if (std::all_of(links.begin(), links.begin() + roles,
                  [&](const Link& link) { return drawing.Find(link.entity); })) {
    entity.code = code;
    std::copy_n(links.begin(), roles, entity.links.begin());
  }
  return drawing.Add(std::move(entity));
}

// The end index stays 0, because these parents are used as whole entities and not as nodes.
Links ParentLinks(EntityHandle first, EntityHandle second = {}, EntityHandle third = {}) {
  return {Link{first}, Link{second}, Link{third}};
}

// The shape is optional so that a construction that found no solution can be passed straight in.
// Two equal points are refused as well, since they give the line no direction.
EntityHandle AddLine(Drawing& drawing, EntityFlags flags, const std::optional<Line2D>& line,
                     ConstructionCode code, const Links& links) {
  if (!line || line->p1 == line->p2) return {};
  return AddLinked(drawing, NewSegmentEntity(*line, flags & kFinite), code, links);
}

EntityHandle AddCircle(Drawing& drawing, EntityFlags flags, const std::optional<Circle2D>& circle,
                       ConstructionCode code, const Links& links) {
  // Written as a negated comparison so that a radius that is not a number is refused along with
  // zero and negative ones.
  if (!circle || !(circle->radius > 0)) return {};
  return AddLinked(drawing, NewCircleEntity(*circle, flags & kFinite), code, links);
}

// Takes one of the crossings, the one nearer to the given point; without a crossing nothing is
// added.
EntityHandle AddCrossing(Drawing& drawing, const Crossings& crossings, Point2D near, ConstructionCode code,
                         const Links& links) {
  if (!crossings) return {};
  return AddLinked(drawing, NewPointEntity(crossings.NearerTo(near)), code, links);
}

EntityHandle AddLineThroughNode(Drawing& drawing, Point2D through, const Link& node, Point2D span) {
  // The node's present position wins over the point that was passed. With an empty node the point
  // is used, and AddLinked then leaves the line free.
  const Point2D point = drawing.NodePoint(node).value_or(through);
  return AddLine(drawing, kAuxiliary, Line2D{point, point + span}, kLineThroughNode, {node});
}

// A line with one node has it at its first end.
EntityHandle AddLineOnNodes(Drawing& drawing, EntityFlags flags, const Line2D& line, const Link& a,
                            const Link& b, ConstructionCode with_one, ConstructionCode with_both) {
  // A code with one node has a single role, which belongs to the first end. When just the second
  // end has a node, the line is turned round: from A to B with a node at B, it is stored from B to
  // A. With no node at all the one-node code is passed with empty links, and AddLinked makes the
  // line free.
  if (b && !a) return AddLine(drawing, flags, Line2D{line.p2, line.p1}, with_one, {b});
  return AddLine(drawing, flags, line, b ? with_both : with_one, {a, b});
}

}  // namespace

EntityHandle BuildVerticalAuxLine(Drawing& drawing, Point2D through) {
  return BuildVerticalLineThroughNode(drawing, through, {});
}

EntityHandle BuildHorizontalAuxLine(Drawing& drawing, Point2D through) {
  return BuildHorizontalLineThroughNode(drawing, through, {});
}

EntityHandle BuildVerticalLineThroughNode(Drawing& drawing, Point2D through, const Link& node) {
  // The span is a direction as much as a length: its zero component is what makes the line
  // vertical here and horizontal in the next builder.
  return AddLineThroughNode(drawing, through, node, {0, kAuxLineSpan});
}

EntityHandle BuildHorizontalLineThroughNode(Drawing& drawing, Point2D through, const Link& node) {
  return AddLineThroughNode(drawing, through, node, {kAuxLineSpan, 0});
}

EntityHandle BuildLineThroughPoints(Drawing& drawing, const Line2D& points, const Link& a, const Link& b) {
  return AddLineOnNodes(drawing, kAuxiliary, points, a, b, kLineThroughNode, kLineThroughTwoNodes);
}

EntityHandle BuildPerpendicularToLine(Drawing& drawing, const Line2D& points, EntityHandle line) {
  return AddLine(drawing, kAuxiliary, points, kPerpendicularToLine, ParentLinks(line));
}

EntityHandle BuildParallelToLine(Drawing& drawing, const Line2D& points, EntityHandle line) {
  return AddLine(drawing, kAuxiliary, points, kParallelToLine, ParentLinks(line));
}

EntityHandle BuildPerpendicularToCircle(Drawing& drawing, const Line2D& points, EntityHandle circle) {
  // A line meets a circle at a right angle when it passes through the centre, hence this code.
  return AddLine(drawing, kAuxiliary, points, kLineThroughCentre, ParentLinks(circle));
}

EntityHandle BuildLineTangentToCircle(Drawing& drawing, Point2D from, EntityHandle circle) {
  const auto* shape = drawing.ShapeOf<Circle2D>(circle);
  // A missing circle and a point with no tangent both end as an empty optional, which AddLine
  // refuses.
  const auto tangent = shape ? TangentFromPoint(*shape, from) : std::nullopt;
  return AddLine(drawing, kAuxiliary, tangent, kLineTangentToCircle, ParentLinks(circle));
}

EntityHandle BuildLineTangentToTwoCircles(Drawing& drawing, EntityFlags flags, Point2D side, EntityHandle a,
                                          EntityHandle b) {
  const auto* first = drawing.ShapeOf<Circle2D>(a);
  const auto* second = drawing.ShapeOf<Circle2D>(b);
  // The tangent is computed from both shapes, so unlike an optional parent neither may be absent.
  if (!first || !second) return {};
  return AddLine(drawing, flags, CommonTangentPoints(*first, *second, side), kLineTangentToTwoCircles,
                 ParentLinks(a, b));
}

EntityHandle BuildCircleCentreRadius(Drawing& drawing, EntityFlags flags, Point2D centre, Point2D rim,
                                     EntityHandle centre_point) {
  // The centre entity is linked but not read, so the caller must pass its position as the centre.
  // A rim point at the centre gives radius 0, which AddCircle refuses.
  return AddCircle(drawing, flags, CircleAround(centre, rim), kCircleAroundPoint, ParentLinks(centre_point));
}

EntityHandle BuildCircleByDiameter(Drawing& drawing, EntityFlags flags, const Line2D& diameter,
                                   EntityHandle first_end) {
  // This code has one role, for the entity at the first end; the second end is a bare position.
  return AddCircle(drawing, flags, CircleOnDiameter(diameter.p1, diameter.p2), kCircleFromDiameterEnd,
                   ParentLinks(first_end));
}

EntityHandle BuildCircleOnTwoPoints(Drawing& drawing, EntityFlags flags, const Line2D& diameter,
                                    EntityHandle a, EntityHandle b) {
  // Both end entities are needed for a link. With one of them empty the circle is added free.
  return AddCircle(drawing, flags, CircleOnDiameter(diameter.p1, diameter.p2), kCircleOnDiameter,
                   ParentLinks(a, b));
}

EntityHandle BuildCircleThrough3Points(Drawing& drawing, EntityFlags flags,
                                       const std::array<Point2D, 3>& through,
                                       const std::array<EntityHandle, 3>& points) {
  // The third entity picks the code, and the code fixes how many roles must be filled. With the
  // first two entities given, the circle is linked to those two; with the first and third alone,
  // the three-point code lacks role 1 and the circle is added free.
  return AddCircle(drawing, flags, CircleThrough3Points(through[0], through[1], through[2]),
                   points[2] ? kCircleThroughThreePoints : kCircleThroughTwoPoints,
                   ParentLinks(points[0], points[1], points[2]));
}

EntityHandle BuildCircleTangentToLine(Drawing& drawing, EntityFlags flags, Point2D through,
                                      EntityHandle line) {
  const auto* shape = drawing.ShapeOf<Line2D>(line);
  if (!shape) return {};
  // A point on the line itself makes a diameter of zero length, which AddCircle refuses.
  return AddCircle(drawing, flags, CircleOnDiameterToLine(*shape, through), kCircleTangentToLine,
                   ParentLinks(line));
}

EntityHandle BuildCircleTangentToCircle(Drawing& drawing, EntityFlags flags, Point2D through,
                                        EntityHandle circle) {
  const auto* shape = drawing.ShapeOf<Circle2D>(circle);
  if (!shape) return {};
  // Likewise, a point on the parent circle is its own nearest point and gives no circle.
  return AddCircle(drawing, flags, CircleOnDiameterToCircle(*shape, through), kCircleTangentToCircle,
                   ParentLinks(circle));
}

EntityHandle BuildCircleTangentToTwoLines(Drawing& drawing, EntityFlags flags, Point2D near, EntityHandle a,
                                          EntityHandle b) {
  const auto* first = drawing.ShapeOf<Line2D>(a);
  const auto* second = drawing.ShapeOf<Line2D>(b);
  if (!first || !second) return {};
  // CircleBetweenLines may return nothing or a radius of 0; AddCircle turns both into an empty
  // handle.
  return AddCircle(drawing, flags, CircleBetweenLines(*first, *second, near), kCircleTangentToTwoLines,
                   ParentLinks(a, b));
}

EntityHandle BuildCrossPoint(Drawing& drawing, Point2D at, EntityHandle a, EntityHandle b) {
  return AddLinked(drawing, NewPointEntity(at, kAuxiliary), kAuxCrossPoint, ParentLinks(a, b));
}

EntityHandle BuildPointOnLine(Drawing& drawing, Point2D at, EntityHandle line) {
  return AddLinked(drawing, NewPointEntity(at), kPointOnLine, ParentLinks(line));
}

EntityHandle BuildPointAtLinesCrossing(Drawing& drawing, Point2D at, EntityHandle a, EntityHandle b) {
  return AddLinked(drawing, NewPointEntity(at), kPointAtLinesCrossing, ParentLinks(a, b));
}

EntityHandle BuildPointOnCircle(Drawing& drawing, Point2D at, EntityHandle circle) {
  const auto* shape = drawing.ShapeOf<Circle2D>(circle);
  // At the centre the point has no direction towards the rim, so no place on the circle
  // corresponds to it.
  if (shape && shape->centre == at) return {};
  return AddLinked(drawing, NewPointEntity(at), kPointOnCircle, ParentLinks(circle));
}

EntityHandle BuildPointAtLineCircleCrossing(Drawing& drawing, Point2D near, EntityHandle first,
                                            EntityHandle second) {
  // Sorts the pair by type. If the first is a line the second must be a circle, otherwise the
  // first must be the circle; two lines or two circles leave one pointer null and are refused
  // below.
  const bool line_first = drawing.ShapeOf<Line2D>(first) != nullptr;
  const auto* line = drawing.ShapeOf<Line2D>(line_first ? first : second);
  const auto* circle = drawing.ShapeOf<Circle2D>(line_first ? second : first);
  if (!line || !circle) return {};
  // The links keep the order of picking, not the sorted order, because the code's roles are
  // defined by it.
  return AddCrossing(drawing, IntersectLineCircle(*line, *circle), near, kPointAtLineCircleCrossing,
                     ParentLinks(first, second));
}

EntityHandle BuildPointAtCirclesCrossing(Drawing& drawing, Point2D near, EntityHandle a, EntityHandle b) {
  const auto* first = drawing.ShapeOf<Circle2D>(a);
  const auto* second = drawing.ShapeOf<Circle2D>(b);
  if (!first || !second) return {};
  return AddCrossing(drawing, IntersectCircles(*first, *second), near, kPointAtCirclesCrossing,
                     ParentLinks(a, b));
}

EntityHandle BuildSegmentBetweenNodes(Drawing& drawing, const Line2D& ends, const Link& a, const Link& b) {
  return AddLineOnNodes(drawing, kFinite, ends, a, b, kSegmentFromNode, kSegmentBetweenNodes);
}

EntityHandle BuildArc(Drawing& drawing, const ArcShape& arc, const Link& a, const Link& b) {
  // Equal ends are refused even for a full turn, since they leave no chord; a whole circle has its
  // own shape.
  if (!(arc.arc.radius > 0) || arc.start == arc.end || arc.arc.Sweep() == 0) return {};
  Entity entity = NewArcEntity(arc);
  // AddLinked is not used here, because it would drop a single node: the one-node arc code has two
  // roles and one of them is meant to be empty.
  entity.code = a && b ? kArcBetweenNodes : a || b ? kArcWithOneNode : kFree;
  // An empty link is replaced by a fresh one, so that no stray end index is stored with it. The
  // position tells which end is linked, so a node at the end alone stays in role 1.
  entity.links = {a ? a : Link(), b ? b : Link()};
  // Repeats the check of AddLinked, which this path goes round.
  if (!HasFiniteShape(entity)) return {};
  return drawing.Add(std::move(entity));
}

EntityHandle BuildArcEndsCentre(Drawing& drawing, const Line2D& ends, Point2D guide, const Link& a,
                                const Link& b) {
  const auto arc = ArcByEnds(ends, guide);
  // When the ends coincide there is no arc to build.
  return arc ? BuildArc(drawing, *arc, a, b) : EntityHandle();
}

std::optional<Circle2D> CircleBetweenLines(const Line2D& a, const Line2D& b, Point2D near) {
  // Comes first because a line with equal points has no direction to normalize.
  if (a.p1 == a.p2 || b.p1 == b.p2) return std::nullopt;
  const auto vertex = ClearCrossing(a, b);
  // Without a clear crossing the lines count as parallel, and the circle spans the gap at the
  // point: for y = 0, y = 4 and the point (3, 1), the feet are (3, 0) and (3, 4), the centre (3,
  // 2) and the radius 2.
  if (!vertex) return CircleOnDiameter(FootOnLine(a, near), FootOnLine(b, near));
  // The unit vector along the line, turned so that it leads from the vertex towards the point's
  // foot. This selects one of the four angles between the lines.
  const auto side = [&](const Line2D& line) {
    const Point2D direction = Normalize2(line.p1 - line.p2);
    return direction * SignOf(Dot2(direction, near - *vertex));
  };
  // Two vectors of equal length add up to the bisector of their angle; without unit length the sum
  // would lean towards the longer one. For the two axes and the point (3, 1), the bisector runs
  // along (1, 1), the centre falls at (2, 2) and the radius is 2.
  const Point2D bisector = Normalize2(side(a) + side(b));
  const Point2D centre = *vertex + bisector * Dot2(bisector, near - *vertex);
  // Either line would serve, as points on the bisector are equally far from both.
  return Circle2D{centre, DistanceToLine(a, centre)};
}

std::optional<Line2D> TangentFromPoint(const Circle2D& circle, Point2D from) {
  // On the circle the computed touching point is the point itself but for rounding, and gives no direction.
  if (DistanceSquared(from, circle.centre) <= circle.radius * circle.radius) return std::nullopt;
  const auto touching = TangentPointsFromPoint(circle, from);
  // A point barely outside passes the test above, yet rounding can still make the touching point
  // equal to it, so the result is checked too.
  if (!touching || touching->front() == from) return std::nullopt;
  return Line2D{from, touching->front()};
}

std::optional<ArcShape> ArcByEnds(const Line2D& ends, Point2D guide) {
  // Equal ends have no perpendicular bisector.
  if (ends.p1 == ends.p2) return std::nullopt;
  const Point2D middle = Midpoint(ends.p1, ends.p2);
  // The span merely places a second point on the bisector; its length does not affect the foot.
  // For the ends (0, 0) and (4, 0) and the guide (3, 1.5), the bisector is x = 2, the centre (2,
  // 1.5) and the radius 2.5.
  const Point2D centre = FootOnLine({middle, OffsetAlongNormal(ends, middle, kAuxLineSpan)}, guide);
  // The radius is measured to the first end and holds for the second, because the centre lies on
  // the bisector. Swapping the ends gives the rest of the same circle.
  return ArcShapeBetween(CircleAround(centre, ends.p1), ends.p1, ends.p2);
}

}  // namespace kalvo
