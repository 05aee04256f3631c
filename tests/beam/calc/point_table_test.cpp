/*
 * Fills tables with samples of known functions and compares the roots found between the samples
 * with the exact ones.
 */
#include "beam/calc/vibration/point_table.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace kalvo::beam {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

// Points go in from right to left, so the table has to order them itself. At these scales the
// product of two values would underflow or overflow. The third root, near 9.42, is beyond the two
// asked for.
TEST(PointTable, RootsDoNotDependOnTheScale) {
  for (const double scale : {1e-200, 0.5, 1e200}) {
    PointTable table;
    for (int i = 120; i > 0; --i) table.InsertPoint(i / 10.0, scale * std::sin(i / 10.0));
    EXPECT_THAT(table.FindRoots(2), Pointwise(DoubleNear(1e-6), {std::numbers::pi, 2 * std::numbers::pi}));
  }
}

TEST(PointTable, SmallTablesAndExactZeros) {
  // Two points give a straight line: -1 and 3 cross at 0.25. Three give the parabola x^2 - 2,
  // where a line would give 1.33. A sample of exactly 0 counts once, though two intervals share
  // it.
  const struct {
    std::vector<double> values;  // at 0, 1, 2...
    std::vector<double> roots;
  } cases[] = {
      {{}, {}}, {{3}, {}}, {{-1, 3}, {0.25}}, {{-2, -1, 2}, {std::sqrt(2)}}, {{-2, -1, 0, 1, 2}, {2}},
  };
  for (const auto& c : cases) {
    PointTable table;
    for (std::size_t i = 0; i < c.values.size(); ++i) table.InsertPoint(i, c.values[i]);
    EXPECT_THAT(table.FindRoots(6), Pointwise(DoubleNear(1e-9), c.roots));
  }
}

}  // namespace
}  // namespace kalvo::beam
