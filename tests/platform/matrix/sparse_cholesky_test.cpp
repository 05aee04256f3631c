#include "platform/matrix/sparse_cholesky.h"

#include <gmock/gmock.h>

namespace kalvo {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// The matrix of a chain of springs held at both ends, given spring by spring as a mesh's assembly gives it:
// each entry in two pieces, and both halves of the matrix.
std::vector<SparseEntry> SpringChain(int order) {
  std::vector<SparseEntry> entries;
  for (int i = -1; i < order; ++i) {
    for (const int a : {i, i + 1}) {
      for (const int b : {i, i + 1}) {
        if (a >= 0 && b >= 0 && a < order && b < order) entries.push_back({a, b, a == b ? 1.0 : -1.0});
      }
    }
  }
  return entries;
}

TEST(SparseCholesky, AddsUpTheEntriesAndReadsOnlyTheLowerHalf) {
  constexpr int kOrder = 40;
  std::vector<SparseEntry> entries = SpringChain(kOrder);
  entries.push_back({0, kOrder - 1, 1e9});  // above the diagonal, so not read
  // For x = 1, 2, 3, ...: A x is 0 inside and -1 + 2, n + 1 at the ends; and the same for x = 1.
  std::vector<double> linear(kOrder), ones(kOrder), expected_linear(kOrder), expected_ones(kOrder, 1);
  linear.front() = 0, linear.back() = kOrder + 1;
  ones.front() = ones.back() = 1;
  for (int i = 0; i < kOrder; ++i) expected_linear[i] = i + 1;
  const auto solutions = SolveSparseSymmetric(kOrder, entries, {linear, ones});
  ASSERT_TRUE(solutions);
  EXPECT_THAT(solutions->at(0), Pointwise(DoubleNear(1e-11), expected_linear));
  EXPECT_THAT(solutions->at(1), Pointwise(DoubleNear(1e-12), expected_ones));
}

TEST(SparseCholesky, RefusesASingularSystemAndARightSideOfAnotherSize) {
  EXPECT_FALSE(SolveSparseSymmetric(2, {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}}, {{1, 1}}));
  EXPECT_FALSE(SolveSparseSymmetric(3, {{0, 0, 1}, {2, 2, 1}}, {{1, 1, 1}}));  // an empty row
  EXPECT_FALSE(SolveSparseSymmetric(2, {{0, 0, 1}, {1, 1, 1}}, {{1, 1, 1}}));
}

}  // namespace
}  // namespace kalvo
