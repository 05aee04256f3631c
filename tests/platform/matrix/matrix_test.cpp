/*
 * Checks determinants, minors and solutions of small systems against values worked out by hand,
 * with matrices built from rows.
 */
#include "platform/matrix/matrix.h"

#include <gmock/gmock.h>

namespace kalvo {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

Matrix FromRows(const std::vector<std::vector<double>>& rows) {
  Matrix matrix(static_cast<int>(rows.size()));
  for (int i = 0; i < matrix.order(); ++i) {
    for (int j = 0; j < matrix.order(); ++j) matrix(i, j) = rows[i][j];
  }
  return matrix;
}

TEST(Matrix, PivotsPastAZeroOnTheDiagonal) {
  // By the first row: -2 * (1 * 4 - 0 * 3) + 1 * (1 * 0 - 1 * 3) = -11.
  const Matrix matrix = FromRows({{0, 2, 1}, {1, 1, 0}, {3, 0, 4}});
  EXPECT_NEAR(matrix.Determinant(), -11, 1e-12);
  EXPECT_NEAR(matrix.Minor(0, 1).Determinant(), 4, 1e-12);
  EXPECT_THAT(matrix.Solve({7, 3, 15}).value(), Pointwise(DoubleNear(1e-12), {1.0, 2.0, 3.0}));
}

TEST(Matrix, SingularSystemHasNoSolution) {
  const Matrix matrix = FromRows({{1, 2}, {2, 4}});
  EXPECT_EQ(matrix.Determinant(), 0);
  EXPECT_FALSE(matrix.Solve({1, 2}));
}

}  // namespace
}  // namespace kalvo
