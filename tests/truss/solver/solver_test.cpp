// The solver against closed forms and equilibrium.
#include "truss/solver/solver.h"

#include <gmock/gmock.h>

#include <cmath>

#include "tests/truss/sample_trusses.h"
#include "truss/model/measures.h"
#include "truss/solver/linear_system.h"

namespace kalvo::truss {
namespace {

// The sum of the load and the rod forces at each node, without what its support takes up.
std::vector<Position> UnbalancedForces(const TrussModel& model) {
  std::vector<Position> sums(model.nodes.size());
  // Nodes without a force keep the zeros they were created with. Assignment is enough as a node
  // has at most one force.
  for (const TrussForce& force : model.forces) sums[force.node] = {force.fx, force.fy};
  for (const TrussRod& rod : model.rods) {
    // Force per unit of length: times the difference in coordinates it gives the components. A
    // positive force is tension and pulls each end towards the other.
    const double pull = rod.result.value().axial_force / RodLength(model, rod);
    for (const auto& [end, other] : {std::pair(rod.first, rod.second), std::pair(rod.second, rod.first)}) {
      sums[end].x += pull * (model.nodes[other].x - model.nodes[end].x);
      sums[end].y += pull * (model.nodes[other].y - model.nodes[end].y);
    }
  }
  for (const TrussSupport& support : model.supports) {
    // The support takes up whatever is left in a direction it fixes.
    if (support.FixesX()) sums[support.node].x = 0;
    if (support.FixesY()) sums[support.node].y = 0;
  }
  return sums;
}

TEST(TrussSolver, TwoRodFrame) {
  TrussModel model = TwoRodFrame();
  ASSERT_TRUE(SolveTruss(model));
  for (const TrussRod& rod : model.rods) {
    // Each rod is 1118.03 long and 1000 high, and carries half the load: 5000 * 1118.03 / 1000 =
    // 5590.17, negative for compression.
    EXPECT_NEAR(rod.result->axial_force, -5590.17, 0.005);
    EXPECT_NEAR(rod.result->stress, -55.9017, 0.00005);
  }
  EXPECT_NEAR(model.nodes[2].displacement.u, 0, 1e-12);
  EXPECT_NEAR(model.nodes[2].displacement.v, -0.3494, 0.00005);
  EXPECT_EQ(model.nodes[1].displacement.v, 0);
}

TEST(TrussSolver, ParallelRodsShareTheLoadByStiffness) {
  TrussModel model{
      .nodes = {{0, 0}, {1000, 0}, {3000, 0}},
      .rods = {{0, 1, {100, 200000}}, {2, 1, {400, 50000}}},
      .supports = {{2, SupportKind::kFixedXY}, {1, SupportKind::kFixedY}, {0, SupportKind::kFixedXY}},
      .forces = {{1, 3000, 0}}};
  ASSERT_TRUE(SolveTruss(model));
  // The stiffnesses are 100 * 200000 / 1000 = 20000 and 400 * 50000 / 2000 = 10000 N/mm. So 3000 N
  // moves the node by 0.1 mm, and the rods take 2000 N in tension and 1000 N in compression.
  EXPECT_NEAR(model.rods[0].result->stress, 20, 1e-9);
  EXPECT_NEAR(model.rods[1].result->axial_force, -1000, 1e-9);
  EXPECT_NEAR(model.nodes[1].displacement.u, 0.1, 1e-12);
}

TEST(TrussSolver, EveryNodeOfARandomTrussIsInEquilibrium) {
  for (unsigned seed = 0; seed < 215; ++seed) {
    // Covers sizes from 3 nodes up to kMaxSolvedNodes.
    TrussModel model = RandomStrip(3 + seed % (kMaxSolvedNodes - 2), seed);
    ASSERT_TRUE(SolveTruss(model)) << seed;
    // Makes the tolerance relative to the size of the loads.
    const double load = std::hypot(model.forces[1].fx, model.forces[1].fy);
    for (Position sum : UnbalancedForces(model)) ASSERT_LT(std::hypot(sum.x, sum.y), 1e-6 * load) << seed;
  }
}

TEST(TrussSolver, RefusesMechanismsWhosePivotIsOnlyRoundingNoise) {
  // Node 1 is level with the pin, so a hold along X points straight at it and cannot stop the
  // truss from turning.
  TrussModel turning = Triangle(SupportKind::kFixedX);
  EXPECT_FALSE(SolveTruss(turning));
  EXPECT_FALSE(turning.rods[0].result);
  TrussModel held = Triangle(SupportKind::kFixedY);
  EXPECT_TRUE(SolveTruss(held));

  for (unsigned seed = 0; seed < 215; ++seed) {
    TrussModel model = RandomStrip(3 + seed % (kMaxSolvedNodes - 2), seed);
    // The strip has 2n - 3 rods and three fixed directions, just enough, so losing any one rod
    // makes it a mechanism.
    DeleteRod(model, seed * 7 % model.RodCount());
    EXPECT_FALSE(SolveTruss(model)) << seed;
  }
}

TEST(TrussSolver, RefusesARodOfNoLengthAndAnOverflow) {
  TrussModel collapsed = TwoRodFrame();
  // Lies exactly on node 0. The support holds it, so the rod's missing length is what is wrong.
  AddNode(collapsed, 0, 0);
  AddSupport(collapsed, 3, SupportKind::kFixedXY);
  AddRod(collapsed, 0, 3);
  EXPECT_FALSE(SolveTruss(collapsed));

  TrussModel overloaded = TwoRodFrame();
  // A huge load on very soft rods drives the displacement beyond a double; no part of it may stay
  // in the model.
  overloaded.forces[0].fy = 1e308;
  for (TrussRod& rod : overloaded.rods) rod.parameters.modulus = 1e-6;
  EXPECT_FALSE(SolveTruss(overloaded));
  EXPECT_EQ(overloaded.nodes[2].displacement.v, 0);
}

TEST(TrussSolver, MendsAZeroPivotWithALaterRow) {
  LinearSystem system(2);
  // The equations y = 1 and x + y = 2: the first has no x to divide by, so elimination needs the
  // second.
  system.matrix = {0, 1, 1, 1};
  system.rhs = {1, 2};
  EXPECT_THAT(SolveLinearSystem(system), testing::Optional(testing::ElementsAre(1, 1)));
}

}  // namespace
}  // namespace kalvo::truss
