// Crossings, tangents, constructed circles, fillets and chamfers.
#include <random>

#include "core/geometry/plane/circle_constructions.h"
#include "core/geometry/plane/corners.h"
#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/intersections.h"
#include "tests/core/geometry/point_matchers.h"

namespace kalvo {
namespace {

using testing::ElementsAre;

// Checks the plane constructions in two ways. The random tests draw shapes far from the origin and
// check a property, such as a crossing lying on both shapes, so they need no expected coordinates.
// The remaining tests use small figures worked by hand to pin what a property can't show: which of
// two solutions comes first, which one a given point picks, and when there is no result.
// Constructions that can fail return an optional, so the tests either unwrap it or expect it to be
// empty.
constexpr double kExact = 1e-9;
constexpr Circle2D kUnitCircle{{0, 0}, 1};
constexpr Line2D kXAxis{{0, 0}, {5, 0}};
constexpr Line2D kYAxis{{0, 0}, {0, 5}};

// Shapes scattered far from the origin, where a careless formula loses its digits.
class RandomShapes : public testing::Test {
 protected:
  static constexpr int kRounds = 500;

  // Braces evaluate left to right, so x is drawn before y and the sequence is repeatable. Points
  // fall in 5000 to 5100 by -3000 to -2900.
  Point2D AnyPoint() { return {5000 + spread_(random_), -3000 + spread_(random_)}; }
  Line2D AnyLine() { return {AnyPoint(), AnyPoint()}; }
  Circle2D AnyCircle() { return {AnyPoint(), 1 + spread_(random_) / 2}; }

 private:
  // The fixed seed, with a new fixture for each test, makes a failing round reproducible. Adding
  // or reordering draws changes the shapes that follow.
  std::mt19937 random_{7};
  std::uniform_real_distribution<double> spread_{0, 100};
};

TEST_F(RandomShapes, CrossingsLieOnBothShapes) {
  for (int round = 0; round < kRounds; ++round) {
    const Line2D line = AnyLine();
    const Line2D other_line = AnyLine();
    const Circle2D a = AnyCircle();
    const Circle2D b = AnyCircle();
    const Point2D x = IntersectLines(line, other_line).value();
    EXPECT_LT(DistanceToLine(line, x) + DistanceToLine(other_line, x), kExact);

    const Crossings chord = IntersectLineCircle(line, a);
    // One crossing is not expected here, because a random line practically never just touches a
    // circle. The touching case has its own test below.
    EXPECT_EQ(chord.count, DistanceToLine(line, a.centre) < a.radius ? 2 : 0);
    for (const Point2D p : chord) EXPECT_LT(DistanceToLine(line, p) + CircleDistance(a, p), kExact);

    const double d = Distance(a.centre, b.centre);
    const Crossings lens = IntersectCircles(a, b);
    // Two circles cross twice when the centre distance lies between the difference and the sum of
    // the radii. With radii 5 and 3 that is between 2 and 8; nearer, one lies inside the other,
    // and farther, they are apart.
    EXPECT_EQ(lens.count, d < a.radius + b.radius && d > std::abs(a.radius - b.radius) ? 2 : 0);
    for (const Point2D p : lens) EXPECT_LT(CircleDistance(a, p) + CircleDistance(b, p), kExact);
  }
}

TEST_F(RandomShapes, TangentsTouch) {
  const auto expect_touches = [](const Line2D& line, const Circle2D& circle) {
    EXPECT_NEAR(DistanceToLine(line, circle.centre), circle.radius, kExact);
  };
  for (int round = 0; round < kRounds; ++round) {
    const Circle2D a = AnyCircle();
    const Circle2D b = AnyCircle();
    const Point2D p = AnyPoint();
    // A point inside the circle has no tangent, so such rounds are skipped.
    if (const auto points = TangentPointsFromPoint(a, p)) {
      for (const Point2D touch : *points) expect_touches({p, touch}, a);
    }
    if (const auto tangent = CommonTangentPoints(a, b, p)) {
      expect_touches(*tangent, a);
      expect_touches(*tangent, b);
      const Point2D axis = b.centre - a.centre;
      // The product is positive only if both cross products have the same sign, so the tangent
      // must touch on the side of the centre line where p lies.
      EXPECT_GT(Cross2(axis, p - a.centre) * Cross2(axis, tangent->p1 - a.centre), 0);
    }
    const Line2D first = AnyLine();
    const Line2D second = AnyLine();
    const Circle2D between = CircleTangentToTwoLines(first, second, p).value();
    expect_touches(first, between);
    expect_touches(second, between);
  }
}

// ElementsAre makes the order part of the contract. The two points of a pair here differ in one
// coordinate: the larger comes first, except for TangentPointsFromPoint, where the smaller does.
// For radius 15 and distance 25 the tangent points lie 15 * 15 / 25 = 9 along the axis and 12 to
// either side.
TEST(Crossings, ComeInAFixedOrder) {
  EXPECT_THAT(IntersectLineCircle(kXAxis, kUnitCircle).points, ElementsAre(IsAt(1, 0), IsAt(-1, 0)));
  EXPECT_THAT(IntersectLineCircle(kYAxis, kUnitCircle).points, ElementsAre(IsAt(0, 1), IsAt(0, -1)));
  EXPECT_THAT(IntersectCircles({{0, 0}, 5}, {{6, 0}, 5}).points, ElementsAre(IsAt(3, 4), IsAt(3, -4)));
  EXPECT_THAT(IntersectCircles({{0, 0}, 5}, {{0, -6}, 5}).points, ElementsAre(IsAt(4, -3), IsAt(-4, -3)));
  EXPECT_THAT(*TangentPointsFromPoint({{0, 0}, 15}, {25, 0}), ElementsAre(IsAt(9, -12), IsAt(9, 12)));
  EXPECT_THAT(*TangentPointsFromPoint({{0, 0}, 15}, {0, 25}), ElementsAre(IsAt(-12, 9), IsAt(12, 9)));
  EXPECT_THAT(*CirclesThroughTwoPoints({6, 0}, {0, 0}, 5), ElementsAre(IsAt(3, 4), IsAt(3, -4)));
  EXPECT_THAT(*CirclesThroughTwoPoints({0, 0}, {0, 6}, 5), ElementsAre(IsAt(4, 3), IsAt(-4, 3)));
}

TEST(Crossings, ANearMissTouches) {
  const auto at_height = [](double y) { return IntersectLineCircle({{0, y}, {1, y}}, kUnitCircle).count; };
  // The line misses the circle by 1e-9, which still counts as a single touch, while a miss of 1e-5
  // counts as none. The tolerance must stay between the two.
  EXPECT_EQ(at_height(1 + 1e-9), 1);
  EXPECT_EQ(at_height(1 + 1e-5), 0);
  EXPECT_EQ(IntersectCircles(kUnitCircle, {{2 + 1e-9, 0}, 1}).count, 1);
}

TEST(Crossings, ScanLinesMeetSegmentsAndArcsExactlyAtTheirEnds) {
  // Compared with == because the stored end itself is wanted; interpolating from the other end
  // could be off in the last digit.
  EXPECT_EQ(IntersectHorizontalSegment(0.3, {{0.1, 0.7}, {0.9, 0.3}})->point, (Point2D{0.9, 0.3}));
  EXPECT_TRUE(IntersectVerticalSegment(0, kYAxis)->along);
  EXPECT_FALSE(IntersectHorizontalSegment(6, kYAxis));
  // The second segment has no height, so a crossing whose y is off by one rounding error would
  // seem to lie outside it.
  EXPECT_TRUE(IntersectLineSegment({{0.3, -1}, {0.7, 3}}, {{0, 0.1}, {5, 0.1}}));

  const Point2D start{0.8, 0.6};
  const Point2D end{-0.6, -0.8};
  // The arc runs counter-clockwise from about 37 to 233 degrees. Height 0 therefore meets it only
  // at 180 degrees, while x = -0.8 meets it twice, at about 143 and 217.
  const Arc2D arc = ArcOfCircle(kUnitCircle, start, end);
  const Crossings at_start = IntersectHorizontalArc(0.6, arc, start, end);
  EXPECT_THAT(at_start.points, ElementsAre(start, IsAt(-0.8, 0.6)));
  const Crossings below = IntersectHorizontalArc(0, arc, start, end);
  EXPECT_EQ(below.count, 1);
  EXPECT_THAT(below.First(), IsAt(-1, 0));
  EXPECT_EQ(IntersectVerticalArc(-0.8, arc).count, 2);
}

TEST(LineSideDirections, PointsAlongTheSideOfTheAngleThatHoldsThePoint) {
  const Line2D slanted{{10, 10}, {0, 0}};
  // The lines cross at the origin and make four angles. (3, 1) lies between the positive x axis
  // and the diagonal, giving +1; (1, 3) lies between the diagonal and the negative x axis, giving
  // -1. The other two points test the opposite angles.
  for (const auto& [p, x] : {std::pair{Point2D{3, 1}, 1.0}, {{1, 3}, -1}, {{-1, -3}, 1}, {{-30, -20}, -1}}) {
    EXPECT_THAT(*LineSideDirections(kXAxis, slanted, p), IsAt(x, 0)) << p.x << ' ' << p.y;
  }
}

TEST(Circles, KnownConstructions) {
  EXPECT_THAT(CircleThrough3Points({1, 2}, {7, 3}, {4, 11})->centre, IsAt(115.0 / 34, 211.0 / 34));
  EXPECT_EQ(CircleThrough3Points({0, 0}, {10, 10}, {20, 0}), (Circle2D{{10, 0}, 10}));
  // The centre is the foot of the given point on the bisector: (3, 1) drops to (2, 2).
  EXPECT_THAT(CircleTangentToTwoLines(kXAxis, kYAxis, {3, 1})->centre, IsAt(2, 2));
  // Parallel lines have no bisector through a crossing. The radius is half the gap of 4, and the
  // point only sets the position along the lines.
  EXPECT_EQ(CircleTangentToTwoLines(kXAxis, {{0, 4}, {1, 4}}, {7, 9}), (Circle2D{{7, 2}, 2}));
  EXPECT_EQ(CircleOnDiameterToCircle(kUnitCircle, {5, 0}), (Circle2D{{3, 0}, 2}));
  // The centres are 2 apart and the radii differ by 2, so the circles touch from inside at (3, 0)
  // and both tangent points fall together there.
  EXPECT_EQ(CommonTangentPoints({{0, 0}, 3}, {{2, 0}, 1}, {0, 9}), (Line2D{{3, 0}, {3, 0}}));
}

TEST(Circles, ImpossibleConstructionsGiveNothing) {
  EXPECT_FALSE(CircleThrough3Points({0, 0}, {1, 1}, {2, 2}));
  // Points 2 apart need a radius of at least 1.
  EXPECT_FALSE(CirclesThroughTwoPoints({0, 0}, {2, 0}, 0.5));
  EXPECT_FALSE(TangentPointsFromPoint(kUnitCircle, {0.5, 0}));
  EXPECT_FALSE(CommonTangentPoints({{0, 0}, 5}, {{1, 0}, 1}, {9, 9}));
  // The point is the crossing itself, so it selects none of the four angles.
  EXPECT_FALSE(CircleTangentToTwoLines(kXAxis, kYAxis, {0, 0}));
  EXPECT_FALSE(IntersectLines(kXAxis, {{0, 9}, {2, 9}}));
}

TEST(FilletArc, TouchesBothRays) {
  const Line2D flat{{0, 0}, {50, 0}};
  const Line2D slanted{PointAtAngle({{0, 0}, 50}, DegToRad(60)), {0, 0}};
  const Fillet fillet = FilletArc(flat, slanted, 5, {9, 9}).value();
  // The touch points lie 5 / tan(30 degrees) = 8.660254 from the corner, and the arc sweeps 180 -
  // 60 = 120 degrees. Arcs run counter-clockwise, so this one starts on the slanted line whichever
  // argument that is.
  EXPECT_THAT(fillet.arc.centre, IsAt(8.660254, 5, 1e-6));
  EXPECT_NEAR(fillet.arc.Sweep(), DegToRad(120), kExact);
  EXPECT_FALSE(fillet.starts_on_first);
  EXPECT_THAT(fillet.arc.StartPoint(), IsWithin(kExact, fillet.on_second));
  EXPECT_THAT(fillet.arc.EndPoint(), IsWithin(kExact, fillet.on_first));
  EXPECT_TRUE(FilletArc(slanted, flat, 5, {9, 9})->starts_on_first);
  // At a right angle the touch point is one radius from the corner, here exactly at the far ends
  // of both segments, and that already gives no fillet.
  EXPECT_FALSE(FilletArc(kXAxis, kYAxis, 5, {1, 1}));
}

TEST(FilletArc, ThePointChoosesOnlyAlongASegmentThatPassesTheCrossing) {
  const Line2D across{{-5, 0}, {5, 0}};
  EXPECT_THAT(FilletArc(across, {{0, -5}, {0, 5}}, 1, {-2, -3})->arc.centre, IsAt(-1, -1));
  // The second segment starts above the crossing and can only be followed upwards, so the point
  // decides the side of the first one alone.
  EXPECT_THAT(FilletArc(across, {{0, 2}, {0, 5}}, 1, {-2, -3})->arc.centre, IsAt(-1, 1));
  EXPECT_THAT(FilletArc(kXAxis, kYAxis, 1, {-2, -3})->arc.centre, IsAt(1, 1));
}

TEST(ChamferCutPoints, CutsOnlyInsideBothSegments) {
  const double angle = std::atan(2.0);
  // The length is measured on the second segment and the angle at the first: 4 / tan(angle) = 4 /
  // 2 = 2 along the first.
  const ChamferCut cut = ChamferCutPoints(kYAxis, kXAxis, angle, 4).value();
  EXPECT_THAT(cut.on_first, IsAt(0, 2));
  EXPECT_THAT(cut.on_second, IsAt(4, 0));
  EXPECT_FALSE(ChamferCutPoints(kXAxis, kYAxis, kPi / 4, 10));
  // At 10 degrees the cut on the first segment would be 2 / tan(10 degrees), about 11.3, beyond
  // its length of 5.
  EXPECT_FALSE(ChamferCutPoints(kXAxis, kYAxis, DegToRad(10), 2));
  EXPECT_FALSE(ChamferCutPoints(kXAxis, kYAxis, DegToRad(120), 2));
  // Both cuts would fall within the segments, but the second one does not reach the corner.
  EXPECT_FALSE(ChamferCutPoints(kXAxis, {{0, 1}, {0, 5}}, kPi / 4, 2));
}

}  // namespace
}  // namespace kalvo
