// The builders, the fillet and the chamfer.
#include "core/geometry/contour/contour_search.h"
#include "core/geometry/entity/corners.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

using enum ConstructionCode;

TEST(Builders, CircleThroughThreePoints) {
  Drawing drawing;
  const auto centre = [&](const std::array<Point2D, 3>& through) {
    return ShapeOf<Circle2D>(drawing, BuildCircleThrough3Points(drawing, kFinite, through, {})).centre;
  };
  // (1,2) and (7,3) are equally far where 12x + 2y = 53, (1,2) and (4,11) where 6x + 18y = 132;
  // both hold at (115/34, 211/34).
  EXPECT_THAT(centre({{{1, 2}, {7, 3}, {4, 11}}}), IsAt(115.0 / 34, 211.0 / 34));
  EXPECT_THAT(centre({{{0, 0}, {10, 10}, {20, 0}}}), IsAt(10, 0));
}

TEST(Builders, ALoneNodeBecomesTheFirstEndAndTiesTakeTheSecondCrossing) {
  Drawing drawing;
  const Link node{drawing.Add(NewPointEntity({5, 5}))};
  // The node is handed over for the second point, (5,5), yet the line starts there: with a single
  // node the ends are exchanged, so the one link describes p1.
  EXPECT_EQ(drawing[BuildLineThroughPoints(drawing, {{0, 0}, {5, 5}}, {}, node)],
            (Entity{Line2D{{5, 5}, {0, 0}}, kAuxiliary, kLineThroughNode, {node}}));
  const EntityHandle left = drawing.Add(NewCircleEntity({{0, 0}, 5}));
  const EntityHandle right = drawing.Add(NewCircleEntity({{8, 0}, 5}));
  // The circles cross at (4,3) and (4,-3), and (4,0) is 3 from both, so the order of the two
  // solutions decides.
  EXPECT_THAT(ShapeOf<Point2D>(drawing, BuildPointAtCirclesCrossing(drawing, {4, 0}, left, right)),
              IsAt(4, -3));
}

TEST(Builders, DegenerateInputMakesNothing) {
  Drawing drawing;
  const EntityHandle line = BuildHorizontalAuxLine(drawing, {0, 20});
  const EntityHandle circle = drawing.Add(NewCircleEntity({{0, 0}, 5}));
  // The centres are 1 apart and the radii differ by 4, so this circle lies wholly inside the
  // other: they neither cross nor have a common tangent.
  const EntityHandle inner = drawing.Add(NewCircleEntity({{1, 0}, 1}));
  const Drawing before = drawing;
  const Line2D dot{{1, 1}, {1, 1}};
  // The points sit where a construction collapses. (7,20) is on the line and (3,4) on the circle
  // of radius 5, so a touching circle would have no size; (0,0) is that circle's centre, which
  // gives no direction to a point on it; the line y = 20 passes the circle at a distance. One call
  // gets a circle where a line is due.
  for (const EntityHandle made : {
           BuildSegmentBetweenNodes(drawing, dot, {}, {}),
           BuildArcEndsCentre(drawing, dot, {5, 5}, {}, {}),
           BuildCircleByDiameter(drawing, kFinite, dot, {}),
           BuildCircleThrough3Points(drawing, kFinite, {{{0, 0}, {1, 1}, {2, 2}}}, {}),
           BuildCircleTangentToLine(drawing, kFinite, {7, 20}, line),
           BuildCircleTangentToLine(drawing, kFinite, {7, 7}, circle),
           BuildCircleTangentToCircle(drawing, kFinite, {3, 4}, circle),
           BuildLineTangentToCircle(drawing, {3, 4}, circle),
           BuildLineTangentToTwoCircles(drawing, kAuxiliary, {9, 9}, circle, inner),
           BuildPointOnCircle(drawing, {0, 0}, circle),
           BuildPointAtLineCircleCrossing(drawing, {}, line, circle),
           BuildPointAtCirclesCrossing(drawing, {}, circle, inner),
       }) {
    EXPECT_FALSE(made);
  }
  // An empty handle is not enough: a builder must find out that it has no solution before it adds
  // or links.
  EXPECT_EQ(drawing, before);
}

// Lengths beyond some 1e154 mm overflow to infinity, and a nearly straight triple of far points has its
// circle beyond every number: neither becomes an entity, made or followed.
TEST(Builders, WhatOverflowsMakesNothing) {
  Drawing drawing;
  const Point2D far{1e200, 0}, near{-1e200, 0};
  const EntityHandle point = drawing.Add(NewPointEntity(far));
  const EntityHandle other = drawing.Add(NewPointEntity({0, 0}));
  // The circle is built from the coordinates passed in, (1,0) and (0,0), although its first node
  // stands at 1e200. It therefore starts finite, and the overflow appears only when an edit makes
  // it follow its nodes.
  const EntityHandle on_two = BuildCircleOnTwoPoints(drawing, kFinite, {{1, 0}, {0, 0}}, point, other);
  const Drawing before = drawing;
  for (const EntityHandle made : {
           // The points are 2e200 apart, whose square exceeds the largest double, about 1.8e308.
           // For the flat triple the centre would lie near y = -1e200 / 2e-200 = -5e399.
           BuildCircleCentreRadius(drawing, kFinite, far, near, {}),
           BuildCircleByDiameter(drawing, kAuxiliary, {far, near}, {}),
           BuildCircleOnTwoPoints(drawing, kFinite, {far, near}, {}, {}),
           BuildCircleThrough3Points(drawing, kFinite, {{{-1e100, 0}, {0, 1e-200}, {1e100, 0}}}, {}),
           BuildArcEndsCentre(drawing, {far, near}, {0, 1}, {}, {}),
       }) {
    EXPECT_FALSE(made);
  }
  EXPECT_EQ(drawing, before);

  Entity moved = CloneEntity(drawing[other]);
  moved.shape = near;
  // The point itself could move, but the circle that hangs on it could not follow, so the whole
  // edit is refused.
  EXPECT_EQ(ApplyEntityEdit(drawing, other, moved), EditResult::kNoSolution);
  EXPECT_EQ(drawing, before);
  EXPECT_TRUE(HasFiniteShape(drawing[on_two]));
}

TEST(Corners, AFilletAtSixtyDegreesClosesItsContour) {
  Drawing drawing;
  // The tip is at (20, 34.64), which makes the triangle equilateral with sides of 40.
  const Point2D tip = Point2D{1, std::sqrt(3.0)} * 20;
  const EntityHandle a = BuildSegmentBetweenNodes(drawing, {{0, 0}, {40, 0}}, {}, {});
  const EntityHandle b = BuildSegmentBetweenNodes(drawing, {{0, 0}, tip}, {a, 0}, {});
  BuildSegmentBetweenNodes(drawing, {{40, 0}, tip}, {a, 1}, {b, 1});
  const EntityHandle arc = FilletSegments(drawing, a, b, 5, {3, 1});
  // The centre is 5 / sin 30° = 10 from the corner along the bisector, at (8.66, 5), and the arc
  // turns through 180° - 60° = 120°. The contour then has three segments and the arc.
  EXPECT_THAT(ShapeOf<ArcShape>(drawing, arc).arc.centre, IsAt(8.660254, 5, 1e-6));
  EXPECT_NEAR(ShapeOf<ArcShape>(drawing, arc).arc.Sweep(), 2 * kPi / 3, 1e-9);
  EXPECT_EQ(BuildContourFrom(drawing, arc).value().size(), 4u);
}

TEST(Corners, EveryCornerOfALinkedRectangleCanBeWorkedInAnyOrder) {
  std::array<int, 4> order{0, 1, 2, 3};
  do {
    Drawing drawing;
    const HandleList sides = AddRectangle(drawing, {0, 0}, {60, 40});
    for (const int corner : order) {
      const EntityHandle a = sides[corner], b = sides[(corner + 1) % 4];
      // The corner worked second gets the chamfer, with its sides in reverse order, so over the 24
      // orders each corner is chamfered six times, between different neighbours. The handles in
      // `sides` must outlive the trimming, since later corners use them again.
      ASSERT_TRUE(corner == order[1] ? ChamferSegments(drawing, b, a, kPi / 4, 10)
                                     : FilletSegments(drawing, a, b, 5, {30, 20}));
      ASSERT_TRUE(LinksAreValid(drawing));
    }
    EXPECT_EQ(BuildContourFrom(drawing, sides[0]).value().size(), 8u);
  } while (std::ranges::next_permutation(order).found);
}

TEST(Corners, ATrimmedEndLetsGoOfItsPoint) {
  Drawing drawing;
  const Link corner{drawing.Add(NewPointEntity({0, 0}))};
  const Link far{drawing.Add(NewPointEntity({10, 0}))};
  const EntityHandle a = BuildSegmentBetweenNodes(drawing, {{0, 0}, {10, 0}}, corner, far);
  const EntityHandle b = BuildSegmentBetweenNodes(drawing, {{0, 0}, {0, 10}}, corner, {});
  ASSERT_TRUE(FilletSegments(drawing, a, b, 2, {1, 1}));
  Reshape(drawing, far.entity, Point2D{12, 0});
  // Once the trimmed end has let go of the corner, `far` is the only node left and its end becomes
  // p1. The trimmed end, 2 from the old corner, is p2 and stays when `far` moves.
  EXPECT_THAT(ShapeOf<Line2D>(drawing, a).p1, IsAt(12, 0));
  EXPECT_THAT(ShapeOf<Line2D>(drawing, a).p2, IsAt(2, 0));
}

TEST(Corners, AFailureChangesNothing) {
  Drawing drawing;
  const HandleList sides = AddRectangle(drawing, {0, 0}, {20, 5});
  // This half circle cannot span the distance to the trimmed end of the second side.
  BuildArcEndsCentre(drawing, {{20, 0}, {20, -2}}, {20, -1}, {sides[1], 0},
                     {drawing.Add(NewPointEntity({20, -2}))});
  const Drawing before = drawing;
  // The fillet would trim the second side to start at (20,2), 4 away from the arc's other end at
  // (20,-2), while a circle of radius 1 spans at most 2. The failure comes from a dependant, after
  // the corner itself has been solved.
  EXPECT_FALSE(FilletSegments(drawing, sides[0], sides[1], 2, {10, 2}));
  // At a right angle a fillet takes its radius off each side, and 8 is more than the 5 of the
  // short side.
  EXPECT_FALSE(FilletSegments(drawing, sides[1], sides[2], 8, {10, 2})) << "too large";
  EXPECT_FALSE(FilletSegments(drawing, sides[0], sides[2], 1, {10, 2})) << "parallel";
  EXPECT_FALSE(ChamferSegments(drawing, sides[1], sides[2], kPi / 4, 10)) << "beyond the short side";
  EXPECT_EQ(drawing, before);
}

}  // namespace
}  // namespace kalvo
