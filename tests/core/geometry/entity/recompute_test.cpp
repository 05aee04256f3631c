// Constructed entities following their parents through the edit transaction.
#include <cmath>
#include <random>
#include <set>

#include "core/geometry/entity/picking.h"
#include "core/geometry/entity/transform.h"
#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/intersections.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

using enum ConstructionCode;

EntityHandle AddLine(Drawing& drawing, Point2D a, Point2D b) {
  return BuildLineThroughPoints(drawing, {a, b}, {}, {});
}

// A parallel, a perpendicular and a tangent circle on each side of the line's two points.
void AddRiders(Drawing& drawing, EntityHandle line) {
  // The shape is held by value, since the builders below add entities to the drawing it is read
  // from.
  const Line2D shape = ShapeOf<Line2D>(drawing, line);
  for (const Point2D at : {Point2D{-37, 52}, Point2D{61, -48}}) {
    BuildParallelToLine(drawing, {at, at + (shape.p2 - shape.p1)}, line);
    // The second point is the foot of the first on the line, which gives the perpendicular its
    // direction.
    BuildPerpendicularToLine(drawing, {at, FootOnLine(shape, at)}, line);
    // The given point is the far end of the diameter that stands on the line, not the centre:
    // (0,-4) over the x axis gives the centre (0,-2) and radius 2.
    BuildCircleTangentToLine(drawing, kFinite, at, line);
  }
}

void AddNodeConstructions(Drawing& drawing) {
  const std::array<Point2D, 3> at{{{1, 2}, {7, 3}, {4, 11}}};
  const EntityHandle p = drawing.Add(NewPointEntity(at[0]));
  const EntityHandle q = drawing.Add(NewPointEntity(at[1]));
  const EntityHandle r = drawing.Add(NewPointEntity(at[2]));
  BuildCircleCentreRadius(drawing, kFinite, at[0], {9, 9}, p);
  BuildCircleByDiameter(drawing, kFinite, {at[0], {9, 9}}, p);
  BuildCircleOnTwoPoints(drawing, kFinite, {at[0], at[1]}, p, q);
  BuildCircleThrough3Points(drawing, kFinite, at, {p, q, r});
  // One point lies above the chord from p to q and one below, so circles and arcs are made with
  // their centres on different sides and must keep them.
  for (const Point2D third : {Point2D{3, 12}, Point2D{5, -9}}) {
    // With two nodes the third point only fixes the size and the side of the circle, and nothing
    // ties it later.
    BuildCircleThrough3Points(drawing, kFinite, {at[0], at[1], third}, {p, q});
    BuildArcEndsCentre(drawing, {at[0], at[1]}, third, {p}, {q});
  }
  // These four have one tied end or two, and the free end is a plain coordinate that no edit of a
  // point moves.
  BuildArcEndsCentre(drawing, {at[0], {20, 7}}, {9, 9}, {p}, {});
  BuildArcEndsCentre(drawing, {{20, 7}, at[1]}, {9, 9}, {}, {q});
  BuildSegmentBetweenNodes(drawing, {{20, 7}, at[2]}, {}, {r});
  BuildSegmentBetweenNodes(drawing, {at[0], at[2]}, {p}, {r});
  AddRiders(drawing, BuildLineThroughPoints(drawing, {at[0], {20, 7}}, {p}, {}));
  AddRiders(drawing, BuildLineThroughPoints(drawing, {at[0], at[1]}, {p}, {q}));
  // Both codes are written directly, here over the builder's result and below in a ready entity,
  // so that the rules for them are exercised whatever code a builder chooses.
  drawing[BuildHorizontalLineThroughNode(drawing, {}, {r})].code = kHorizontalThroughNode;
  drawing.Add({Line2D{at[2] + Point2D{0, 10}, at[2]}, kAuxiliary, kVerticalThroughNode, {Link{r}}});
}

// Every construction that has a rule, in each of its cases.
Drawing AllConstructions() {
  Drawing drawing;
  AddNodeConstructions(drawing);
  const EntityHandle a = AddLine(drawing, {0, 0}, {30, 10});
  const EntityHandle b = AddLine(drawing, {22, -7}, {28, 25});
  // The lines have different slopes, so the result can be dereferenced; they cross near (24.87,
  // 8.29).
  const Point2D crossing = *IntersectLines(ShapeOf<Line2D>(drawing, a), ShapeOf<Line2D>(drawing, b));
  AddRiders(drawing, a);
  BuildCrossPoint(drawing, crossing, a, b);
  BuildPointAtLinesCrossing(drawing, crossing, a, b);
  BuildPointOnLine(drawing, {15, 5}, a);
  // The second parent is itself a rider of the first, so one edit of `a` reaches the circle both
  // directly and through the parallel.
  BuildCircleTangentToTwoLines(drawing, kFinite, {5, 9}, a,
                               BuildParallelToLine(drawing, {{0, 20}, {30, 30}}, a));
  // The centres are 13 apart, between 10 - 6 and 10 + 6, so the circles cross twice. Line `a`
  // passes about 7.6 from this centre and therefore cuts this circle too.
  const EntityHandle big = drawing.Add(NewCircleEntity({{3, 9}, 10}));
  const EntityHandle small = drawing.Add(NewCircleEntity({{15, 14}, 6}));
  // One position lies in each of the four angles between `a` and `b`, so a different solution is
  // nearest each time. They are also outside both circles, as the tangents drawn from them need.
  for (const Point2D at : {Point2D{40, 30}, Point2D{-5, 25}, Point2D{-9, -20}, Point2D{45, -3}}) {
    BuildCircleTangentToTwoLines(drawing, kFinite, at, a, b);
    BuildPointAtLineCircleCrossing(drawing, at, a, big);
    // The parents are given in the opposite order to the line above, and the rule has to cope with
    // both.
    BuildPointAtLineCircleCrossing(drawing, at, big, a);
    BuildPointAtCirclesCrossing(drawing, at, big, small);
    AddRiders(drawing, BuildLineTangentToCircle(drawing, at, big));
    AddRiders(drawing, BuildLineTangentToTwoCircles(drawing, kAuxiliary, at, big, small));
  }
  // (30,30) is outside the big circle and (5,11) inside, which gives one circle touching from
  // without and one from within.
  BuildCircleTangentToCircle(drawing, kFinite, {30, 30}, big);
  BuildCircleTangentToCircle(drawing, kFinite, {5, 11}, big);
  // The third way to touch: the centres are 5 apart and 15 - 10 = 5, so this circle encloses its
  // parent.
  drawing.Add({Circle2D{{8, 9}, 15}, kFinite, kCircleTangentToCircle, {Link{big}}});
  BuildPerpendicularToCircle(drawing, {{9, 17}, {3, 9}}, big);
  BuildPointOnCircle(drawing, {9, 17}, big);
  return drawing;
}

double TangencyError(const Circle2D& a, const Circle2D& b) {
  const double apart = Distance(a.centre, b.centre);
  // Circles touch either from outside, at the sum of the radii, or one inside the other, at their
  // difference. For centres 5 apart with radii 15 and 10 the errors are 20 and 0, and the smaller
  // counts.
  return std::min(std::abs(apart - a.radius - b.radius), std::abs(apart - std::abs(a.radius - b.radius)));
}

// How far the entity is from what its construction promises; links to nodes are LinksAreValid's concern.
double Violation(const Drawing& drawing, const Entity& entity) {
  double worst = 0;
  for (const Link& link : entity.links) {
    if (!link || LinkLayoutOf(entity.code).nodes) continue;
    const Entity& parent = drawing[link.entity];
    const auto to = [](const Entity& other, Point2D point) {
      return std::sqrt(DistanceToEntity(other, point).squared);
    };
    const auto direction = [](const Entity& line) {
      // Unit directions make the cross and dot products below the sine and cosine of the angle, so
      // one tolerance suits lines of any length.
      return Normalize2(line.As<Line2D>()->p2 - line.As<Line2D>()->p1);
    };
    // Either is empty when the entity in question is not round. The last branch relies on the
    // order of the tests: by then the entity is a line whose parent must be a circle.
    const auto own = GetEntityCircle(entity), round = GetEntityCircle(parent);
    double error = 0;
    if (entity.As<Point2D>())
      error = to(parent, *entity.As<Point2D>());
    else if (entity.code == kParallelToLine)
      error = Cross2(direction(entity), direction(parent));
    else if (entity.code == kPerpendicularToLine)
      error = Dot2(direction(entity), direction(parent));
    else if (entity.code == kLineThroughCentre)
      error = to(entity, round->centre);
    else if (entity.code == kCircleAroundPoint)
      error = to(parent, own->centre);
    else if (own && round)
      error = TangencyError(*own, *round);
    else if (own)
      error = to(parent, own->centre) - own->radius;
    else
      error = to(entity, round->centre) - round->radius;
    // Several branches give a signed error, so the sign is dropped here; without that a circle too
    // large for its line would pass as zero.
    worst = std::max(worst, std::abs(error));
  }
  return worst;
}

// An infinite line is followed by its feet of two fixed points, since its own two points are arbitrary.
double Movement(const Entity& before, const Entity& after) {
  if (const auto circle = GetEntityCircle(before)) {
    const Circle2D now = *GetEntityCircle(after);
    return Distance(circle->centre, now.centre) + std::abs(circle->radius - now.radius);
  }
  // One probe would miss a turn about itself: if it lies on the line, its foot stays where it is.
  // The second probe, elsewhere, shows such a turn.
  const auto step = [&](Point2D from) {
    return Distance(*FootOnEntity(before, from), *FootOnEntity(after, from));
  };
  return std::max(step({-20, 30}), step({25, -15}));
}

// The entity shifted, and stretched or turned, by about `amount`.
std::vector<Entity> Nudges(const Entity& entity, double amount) {
  std::vector<Entity> nudges(3, entity);
  TranslateEntity(nudges[0], {0.3 * amount, amount});
  for (const int sign : {-1, 1}) {
    Entity& nudge = nudges[sign < 0 ? 1 : 2];
    if (auto* point = nudge.As<Point2D>()) point->x += sign * amount;
    if (auto* circle = nudge.As<Circle2D>()) circle->radius += sign * amount;
    // One end moves and the other rests, so the line turns as well as shifts. The sign picks the
    // end, and the amount is added in both cases.
    if (auto* line = nudge.As<Line2D>()) (sign < 0 ? line->p1 : line->p2).x += amount;
  }
  return nudges;
}

TEST(Recompute, DependantsMoveNoMoreThanTheEditAndKeepTheirConstraints) {
  const Drawing start = AllConstructions();
  std::set<ConstructionCode> codes;
  for (const EntityHandle edited : start.AllEntities()) {
    // The code is recorded before constructed entities are skipped, because the count at the end
    // covers them too.
    codes.insert(start[edited].code);
    if (start[edited].code != kFree) continue;
    // An amount of zero is an edit that changes nothing. It must still recompute to the same
    // place, which exposes a rule that jumps to another of its solutions.
    for (const double amount : {0.0, 1e-3}) {
      for (const Entity& nudge : Nudges(start[edited], amount)) {
        Drawing drawing = start;
        ASSERT_EQ(ApplyEntityEdit(drawing, edited, nudge), EditResult::kApplied);
        EXPECT_TRUE(LinksAreValid(drawing));
        for (const EntityHandle handle : start.AllEntities()) {
          const int code = static_cast<int>(start[handle].code);
          EXPECT_LE(Movement(start[handle], drawing[handle]), 100 * amount + 1e-9) << "code " << code;
          EXPECT_LE(Violation(drawing, drawing[handle]), 1e-9) << "code " << code;
        }
      }
    }
  }
  EXPECT_EQ(codes.size(), 28u) << "all but the free horizontal and vertical line";
}

TEST(Recompute, RidersGoWithAShiftedAndATurnedLine) {
  Drawing drawing;
  const EntityHandle line = AddLine(drawing, {0, 0}, {10, 0});
  const EntityHandle parallel = BuildParallelToLine(drawing, {{0, 5}, {10, 5}}, line);
  const EntityHandle behind = BuildPerpendicularToLine(drawing, {{-10, 5}, {-10, 0}}, line);
  const EntityHandle on_pivot = BuildCircleTangentToLine(drawing, kFinite, {0, -4}, line);
  const EntityHandle point = BuildPointOnLine(drawing, {5, 0}, line);

  Drawing turned = drawing;
  Reshape(turned, line, Line2D{{0, 0}, {8, 6}});
  // The old and the new line cross at the origin, and the riders turn rigidly about it with cosine
  // 0.8 and sine 0.6. The foot (0,5) goes to (-3,4), (-10,0) to (-8,-6), and the centre (0,-2) to
  // (1.2,-1.6).
  EXPECT_THAT(FootOnLine(ShapeOf<Line2D>(turned, parallel), {}), IsAt(-3, 4));
  EXPECT_THAT(FootOnLine(ShapeOf<Line2D>(turned, behind), {}), IsAt(-8, -6));
  EXPECT_THAT(ShapeOf<Circle2D>(turned, on_pivot).centre, IsAt(1.2, -1.6));
  // A point on the line does not turn with it but drops to its foot on the new line: 5 * 0.8 = 4
  // along, which is (3.2, 2.4).
  EXPECT_THAT(ShapeOf<Point2D>(turned, point), IsAt(3.2, 2.4));

  Drawing upright = drawing;
  Reshape(upright, line, Line2D{{0, 0}, {0, 10}});
  EXPECT_EQ(ShapeOf<Line2D>(upright, parallel), (Line2D{{-5, 0}, {-5, 10}}));

  // The line is given backwards and also slides along itself. Neither counts: as an infinite line
  // it only rose by 3, and so does the parallel, with its own points and direction.
  Reshape(drawing, line, Line2D{{7, 3}, {-20, 3}});
  EXPECT_EQ(ShapeOf<Line2D>(drawing, parallel), (Line2D{{0, 8}, {10, 8}}));
}

TEST(Recompute, RoundingInAShiftIsNoTurn) {
  Drawing drawing;
  const EntityHandle line = AddLine(drawing, {0, 0}, {30, 10});
  const EntityHandle parallel = BuildParallelToLine(drawing, {{0, 20}, {30, 30}}, line);
  const EntityHandle outer = BuildParallelToLine(drawing, {{0, 45}, {30, 55}}, parallel);
  const EntityHandle between = BuildCircleTangentToTwoLines(drawing, kFinite, {0, 10}, line, parallel);
  Reshape(drawing, line, Line2D{{0, 3}, {30, 13}});
  // Only the part of the shift (0,3) across the line counts: along the normal (-1,3) that is
  // (-0.9, 2.7). It passes from the line to the parallel and on to this one, and a direction
  // changed by rounding must not be taken for a turn on the way.
  EXPECT_THAT(ShapeOf<Line2D>(drawing, outer).p1, IsAt(-0.9, 47.7));
  EXPECT_THAT(ShapeOf<Circle2D>(drawing, between).centre, IsAt(-0.9, 12.7));
}

TEST(Recompute, RidersOfATangentGoWithItsCircle) {
  Drawing drawing;
  const EntityHandle circle = drawing.Add(NewCircleEntity({{0, 0}, 5}));
  const EntityHandle tangent = BuildLineTangentToCircle(drawing, {20, -5}, circle);
  const EntityHandle rider = BuildCircleTangentToLine(drawing, kFinite, {8, -9}, tangent);
  Reshape(drawing, circle, Circle2D{{100, 50}, 5});
  // The rider's centre was (8,-7), and it takes the whole shift (100,50) of the circle. Seen from
  // the tangent alone only the 50 across it would count, and the rider would stay at x = 8.
  EXPECT_THAT(ShapeOf<Circle2D>(drawing, rider).centre, IsAt(108, 43));
}

TEST(Recompute, APointKeepsItsCrossingOfALineAndACircle) {
  Drawing drawing;
  const EntityHandle circle = drawing.Add(NewCircleEntity({{0, 0}, 10}));
  const EntityHandle point =
      BuildPointAtLineCircleCrossing(drawing, {-5, 9}, BuildHorizontalAuxLine(drawing, {0, 8}), circle);
  // The shape is unchanged, so the recomputed point must again choose (-6,8) and not the other
  // crossing at (6,8).
  Reshape(drawing, circle, Circle2D{{0, 0}, 10});
  EXPECT_THAT(ShapeOf<Point2D>(drawing, point), IsAt(-6, 8));
}

TEST(Recompute, ACircleBetweenParallelsFollowsTheGap) {
  Drawing drawing;
  const EntityHandle top = BuildHorizontalAuxLine(drawing, {0, 4});
  const EntityHandle circle =
      BuildCircleTangentToTwoLines(drawing, kFinite, {3, 1}, BuildHorizontalAuxLine(drawing, {}), top);
  Reshape(drawing, top, Line2D{{0, 8}, {10, 8}});
  // While the lines are parallel the gap of 8 dictates the radius, and the centre only moves
  // across them.
  EXPECT_EQ(ShapeOf<Circle2D>(drawing, circle), (Circle2D{{3, 4}, 4}));
  Reshape(drawing, top, Line2D{{-13, 0}, {-13, 10}});
  // The lines now cross and no gap sets the size, so the radius of 4 is kept: 4 above y = 0 and 4
  // to the right of x = -13.
  EXPECT_THAT(ShapeOf<Circle2D>(drawing, circle).centre, IsAt(-9, 4));
}

// Far from the origin the points of a short line carry rounding that is large beside its length: a
// parallel built from it, or a free line drawn beside it, is parallel only to within that rounding.
TEST(Recompute, FarFromTheOriginASmallShiftCarriesEveryRiderNoFurtherThanItself) {
  // The seed is fixed so that a failing trial can be run again. The standard leaves the algorithm
  // of the distribution open, so the numbers may differ between standard libraries.
  std::mt19937_64 random(20261229);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  const auto scaled = [&](double low, double high) {
    // Uniform in the logarithm, so that each power of ten between the limits comes up equally
    // often; a plain uniform draw would hardly ever give small values.
    return std::exp(uniform(std::log(low), std::log(high)));
  };
  // How far an entity moved: a circle by its centre and radius, a line by its old points' distance to it.
  const auto moved = [](const Entity& before, const Entity& after) {
    if (const auto circle = GetEntityCircle(before)) {
      const Circle2D now = *GetEntityCircle(after);
      return Distance(circle->centre, now.centre) + std::abs(circle->radius - now.radius);
    }
    if (const auto* point = before.As<Point2D>()) return Distance(*point, *after.As<Point2D>());
    // Probes near the origin would not do here. At 1e7 neighbouring doubles are about 2e-9 apart,
    // which can turn a line of length 0.5 by 4e-9, and its foot near the origin would wander by
    // some 0.04 though the line hardly moved.
    const Line2D& old = *before.As<Line2D>();
    const Line2D& now = *after.As<Line2D>();
    return std::max(DistanceToLine(now, old.p1), DistanceToLine(now, old.p2));
  };
  int worst_trial = -1;
  int trials_beyond = 0;
  double worst_excess = 0;
  for (int trial = 0; trial < 100000; ++trial) {
    // Each fourth trial runs along an axis: trials 0, 4, 8 and 12 take 0°, 90°, 180° and 270°,
    // then it repeats.
    const double angle = trial % 4 == 0 ? kPi / 2 * (trial / 4 % 4) : uniform(0, 2 * kPi);
    const Point2D along{std::cos(angle), std::sin(angle)};
    const Point2D across = UnitNormal(along);
    const Point2D far = Point2D{uniform(-1, 1), uniform(-1, 1)} * scaled(1e3, 1e7);
    const Line2D base{far, far + along * scaled(0.5, 100)};
    const double gap = scaled(0.5, 50);

    Drawing drawing;
    const EntityHandle line = AddLine(drawing, base.p1, base.p2);
    const Point2D beside = base.p1 + across * gap;
    const EntityHandle parallel = BuildParallelToLine(drawing, {beside, beside + (base.p2 - base.p1)}, line);
    // This line has no link to the first. It is parallel by its coordinates alone, so the circle
    // between the two must cope with a shift of one parent while the other rests.
    const EntityHandle free = AddLine(drawing, base.p1 - across * gap, base.p2 - across * gap);
    const Point2D inside = Midpoint(base.p1, base.p2);
    BuildCircleTangentToTwoLines(drawing, kFinite, inside + across * (gap / 3), line, parallel);
    BuildCircleTangentToTwoLines(drawing, kFinite, inside - across * (gap / 3), line, free);
    BuildCircleTangentToLine(drawing, kFinite, inside + across * gap, line);
    const EntityHandle square = BuildPerpendicularToLine(drawing, {inside + across * gap, inside}, line);
    // The point depends on the line both directly and through the perpendicular, so its parents
    // must be recomputed before it.
    BuildPointAtLinesCrossing(drawing, inside, line, square);
    const Drawing start = drawing;

    const Point2D shift = Point2D{uniform(-1, 1), uniform(-1, 1)} * scaled(1e-6, 1);
    ASSERT_EQ(Reshape(drawing, line, Line2D{base.p1 + shift, base.p2 + shift}), EditResult::kApplied)
        << "trial " << trial;
    // What rounding of the coordinates themselves may add.
    const double reach = Length(shift) + 1e-12 * Length(far) + 1e-12;
    // Starting from zero, this ignores entities that stay within reach. The rounding allowance in
    // `reach` grows with the distance from the origin: at 1e7 it is 1e-5.
    double excess = 0;
    for (const EntityHandle entity : start.AllEntities())
      excess = std::max(excess, moved(start[entity], drawing[entity]) - reach);
    // Trials are counted, not entities, and judged once after the loop, so a fault shows up as one
    // message with its worst case and not as thousands.
    trials_beyond += excess > 0;
    if (excess > worst_excess) {
      worst_excess = excess;
      worst_trial = trial;
    }
  }
  EXPECT_EQ(trials_beyond, 0) << "worst in trial " << worst_trial << ": an entity moved " << worst_excess
                              << " mm further than the shift";
}

TEST(EditTransaction, ARefusedEditLeavesTheDrawingAsItWas) {
  const Drawing start = AllConstructions();
  // A handle found in `start` is valid in its copy too, so the entity is looked up in one and
  // edited in the other. Both the result and the untouched copy are required.
  const auto refused = [&](Point2D near, auto shape, auto find, const HandleList& list) {
    Drawing drawing = start;
    return Reshape(drawing, find(start, list, near, {}).entity, shape) == EditResult::kNoSolution &&
           drawing == start;
  };
  const HandleList& main = start.MainEntityList();
  // The point moves to 89 from its partner at (1,2), while the circles and arcs through the two
  // keep their size.
  EXPECT_TRUE(refused({7, 3}, Point2D{90, 3}, FindNearestPointEntity, main)) << "a chord beyond the diameter";
  // (13,4) continues the step of (6,1) from (1,2) to (7,3), so no circle passes through the three.
  EXPECT_TRUE(refused({4, 11}, Point2D{13, 4}, FindNearestPointEntity, main)) << "collinear points";
  // (21,14) is on the smaller circle. Moved to x = 90 it is some 87 from the other centre, more
  // than the radii of 10 and 6 together.
  EXPECT_TRUE(refused({21, 14}, Circle2D{{90, 14}, 6}, FindNearestCircleEntity, main)) << "circles apart";
  EXPECT_TRUE(refused({22, -7}, Line2D{{0, 1}, {30, 11}}, FindNearestInfiniteLine, start.AuxEntityList()))
      << "parallel lines";
}

TEST(EditTransaction, DamagedLinksAreRefusedOrLeftAlone) {
  Drawing drawing;
  const EntityHandle point = drawing.Add(NewPointEntity({0, 0}));
  const EntityHandle a = BuildSegmentBetweenNodes(drawing, {{0, 0}, {5, 0}}, {point}, {point});
  const EntityHandle b = BuildSegmentBetweenNodes(drawing, {{5, 0}, {5, 5}}, {a, 1}, {});
  // This closes a loop: `b` hangs on `a` and now `a` on `b`. The edit below has to come to an end
  // and still move the point.
  drawing[a].links[1] = {b, 0};
  EXPECT_EQ(Reshape(drawing, point, Point2D{1, 1}), EditResult::kApplied);
  // A point now stands as the parent of a parallel, which the rule cannot use. The next edit
  // reports it and leaves the point at (1,1), where the previous one put it.
  BuildParallelToLine(drawing, {{0, 0}, {1, 0}}, point);
  EXPECT_EQ(Reshape(drawing, point, Point2D{2, 2}), EditResult::kWrongType);
  EXPECT_EQ(ShapeOf<Point2D>(drawing, point), (Point2D{1, 1}));
}

}  // namespace
}  // namespace kalvo
