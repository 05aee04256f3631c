// The tridiagonal solvers and the spline that is fitted with them.
#include "core/geometry/plane/spline.h"

#include "core/geometry/plane/tridiagonal.h"
#include "tests/core/geometry/point_matchers.h"

namespace kalvo {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::Pointwise;
using Numbers = std::vector<double>;

// Checks the tridiagonal solvers, then the spline built on them, whose moments are the second
// derivatives at the vertices. Each spline test computes the moments first and then evaluates
// pieces from the same vertices and moments. In the solver rows the numbers stand for the unknown
// before, the unknown itself and the one after. The ordinary solver ignores the outer corner
// values, while the cyclic one wraps them round: the first right side is 10 + 2 * 2 = 14, or 26
// with 3 * 4 added.
TEST(Tridiagonal, SolvesOrdinaryAndPeriodicSystems) {
  const std::vector<TridiagonalRow> rows{{3, 10, 2}, {1, 10, 1}, {2, 10, 3}, {1, 10, 5}};
  const Numbers solution{1, 2, 3, 4};
  EXPECT_THAT(SolveTridiagonal(rows, Numbers{14, 24, 46, 43}), Pointwise(DoubleNear(1e-12), solution));
  EXPECT_THAT(SolveCyclicTridiagonal(rows, Numbers{26, 24, 46, 48}), Pointwise(DoubleNear(1e-12), solution));
}

TEST(Tridiagonal, CheckAllowsOnePercentAndRoundingAroundZero) {
  const std::vector<TridiagonalRow> rows{{0, 3, -1}, {0, 1, 0}};
  const Numbers x{0.1, 0.3};
  // In doubles 3 * 0.1 - 0.3 is about 5.6e-17, not 0, so a purely relative check would reject the
  // first row.
  EXPECT_TRUE(CheckTridiagonalSolution(rows, Numbers{0, 0.3 * 1.005}, x));
  EXPECT_FALSE(CheckTridiagonalSolution(rows, Numbers{0, 0.3 * 1.02}, x));
}

TEST(Spline, OpenCurveHasNotAKnotEnds) {
  const std::vector<Point2D> vertices{{0, 0}, {3, 4}, {9, 12}, {14, 0}, {20, 8}};
  std::vector<Point2D> moments(5);
  EXPECT_TRUE(ComputeSplineMoments(vertices, moments));
  // Not-a-knot means the second derivative changes at one rate across the first two pieces and
  // across the last two. With chords of 5 and 10, both give about -0.00435 per unit of length.
  const Numbers expected{0.02900646, 0.00725162, -0.03625808, 0.02331136, 0.06913401};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(moments[i].x, expected[i], 1e-8) << i;
  EXPECT_EQ(SplinePoint(vertices, moments, 2, 1), vertices[3]);
  EXPECT_EQ(SampleSplinePiece(vertices, moments, 0).size(), 5u);
}

TEST(Spline, ClosedCurveIsSmoothAtEveryVertex) {
  // Repeating the first vertex at the end is what closes the curve.
  const std::vector<Point2D> vertices{{0, 0}, {10, 1}, {12, 9}, {-3, 6}, {0, 0}};
  std::vector<Point2D> moments(5);
  EXPECT_TRUE(ComputeSplineMoments(vertices, moments));
  const auto slope = [&](int piece, double share) {
    constexpr double kStep = 1e-6;
    // Share runs from 0 to 1 on a piece of whatever length, so the difference is divided by the
    // chord to make slopes of neighbouring pieces comparable.
    return (SplinePoint(vertices, moments, piece, share + kStep) -
            SplinePoint(vertices, moments, piece, share - kStep)) /
           (2 * kStep * Distance(vertices[piece], vertices[piece + 1]));
  };
  for (int piece = 0; piece < 4; ++piece)
    EXPECT_THAT(slope(piece, 1), IsWithin(1e-8, slope((piece + 1) % 4, 0)));
}

TEST(Spline, CoincidingVerticesGiveStraightPieces) {
  const std::vector<Point2D> vertices{{0, 0}, {3, 4}, {3, 4}, {9, 0}};
  // Filled with ones to show that a failed fit resets the moments to zero, which leaves straight
  // pieces.
  std::vector<Point2D> moments(4, {1, 1});
  EXPECT_FALSE(ComputeSplineMoments(vertices, moments));
  EXPECT_THAT(moments, Each(Point2D{}));
}

}  // namespace
}  // namespace kalvo
