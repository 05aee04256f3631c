// Which fixings hold a mesh.
#include "core/analysis/solver/support_check.h"

#include <gtest/gtest.h>

namespace kalvo {
namespace {

TEST(SupportCheck, NeedsEveryShiftAndTurnBlockedAndKnowsAHinge) {
  // Two triangles that touch at node 1.
  const Mesh mesh = {.nodes = {{{0, 0}}, {{1, 0}}, {{0, 1}}, {{2, 0}}, {{2, 1}}},
                     .triangles = {{0, 1, 2}, {1, 3, 4}}};
  const auto held = [&](std::initializer_list<int> freedoms) {
    // Freedom 2 n is the x shift of node n, and 2 n + 1 its y shift.
    std::vector<bool> fixed(10);
    for (int freedom : freedoms) fixed[freedom] = true;
    return EveryPieceIsHeld(mesh, fixed, 1e-3);
  };
  // Node 0 is pinned, 4 stops the first triangle turning about it, 7 the second about node 1.
  EXPECT_TRUE(held({0, 1, 4, 7}));
  EXPECT_FALSE(held({0, 1, 4})) << "the second triangle swings";
  // A small turn about node 1 moves node 3 in y, which 6 leaves free.
  EXPECT_FALSE(held({0, 1, 4, 6})) << "a roller in line with the hinge";
  EXPECT_FALSE(held({0, 2, 4, 6, 8})) << "nothing holds y";
}

}  // namespace
}  // namespace kalvo
