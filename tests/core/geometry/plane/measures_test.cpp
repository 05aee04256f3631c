// Angles, decimal rounding, boxes, and nearest and farthest points.
#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/scalars.h"
#include "tests/core/geometry/point_matchers.h"

namespace kalvo {
namespace {

// Checks the scalar helpers and the nearest and farthest point functions, mostly at the values
// where rounding or a special case decides the result. Expected values come from figures such as
// the 3-4-5 triangle. Where == is used, the result must be exact, often a stored end point;
// elsewhere a tolerance allows for rounding. The quarter circle from (1, 0) to (0, 1) is shared by
// the arc tests.
constexpr Arc2D kQuarter{{0, 0}, 1, 0, kPi / 2};

TEST(Angles, LimitsBelongOnlyToARangeThatDoesNotPassZero) {
  EXPECT_TRUE(AngleInArcRange(kPi / 2, 3 * kPi / 2, kPi / 2));
  // This range passes zero, so its own start is not in it, unlike the range above. Angles are
  // brought into one turn first, so 4 pi below counts as 0.
  EXPECT_FALSE(AngleInArcRange(3 * kPi / 2, kPi / 2, 3 * kPi / 2));
  EXPECT_TRUE(AngleInArcRange(-kPi / 2, kPi / 2, 4 * kPi));
  // Adding a full turn to -1e-17 rounds to exactly two pi, which must not be returned.
  EXPECT_LT(AngleOf({1, -1e-17}), kTwoPi);
}

TEST(Angles, ParallelVectorsAndFlatTrianglesSurviveRounding) {
  for (int i = 1; i < 200; ++i) {
    const Point2D v{0.1 * i, 0.7};
    // Near 0 and pi a cosine is so flat that an error in its last digit shifts the angle by about
    // 1e-8, hence the loose tolerance.
    EXPECT_NEAR(AngleBetween(v, 3 * v), 0, 1e-7);
    EXPECT_NEAR(AngleBetween(v, -v), kPi, 1e-7);
    EXPECT_NEAR(TriangleAngles({0, 0}, v, 3 * v)[1], kPi, 1e-6);
  }
  const auto angles = TriangleAngles({0, 0}, {4, 0}, {0, 3});
  EXPECT_NEAR(angles[0], kPi / 2, 1e-12);
  EXPECT_NEAR(angles[1], std::atan(0.75), 1e-12);
}

TEST(Decimals, StepsRoundUpToATwentiethOfTheirDecade) {
  for (const auto& [x, step] :
       {std::pair{3.7, 4.0}, {0.123, 0.15}, {12, 15}, {1, 1}, {0.05, 0.05}, {0.051, 0.055}}) {
    EXPECT_DOUBLE_EQ(RoundUpNiceStep(x), step) << x;
  }
  EXPECT_EQ(DecimalExponent(0.099).exponent, -1);
  EXPECT_EQ(RoundUpNiceStep(0), 0);
}

TEST(Decimals, PlacesAreThoseNeededToWriteTheNumber) {
  for (const auto& [x, places] :
       {std::pair{20.0, 0}, {0.0, 0}, {0.1, 1}, {-2.5, 1}, {0.15, 2}, {0.001, 3}, {0.005, 3}, {1.5e-6, 7}}) {
    EXPECT_EQ(CountDecimalPlaces(x), places) << x;
  }
}

TEST(ArcBounds, TakesInTheExtremesThatTheArcPasses) {
  // The arc passes 0 and 90 degrees, so right and top come from the circle; left and bottom come
  // from the end points.
  const Box2D box = ArcBounds({{1, 2}, 2, DegToRad(300), DegToRad(120)});
  EXPECT_THAT((Point2D{box.left, box.bottom}), IsAt(0, 2 - std::sqrt(3.0)));
  EXPECT_THAT((Point2D{box.right, box.top}), IsAt(3, 4));
}

TEST(FootOnLine, StaysAccurateOnANearlyHorizontalLine) {
  EXPECT_THAT(FootOnLine({{0, 100}, {1000, 100 + 1e-13}}, {370, 130}), IsAt(370, 100));
  EXPECT_THAT(FootOnLine({{0, 0}, {4, 2}}, {0, 5}), IsAt(2, 1));
  EXPECT_EQ(FootOnLine({{0.1, 0}, {0.1, 3}}, {7, 0.3}), (Point2D{0.1, 0.3}));
  EXPECT_EQ(FootOnLine({{1, 1}, {1, 1}}, {7, 3}), (Point2D{1, 1}));
  EXPECT_THAT(ReflectPoint({0, 5}, {{0, 0}, {4, 2}}), IsAt(4, -3));
}

TEST(Distances, SegmentsAndArcsEndWhereLinesAndCirclesGoOn) {
  const Line2D segment{{0, 0}, {4, 0}};
  EXPECT_EQ(DistanceToLine(segment, {7, 4}), 4);
  EXPECT_EQ(SegmentDistance(segment, {7, 4}), 5);
  EXPECT_EQ(SegmentDistanceSquared(segment, {1, -3}), 9);
  EXPECT_EQ(NearestPointOnSegment(segment, {-1, 4}), segment.p1);

  EXPECT_THAT(NearestPointOnArc(kQuarter, {2, 2}), IsAt(std::sqrt(0.5), std::sqrt(0.5)));
  // Both ends are equally near; the start wins.
  EXPECT_THAT(NearestPointOnArc(kQuarter, {-1, -1}), IsAt(1, 0));
  EXPECT_NEAR(ArcDistance(kQuarter, {-3, 5}), 5, 1e-12);
  EXPECT_EQ(ArcDistance(kQuarter, {0, 0}), 1);
  EXPECT_EQ(CircleDistanceSquared({{1, 1}, 3}, {1, 1}), 9);
}

TEST(Distances, FarthestPointOfAnArcIsAnEndUnlessTheFarSideIsOnIt) {
  EXPECT_THAT(FarthestPointOnArc(kQuarter, {1, 1}).point, IsAt(1, 0));
  const FarPoint far = FarthestPointOnArc(kQuarter, {-3, -4});
  // The far side, seen from (-3, -4), is on the arc, so the distance is 5 + 1 = 6.
  EXPECT_THAT(far.point, IsAt(0.6, 0.8));
  EXPECT_NEAR(far.distance_squared, 36, 1e-12);
}

}  // namespace
}  // namespace kalvo
