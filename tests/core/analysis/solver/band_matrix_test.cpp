// The band elimination on small systems with known solutions.
#include "core/analysis/solver/band_matrix.h"

#include <gmock/gmock.h>

namespace kalvo {
namespace {

using testing::DoubleNear;
using testing::Optional;
using testing::Pointwise;

// The system whose solution is 1, 2, 3, ...
BandSystem SystemOf(const std::vector<Vector>& rows, int half_bandwidth) {
  BandSystem system(std::ssize(rows), half_bandwidth);
  for (int i = 0; i < std::ssize(rows); ++i) {
    // Coefficients outside the band are left out of both the matrix and the right side, so a
    // nonzero one there would be lost unnoticed.
    for (int j = system.matrix.First(i); j <= system.matrix.Last(i); ++j) {
      system.matrix(i, j) = rows[i][j];
      // Unknown j has the value j + 1: the row 2, 5, -1, 0 gives 2 * 1 + 5 * 2 - 1 * 3 = 9.
      system.right_side[i] += rows[i][j] * (j + 1);
    }
  }
  return system;
}

struct RecordedProgress : Progress {
  void SetPercent(int percent) override { percents.push_back(percent); }
  std::vector<int> percents;
};

TEST(BandSolver, SolvesAnUnsymmetricSystemAndReportsWithinItsRange) {
  RecordedProgress progress;
  const auto x =
      SolveBanded(SystemOf({{4, 1, 0, 0}, {2, 5, -1, 0}, {0, 3, 6, 2}, {0, 0, -2, 7}}, 1), {progress, 90});
  EXPECT_THAT(x, Optional(Pointwise(DoubleNear(1e-12), Vector{1, 2, 3, 4})));
  // These are 50 + 40 k / 3, rounded, for k = 0, 1, 2; the 90 passed in is not itself reported.
  EXPECT_EQ(progress.percents, (std::vector{50, 63, 77}));
}

TEST(BandSolver, SolvesASymmetricSystem) {
  Progress progress;
  const auto x =
      SolveBanded(SystemOf({{2, -1, 0, 0}, {-1, 2, -1, 0}, {0, -1, 2, -1}, {0, 0, -1, 2}}, 1), {progress});
  EXPECT_THAT(x, Optional(Pointwise(DoubleNear(1e-12), Vector{1, 2, 3, 4})));
}

TEST(BandSolver, RepairsAZeroPivotOrGivesNothing) {
  Progress progress;
  // Only the last row has an entry in the first column, two rows below the pivot and so just
  // within the half bandwidth.
  EXPECT_THAT(SolveBanded(SystemOf({{0, 1, 2}, {0, 3, 1}, {4, 1, 1}}, 2), {progress}),
              Optional(Pointwise(DoubleNear(1e-12), Vector{1, 2, 3})));
  // Symmetric, with a pivot that the first step makes zero.
  EXPECT_THAT(SolveBanded(SystemOf({{1, 1, 1, 0}, {1, 1, 2, 1}, {1, 2, 3, 1}, {0, 1, 1, 3}}, 2), {progress}),
              Optional(Pointwise(DoubleNear(1e-12), Vector{1, 2, 3, 4})));
  EXPECT_THAT(SolveBanded(SystemOf({{2}}, 0), {progress}), Optional(Vector{1}));
  // The equations agree, both right sides being 3, but they fix no single solution, so the result
  // is empty.
  EXPECT_EQ(SolveBanded(SystemOf({{1, 1}, {1, 1}}, 1), {progress}), std::nullopt);
}

}  // namespace
}  // namespace kalvo
