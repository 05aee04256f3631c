// Editing the elements of a truss.
#include "truss/model/truss_model.h"

#include <gtest/gtest.h>

#include "tests/truss/sample_trusses.h"

namespace kalvo::truss {
namespace {

// Checks how adding, deleting and clearing elements keep a truss consistent: indices follow a
// deleted node, lists grow up to a limit, and the default rod parameters survive a clearing.
TEST(TrussModel, DeletingANodeTakesItsElementsAndRenumbersTheRest) {
  TrussModel model = RandomStrip(6, 1);
  AddSupport(model, 3, SupportKind::kFixedX);
  const double area = model.rods[*FindRod(model, 4, 5)].parameters.area;
  const double load = model.forces[5].fx;

  ASSERT_TRUE(DeleteNode(model, 3));

  // The strip has 2 * 6 - 3 = 9 rods, and node 3 is joined to 1, 2, 4 and 5, so 5 remain. Old
  // nodes 4 and 5 are now 3 and 4.
  EXPECT_EQ(model.RodCount(), 5);
  EXPECT_EQ(model.rods[FindRod(model, 3, 4).value()].parameters.area, area);
  EXPECT_EQ(model.forces[FindForceOfNode(model, 4).value()].fx, load);
  EXPECT_EQ(model.forces.size(), 5u);
  EXPECT_TRUE(FindSupportOfNode(model, 4));
  EXPECT_FALSE(FindSupportOfNode(model, 3));
  EXPECT_FALSE(DeleteNode(model, 5));
}

TEST(TrussModel, GrowsInStepsOfTenUpToWhatTheArchiveCanCount) {
  TrussModel model;
  for (int count = 0; count < kMaxElementCount; ++count) {
    // There is room for 30 from the start, so adding the 31st, 41st and so on reports growth.
    const bool grows = count >= 30 && count % 10 == 0;
    ASSERT_EQ(AddNode(model, count, 0), grows ? Addition::kAddedAfterGrowth : Addition::kAdded) << count;
  }
  EXPECT_EQ(AddNode(model, 0, 1), Addition::kNoRoom);
  EXPECT_EQ(model.NodeCount(), kMaxElementCount);
}

TEST(TrussModel, DefaultsOutliveTheTruss) {
  TrussModel model = Triangle();
  model.default_rod = {250, 70000};
  EXPECT_TRUE(ClearTruss(model));
  // Nothing is left to clear, hence false.
  EXPECT_FALSE(ClearTruss(model));
  AddNode(model, 0, 0);
  AddNode(model, 1, 0);
  AddRod(model, 0, 1);
  EXPECT_EQ(model.rods[0].parameters.area, 250);
  EXPECT_EQ(model.rods[0].parameters.modulus, 70000);
}

}  // namespace
}  // namespace kalvo::truss
