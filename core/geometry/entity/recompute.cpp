// The rules by which a constructed entity follows its parents, one for each construction code.
#include "core/geometry/entity/recompute.h"

#include "core/geometry/entity/line_motion.h"
#include "core/geometry/entity/transform.h"
#include "core/geometry/plane/circle_constructions.h"
#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/intersections.h"

namespace kalvo {
namespace {

// A rule runs only after the types have been checked, and returns whether there is a solution.
using Parents = const ParentChanges&;

// These three throw on another shape and must not get a null entity. Fits has checked the parents
// and the entity's own type before a rule calls them. The result refers into the entity, so it
// shows the new shape once Become has stored one.
const Point2D& PointOf(const Entity* entity) { return std::get<Point2D>(entity->shape); }
const Line2D& LineOf(const Entity* entity) { return std::get<Line2D>(entity->shape); }
const Circle2D& CircleOf(const Entity* entity) { return std::get<Circle2D>(entity->shape); }

// The optional is dereferenced unchecked: Meets has confirmed that the parent has this end. The
// same end index serves the old and the new state of the parent.
Point2D NodeBefore(const Entity& entity, Parents parents, int role) {
  return *GetEntityEndPoint(*parents[role].before, entity.links[role].end);
}

Point2D NodeAfter(const Entity& entity, Parents parents, int role) {
  return *GetEntityEndPoint(*parents[role].after, entity.links[role].end);
}

bool Become(Entity& entity, Point2D point) {
  entity.shape = point;
  return true;
}

// The shape is stored before it is judged, so an entity may already hold a line without length
// when the rule reports no solution.
bool Become(Entity& entity, const Line2D& line) {
  entity.shape = line;
  return line.p1 != line.p2;
}

// The comparison also turns down a radius that is not a number.
bool Become(Entity& entity, const Circle2D& circle) {
  entity.shape = circle;
  return circle.radius > 0;
}

// An empty optional leaves the entity as it was.
template <class Shape>
bool Become(Entity& entity, const std::optional<Shape>& shape) {
  return shape && Become(entity, *shape);
}

bool Shift(Entity& entity, Point2D offset) {
  TranslateEntity(entity, offset);
  return true;
}

Line2D LineSquareTo(Point2D through, Point2D direction) {
  return {through, through + UnitNormal(direction) * kAuxLineSpan};
}

// Lines.

bool ParallelToLine(Entity& entity, Parents parents) {
  // The entity still has its old shape here, so its distance is measured in the frame of the old
  // parent and laid off from the new one. With the parent from (0, 0) to (10, 0) and the entity's
  // p1 at (0, 3), the distance is 3 to the left. If the parent turns to run from (0, 0) to (0,
  // 10), the entity runs from (-3, 0) to (-3, 10).
  const LineMotion motion = MotionOf(parents[0], LineOf(parents[0].before).p1);
  if (motion.shift_only) return Shift(entity, motion.Shift());
  const Point2D offset = UnitNormal(motion.after.direction) * motion.before.Across(LineOf(&entity).p1);
  const Line2D& parent = LineOf(parents[0].after);
  return Become(entity, Line2D{parent.p1 + offset, parent.p2 + offset});
}

bool PerpendicularToLine(Entity& entity, Parents parents) {
  // The foot has to be found with the old parent, as the entity has not moved yet. A missing foot
  // matters just when the parent has turned; a plain shift does without it.
  const auto foot = ClearCrossing(LineOf(parents[0].before), LineOf(&entity));
  const LineMotion motion = MotionOf(parents[0], foot.value_or(Point2D()));
  if (motion.shift_only) return Shift(entity, motion.Shift());
  const Line2D& parent = LineOf(parents[0].after);
  // After a turn the frame stands at the foot itself, so the distance along is about 0. For a
  // parent that is a tangent, it is the distance from the touching point, which is kept as the
  // tangent rolls.
  return foot &&
         Become(entity, LineSquareTo(motion.after.At(motion.before.Along(*foot), 0), parent.p1 - parent.p2));
}

// From the circle's centre to the foot on the line.
Point2D RadiusTo(const Line2D& line, const Circle2D& circle) {
  return FootOnLine(line, circle.centre) - circle.centre;
}

bool LineTangentToCircle(Entity& entity, Parents parents) {
  const Circle2D circle = CircleOf(parents[0].after);
  // The direction from the old centre to the old line tells the side of the circle. For a circle
  // of radius 5 at (0, 0) with its tangent at y = 5, a change to radius 3 at (2, 0) puts the
  // touching point at (2, 3) and leaves the line level.
  const Point2D radial = Normalize2(RadiusTo(LineOf(&entity), CircleOf(parents[0].before)));
  return Become(entity, LineSquareTo(circle.centre + radial * circle.radius, radial));
}

bool LineTangentToTwoCircles(Entity& entity, Parents parents) {
  const Circle2D first = CircleOf(parents[0].after);
  // The circle whose centre stayed put is the better witness of the line's side; if the first one
  // moved, the second is taken. Its old radius towards the line, set at its new centre, gives the
  // point that selects among the common tangents.
  const ParentChange& steady = parents[first.centre == CircleOf(parents[0].before).centre ? 0 : 1];
  const Point2D side = CircleOf(steady.after).centre + RadiusTo(LineOf(&entity), CircleOf(steady.before));
  const auto tangent = CommonTangentPoints(first, CircleOf(parents[1].after), side);
  if (!tangent) return false;
  // Where the circles touch each other, both touching points may coincide and the first Become
  // fails. The tangent is then drawn square to the first circle's radius at that point.
  return Become(entity, *tangent) || Become(entity, LineSquareTo(tangent->p1, tangent->p1 - first.centre));
}

// The line keeps its slope and the distance between its two points; just its position comes from
// the parent.
bool KeepDirectionThrough(Entity& entity, Point2D through) {
  const Line2D& line = LineOf(&entity);
  return Become(entity, Line2D{through, through + (line.p1 - line.p2)});
}

bool LineThroughNode(Entity& entity, Parents parents) {
  return KeepDirectionThrough(entity, NodeAfter(entity, parents, 0));
}

bool LineThroughCentre(Entity& entity, Parents parents) {
  return KeepDirectionThrough(entity, CircleOf(parents[0].after).centre);
}

// Serves three codes. A role without a parent leaves its end in place, so a segment from one node
// stretches from that node to its unmoved p2. Ends that meet give no solution.
bool LineBetweenNodes(Entity& entity, Parents parents) {
  Line2D line = LineOf(&entity);
  if (parents[0].after) line.p1 = NodeAfter(entity, parents, 0);
  if (parents[1].after) line.p2 = NodeAfter(entity, parents, 1);
  return Become(entity, line);
}

bool HorizontalThroughNode(Entity& entity, Parents parents) {
  const Point2D node = NodeAfter(entity, parents, 0);
  // The former points play no part, so the line is level whatever its shape was.
  return Become(entity, Line2D{node, node + Point2D{kAuxLineSpan, 0}});
}

bool VerticalThroughNode(Entity& entity, Parents parents) {
  const Point2D node = NodeAfter(entity, parents, 0);
  return Become(entity, Line2D{node + Point2D{0, kAuxLineSpan}, node});
}

// Circles.

bool CircleTangentToLine(Entity& entity, Parents parents) {
  const auto [centre, radius] = CircleOf(&entity);
  const LineMotion motion = MotionOf(parents[0], centre);
  if (motion.shift_only) return Shift(entity, motion.Shift());
  // The sign keeps the circle on its side of the line, and the size is the radius itself, so the
  // circle touches the new line exactly and no earlier rounding builds up. A circle of radius 2 at
  // (3, 2) on a line along the x axis goes to (-2, 3) when the line turns a quarter left about the
  // origin.
  const double across = std::copysign(radius, motion.before.Across(centre));
  return Become(entity, Circle2D{motion.after.At(motion.before.Along(centre), across), radius});
}

// The unit direction of the ray, along the new line of that role, of the angle in which the circle stays.
Point2D SideOfAngle(Parents parents, int role, Point2D vertex, Point2D centre) {
  const Line2D& line = LineOf(parents[role].after);
  const Line2D& before = LineOf(parents[role].before);
  const Line2D& other_before = LineOf(parents[1 - role].before);
  // Lines that were parallel had no angle for the circle to stay in, so the circle's foot on the
  // new line picks the ray.
  if (!ClearCrossing(before, other_before)) return Normalize2(FootOnLine(line, centre) - vertex);
  const Point2D direction = Normalize2(line.p1 - line.p2);
  // The former ray settles just the sense; the direction itself is that of the new line.
  const Point2D former = LineSideDirections(before, other_before, centre).value_or(direction);
  return Dot2(former, direction) < 0 ? -direction : direction;
}

// Between parallel lines the radius follows the gap; in an angle the circle slides along the bisector.
bool CircleTangentToTwoLines(Entity& entity, Parents parents) {
  const auto [centre, radius] = CircleOf(&entity);
  const Line2D& first = LineOf(parents[0].after);
  const Line2D& second = LineOf(parents[1].after);
  const auto vertex = ClearCrossing(first, second);
  if (!vertex) {
    // The two feet are the ends of a diameter square to the lines. For the lines y = 0 and y = 6
    // and a centre at (4, 2), they are (4, 6) and (4, 0), which gives radius 3 at (4, 3). Lines
    // that coincide give radius 0 and so no solution.
    const Point2D foot = FootOnLine(second, centre);
    return Become(entity, CircleOnDiameter(FootOnLine(first, foot), foot));
  }
  const Point2D u = SideOfAngle(parents, 0, *vertex, centre);
  const Point2D v = SideOfAngle(parents, 1, *vertex, centre);
  // Half the distance between two unit vectors is the sine of half their angle, and the radius
  // divided by it is the distance from vertex to centre. Rays along (1, 0) and (0, 1) give about
  // 0.707; a radius of 2 then lies 2.83 out, at (2, 2).
  const double half_angle_sine = Distance(u, v) / 2;
  return half_angle_sine > 0 &&
         Become(entity, Circle2D{*vertex + Normalize2(u + v) * (radius / half_angle_sine), radius});
}

bool CircleTangentToCircle(Entity& entity, Parents parents) {
  const auto [centre, radius] = CircleOf(&entity);
  const Circle2D before = CircleOf(parents[0].before);
  const Circle2D after = CircleOf(parents[0].after);
  // The old circles tell the kind of touch: from outside, the centres are at least the larger
  // radius apart; from inside, they are closer. Inside, the larger circle encloses the other.
  const bool outside = Distance(centre, before.centre) >= std::max(before.radius, radius);
  const bool encloses = !outside && before.radius <= radius;
  // Points from the parent's centre to the touching point. With a parent of radius 2 at (0, 0) and
  // an enclosing circle of radius 5 at (3, 0), that is (-1, 0). If the parent grows to radius 3,
  // the factor is 3 - 5 = -2 and the centre moves to (2, 0), which is 5 - 3 from the parent's.
  const Point2D to_touch = Normalize2(encloses ? before.centre - centre : centre - before.centre);
  return Become(entity,
                Circle2D{after.centre + to_touch * (after.radius + (outside ? radius : -radius)), radius});
}

bool CircleAroundPoint(Entity& entity, Parents parents) {
  std::get<Circle2D>(entity.shape).centre = PointOf(parents[0].after);
  return true;
}

bool CircleFromDiameterEnd(Entity& entity, Parents parents) {
  // The whole circle travels with its point, so the radius and the free end of the diameter go
  // along.
  return Shift(entity, PointOf(parents[0].after) - PointOf(parents[0].before));
}

bool CircleOnTwoPoints(Entity& entity, Parents parents) {
  return Become(entity, CircleOnDiameter(PointOf(parents[0].after), PointOf(parents[1].after)));
}

// The circle of the same radius over the new chord, its centre on the same side as before.
std::optional<Circle2D> CircleOverChord(const Circle2D& circle, const Line2D& before, const Line2D& after) {
  // An unmoved chord returns the circle untouched, so repeated edits elsewhere add no rounding.
  if (after == before) return circle;
  const double radius_squared = circle.radius * circle.radius;
  // The squared distance from the chord to the centre, by Pythagoras: radius 5 and a chord of 6
  // give 25 - 9 = 16, so the centre lies 4 from the chord.
  const double rise_squared = radius_squared - DistanceSquared(after.p1, after.p2) / 4;
  // The ends of a half circle may be a rounding more than a diameter apart.
  if (after.p1 == after.p2 || rise_squared < -1e-12 * radius_squared) return std::nullopt;
  // The sign tells on which side of the old chord the centre lay. For an exact half circle it is
  // zero, and the positive side is taken.
  const double side = Cross2(before.p1 - before.p2, circle.centre - Midpoint(before.p1, before.p2));
  // A slightly negative value that passed the tolerance above becomes 0, as its square root would
  // not be a number.
  const double rise = std::sqrt(std::max(rise_squared, 0.0));
  return Circle2D{OffsetAlongNormal(after, Midpoint(after.p1, after.p2), side < 0 ? -rise : rise),
                  circle.radius};
}

bool CircleThroughTwoPoints(Entity& entity, Parents parents) {
  return Become(entity,
                CircleOverChord(CircleOf(&entity), {PointOf(parents[0].before), PointOf(parents[1].before)},
                                {PointOf(parents[0].after), PointOf(parents[1].after)}));
}

bool CircleThroughThreePoints(Entity& entity, Parents parents) {
  return Become(entity, CircleThrough3Points(PointOf(parents[0].after), PointOf(parents[1].after),
                                             PointOf(parents[2].after)));
}

// Points.

bool PointOnLine(Entity& entity, Parents parents) {
  // The point drops square from its former place onto the new line; the old line is not consulted.
  return Become(entity, FootOnLine(LineOf(parents[0].after), PointOf(&entity)));
}

bool PointAtLinesCrossing(Entity& entity, Parents parents) {
  return Become(entity, IntersectLines(LineOf(parents[0].after), LineOf(parents[1].after)));
}

bool PointOnCircle(Entity& entity, Parents parents) {
  const Circle2D circle = CircleOf(parents[0].after);
  // Keeps the point's angle about the centre. From (3, 4) on a circle of radius 5 at (0, 0), it
  // goes to (16, 8) when the circle becomes radius 10 at (10, 0).
  return Become(entity, circle.centre + Normalize2(PointOf(&entity) - CircleOf(parents[0].before).centre) *
                                            circle.radius);
}

bool PointAtCirclesCrossing(Entity& entity, Parents parents) {
  const Crossings crossings = IntersectCircles(CircleOf(parents[0].after), CircleOf(parents[1].after));
  // With two crossings, the one nearer to the point's former place is taken, so small edits do not
  // make it jump across.
  return crossings && Become(entity, crossings.NearerTo(PointOf(&entity)));
}

// Takes the crossing whose direction from the centre is closer to the former one.
bool PointAtLineCircleCrossing(Entity& entity, Parents parents) {
  // The table allows line and circle in either order, so the roles are sorted out here.
  const int line_role = parents[0].after->As<Line2D>() ? 0 : 1;
  const ParentChange& round = parents[1 - line_role];
  const Circle2D circle = CircleOf(round.after);
  const Crossings crossings = IntersectLineCircle(LineOf(parents[line_role].after), circle);
  const Point2D former = PointOf(&entity) - CircleOf(round.before).centre;
  // Both crossings lie equally far from the centre, so the one with the larger dot product makes
  // the smaller angle with the former direction. The centre cancels out in the difference.
  const bool first = Dot2(former, crossings.First() - crossings.Second()) > 0;
  return crossings && Become(entity, first ? crossings.First() : crossings.Second());
}

// Arcs.

bool ArcWithOneNode(Entity& entity, Parents parents) {
  // Role 0 holds the arc's start and role 1 its end. An arc with neither parent stays as it is and
  // counts as solved.
  const int role = parents[0].after ? 0 : 1;
  if (!parents[role].after) return true;
  const Point2D node = NodeAfter(entity, parents, role);
  // The whole arc shifts by the way its node has gone, so radius and angles stay.
  TranslateEntity(entity, node - NodeBefore(entity, parents, role));
  // The shifted end may miss the node by a rounding, and a contour would then not close.
  ArcShape& arc = std::get<ArcShape>(entity.shape);
  (role == 0 ? arc.start : arc.end) = node;
  return true;
}

bool ArcBetweenNodes(Entity& entity, Parents parents) {
  // Start and end keep their order in both chords, since CircleOverChord reads the side of the
  // centre from it. Nodes more than a diameter apart give no circle and so no solution.
  const Line2D before{NodeBefore(entity, parents, 0), NodeBefore(entity, parents, 1)};
  const Line2D after{NodeAfter(entity, parents, 0), NodeAfter(entity, parents, 1)};
  const auto circle = CircleOverChord(*GetEntityCircle(entity), before, after);
  if (!circle) return false;
  const ArcShape arc = ArcShapeBetween(*circle, after.p1, after.p2);
  entity.shape = arc;
  // Equal angles mean that the arc has no definite sweep, which counts as no solution.
  return arc.arc.start_angle != arc.arc.end_angle;
}

// What a rule needs in a role.
enum class Need { kNothing, kPoint, kLine, kCircle, kNode, kNodeOrNothing };

bool Meets(const Entity* parent, Need need, int end) {
  // A missing parent fits just the two needs that allow for it.
  if (!parent) return need == Need::kNothing || need == Need::kNodeOrNothing;
  if (need == Need::kPoint) return parent->As<Point2D>() != nullptr;
  if (need == Need::kLine) return parent->As<Line2D>() != nullptr;
  if (need == Need::kCircle) return parent->As<Circle2D>() != nullptr;
  // A role that needs nothing must be empty, so a parent there is a misfit. The remaining needs
  // ask for a node, and the parent must have a point at the linked end.
  return need != Need::kNothing && GetEntityEndPoint(*parent, end).has_value();
}

struct Rule {
  ConstructionCode code;
  EntityType type;
  // Roles that a table row leaves out are filled with zeros, which is kNothing; that enumerator
  // therefore has to stay first.
  std::array<Need, kRoleCount> needs;
  bool (*apply)(Entity&, Parents);
};

using Code = ConstructionCode;
using Type = EntityType;
using enum Need;

// A code without a row here makes RecomputeEntity report a wrong type. The crossing of a line and
// a circle has two rows, one for each order of its parents.
constexpr Rule kRules[] = {
    {Code::kParallelToLine, Type::kLine, {kLine}, ParallelToLine},
    {Code::kPerpendicularToLine, Type::kLine, {kLine}, PerpendicularToLine},
    {Code::kLineTangentToCircle, Type::kLine, {kCircle}, LineTangentToCircle},
    {Code::kLineTangentToTwoCircles, Type::kLine, {kCircle, kCircle}, LineTangentToTwoCircles},
    {Code::kLineThroughNode, Type::kLine, {kNode}, LineThroughNode},
    {Code::kLineThroughCentre, Type::kLine, {kCircle}, LineThroughCentre},
    {Code::kSegmentFromNode, Type::kLine, {kNodeOrNothing}, LineBetweenNodes},
    {Code::kSegmentBetweenNodes, Type::kLine, {kNode, kNode}, LineBetweenNodes},
    {Code::kLineThroughTwoNodes, Type::kLine, {kNodeOrNothing, kNodeOrNothing}, LineBetweenNodes},
    {Code::kHorizontalThroughNode, Type::kLine, {kNode}, HorizontalThroughNode},
    {Code::kVerticalThroughNode, Type::kLine, {kNode}, VerticalThroughNode},
    {Code::kCircleTangentToLine, Type::kCircle, {kLine}, CircleTangentToLine},
    {Code::kCircleTangentToTwoLines, Type::kCircle, {kLine, kLine}, CircleTangentToTwoLines},
    {Code::kCircleTangentToCircle, Type::kCircle, {kCircle}, CircleTangentToCircle},
    {Code::kCircleAroundPoint, Type::kCircle, {kPoint}, CircleAroundPoint},
    {Code::kCircleFromDiameterEnd, Type::kCircle, {kPoint}, CircleFromDiameterEnd},
    {Code::kCircleOnDiameter, Type::kCircle, {kPoint, kPoint}, CircleOnTwoPoints},
    {Code::kCircleThroughTwoPoints, Type::kCircle, {kPoint, kPoint}, CircleThroughTwoPoints},
    {Code::kCircleThroughThreePoints, Type::kCircle, {kPoint, kPoint, kPoint}, CircleThroughThreePoints},
    {Code::kPointOnLine, Type::kPoint, {kLine}, PointOnLine},
    {Code::kAuxCrossPoint, Type::kPoint, {kLine, kLine}, PointAtLinesCrossing},
    {Code::kPointAtLinesCrossing, Type::kPoint, {kLine, kLine}, PointAtLinesCrossing},
    {Code::kPointOnCircle, Type::kPoint, {kCircle}, PointOnCircle},
    {Code::kPointAtCirclesCrossing, Type::kPoint, {kCircle, kCircle}, PointAtCirclesCrossing},
    {Code::kPointAtLineCircleCrossing, Type::kPoint, {kLine, kCircle}, PointAtLineCircleCrossing},
    {Code::kPointAtLineCircleCrossing, Type::kPoint, {kCircle, kLine}, PointAtLineCircleCrossing},
    {Code::kArcWithOneNode, Type::kArc, {kNodeOrNothing, kNodeOrNothing}, ArcWithOneNode},
    {Code::kArcBetweenNodes, Type::kArc, {kNode, kNode}, ArcBetweenNodes},
};

bool Fits(const Rule& rule, const Entity& entity, Parents parents) {
  if (rule.code != entity.code || rule.type != GetEntityType(entity)) return false;
  for (int role = 0; role < kRoleCount; ++role) {
    // Both states are checked, as the rules read the old parent as well as the new one without
    // tests of their own.
    for (const Entity* parent : {parents[role].before, parents[role].after}) {
      if (!Meets(parent, rule.needs[role], entity.links[role].end)) return false;
    }
  }
  return true;
}

}  // namespace

// A construction that leaves what the numbers can hold has no solution either.
EditResult RecomputeEntity(Entity& entity, const ParentChanges& parents) {
  for (const Rule& rule : kRules) {
    // The first row that fits decides, and its failure is final. The check for finite numbers
    // follows the rule because it judges the shape the rule has just stored.
    if (Fits(rule, entity, parents))
      return rule.apply(entity, parents) && HasFiniteShape(entity) ? EditResult::kApplied
                                                                   : EditResult::kNoSolution;
  }
  // No rule has run in this case, so the entity is unchanged.
  return EditResult::kWrongType;
}

}  // namespace kalvo
