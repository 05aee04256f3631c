// Random trusses built as the dialogs build them: whatever a dialog takes, the file keeps, to the precision
// of its 32-bit numbers.
#include <gtest/gtest.h>

#include "platform/system/files.h"
#include "tests/support/random_values.h"
#include "tests/support/temp_folder.h"
#include "truss/model/archive.h"

namespace kalvo::truss {
namespace {

// Makes random edits to a truss under the rules of the dialogs, and checks that every truss so
// made can be written and comes back equal. EditAtRandom() picks an edit, whose helper draws its
// values and returns false where a rule refuses them. The test repeats this from many seeds,
// writes the result and compares each element with the original rounded to a float.
class TrussEdits {
 public:
  explicit TrussEdits(double seed) : values_(seed) {}

  // One edit as its dialog makes it; false when the dialog's rule refuses the values.
  bool EditAtRandom(TrussModel& model) {
    // Below two nodes only a node can be added, since the other edits pick an existing node and a
    // rod needs two different ones.
    switch (model.NodeCount() < 2 ? 0 : values_.Index(5)) {
      case 0:
        return AddTypedNode(model);
      case 1:
        return AddRandomRod(model);
      case 2:
        return SetRodParameters(model);
      case 3:
        return AddRandomSupport(model);
      default:
        return AddTypedForce(model);
    }
  }

 private:
  // What a number field takes: 0, or a magnitude that the file's floats hold.
  std::optional<double> Typed(double low, double high, double factor = 1) {
    // The factor comes before the check, so a force typed in kN is judged in N: a number near the
    // top of the float range is refused once it is multiplied by 1000.
    const double kept = values_.Value(low, high, {0, kLeastKept, kMostKept}) * factor;
    if (!IsKeptNumber(kept)) return std::nullopt;
    return kept;
  }

  // Needs a truss with at least one node.
  int AnyNode(const TrussModel& model) { return values_.Index(model.nodes.size()); }

  bool AddTypedNode(TrussModel& model) {
    const auto x = Typed(-1e4, 1e4);
    const auto y = Typed(-1e4, 1e4);
    if (!x || !y) return false;
    // Rounded before it is added, so the model already holds the coordinates that the file will
    // give back.
    return AddNode(model, FitToArchive(*x), FitToArchive(*y)) != Addition::kNoRoom;
  }

  bool AddRandomRod(TrussModel& model) {
    const int first = AnyNode(model);
    const int second = AnyNode(model);
    // The archive refuses a rod that ends at its own start and a second rod between the same
    // nodes, so neither may be made here.
    if (first == second || FindRod(model, first, second)) return false;
    return AddRod(model, first, second) != Addition::kNoRoom;
  }

  bool SetRodParameters(TrussModel& model) {
    if (model.rods.empty()) return false;
    const auto area = Typed(0, 1e4);
    const auto modulus = Typed(0, 3e5);
    // Typed() lets 0 through, but the archive refuses an area or a modulus of 0. The values are
    // stored unrounded, which is why the test compares them through Kept().
    if (!area || !modulus || *area <= 0 || *modulus <= 0) return false;
    model.rods[values_.Index(model.rods.size())].parameters = {*area, *modulus};
    return true;
  }

  bool AddRandomSupport(TrussModel& model) {
    const int node = AnyNode(model);
    // The archive takes one support for a node.
    if (FindSupportOfNode(model, node)) return false;
    AddSupport(model, node, static_cast<SupportKind>(values_.Index(3)));
    return true;
  }

  bool AddTypedForce(TrussModel& model) {
    const int node = AnyNode(model);
    const auto fx = Typed(-100, 100, 1000);  // typed in kN
    const auto fy = Typed(-100, 100, 1000);
    // Zero is tested after rounding, because the file refuses a force whose two components are 0
    // as it stores them.
    if (FindForceOfNode(model, node) || !fx || !fy || (FitToArchive(*fx) == 0 && FitToArchive(*fy) == 0)) {
      return false;
    }
    AddForce(model, node, FitToArchive(*fx), FitToArchive(*fy));
    return true;
  }

  RandomValues values_;
};

// The file holds floats.
double Kept(double value) { return static_cast<float>(value); }

TEST(TrussRoundTrip, WhatTheDialogsTakeIsSavedAndLoadedBackAsItWas) {
  TempFolder folder;
  const std::string path = folder.Path("random.dgx");
  int taken = 0;
  for (int trial = 0; trial < 200; ++trial) {
    TrussEdits edits(trial + 0.5);
    TrussModel model;
    for (int edit = 0; edit < 40; ++edit) taken += edits.EditAtRandom(model);
    // The main claim: no sequence of accepted edits may lead to a truss that cannot be saved.
    ASSERT_TRUE(WriteTrussArchive(path, model))
        << "trial " << trial << ": the dialogs made it, the file refuses it";
    std::string refusal;
    const std::optional<TrussModel> loaded = ParseTrussArchive(ReadFile(path).value(), &refusal);
    ASSERT_TRUE(loaded) << "trial " << trial << ": " << refusal;
    ASSERT_EQ(loaded->NodeCount(), model.NodeCount());
    for (int i = 0; i < model.NodeCount(); ++i) {
      // Exact equality is right here, as the only loss allowed is one rounding to float.
      EXPECT_EQ(loaded->nodes[i].x, Kept(model.nodes[i].x)) << trial;
      EXPECT_EQ(loaded->nodes[i].y, Kept(model.nodes[i].y)) << trial;
    }
    ASSERT_EQ(loaded->RodCount(), model.RodCount());
    for (int i = 0; i < model.RodCount(); ++i) {
      EXPECT_EQ(loaded->rods[i].first, model.rods[i].first) << trial;
      EXPECT_EQ(loaded->rods[i].second, model.rods[i].second) << trial;
      EXPECT_EQ(loaded->rods[i].parameters.area, Kept(model.rods[i].parameters.area)) << trial;
      EXPECT_EQ(loaded->rods[i].parameters.modulus, Kept(model.rods[i].parameters.modulus)) << trial;
    }
    // Supports and forces are compared by position, so their order must survive too.
    ASSERT_EQ(loaded->supports.size(), model.supports.size());
    for (std::size_t i = 0; i < model.supports.size(); ++i) {
      EXPECT_EQ(loaded->supports[i].node, model.supports[i].node) << trial;
      EXPECT_EQ(loaded->supports[i].kind, model.supports[i].kind) << trial;
    }
    ASSERT_EQ(loaded->forces.size(), model.forces.size());
    for (std::size_t i = 0; i < model.forces.size(); ++i) {
      EXPECT_EQ(loaded->forces[i].node, model.forces[i].node) << trial;
      EXPECT_EQ(loaded->forces[i].fx, Kept(model.forces[i].fx)) << trial;
      EXPECT_EQ(loaded->forces[i].fy, Kept(model.forces[i].fy)) << trial;
    }
  }
  // Out of 200 * 40 = 8000 attempts. Without this, rules that refused nearly everything would let
  // the test pass on almost empty trusses.
  EXPECT_GT(taken, 3000);  // the rules leave most edits standing
}

}  // namespace
}  // namespace kalvo::truss
