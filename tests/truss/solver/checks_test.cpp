// The defects reported before a calculation, and their order.
#include "truss/solver/checks.h"

#include <gtest/gtest.h>

#include "tests/truss/sample_trusses.h"

namespace kalvo::truss {
namespace {

using enum SupportKind;
using enum TrussDefect;

// Changes a sound two-rod frame in one way per case and compares the defect reported with the
// expected one, or with none. Several cases have more than one thing wrong or sit just beside a
// sound truss, so they also fix which defect is named first.
TEST(TrussChecks, ReportsTheFirstDefect) {
  const struct {
    const char* name;
    void (*change)(TrussModel&);
    std::optional<TrussDefect> defect;
  } cases[] = {
      {"two rods between pins", [](TrussModel&) {}, std::nullopt},
      {"triangle", [](TrussModel& m) { m = Triangle(); }, std::nullopt},
      {"nothing", [](TrussModel& m) { m = {}; }, kEmpty},
      {"two nodes", [](TrussModel& m) { DeleteNode(m, 1); }, kTooFewNodes},
      {"one rod", [](TrussModel& m) { DeleteRod(m, 1); }, kTooFewRods},
      {"neither force nor support", [](TrussModel& m) { m.forces = {}, m.supports = {}; }, kNoLoad},
      {"one support", [](TrussModel& m) { DeleteSupport(m, 1); }, kTooFewSupports},
      {"nothing fixes Y",
       [](TrussModel& m) {
         // Two supports, yet both leave the truss free to move vertically.
         m.supports = {{0, kFixedX}, {1, kFixedX}};
       },
       kTooFewSupports},
      {"pin stored last",
       [](TrussModel& m) {
         // Three fixed directions and two rods make 5 holds against the 6 displacements of three
         // nodes.
         m.supports = {{1, kFixedY}, {0, kFixedXY}};
       },
       kUnstable},
      {"load taken by a roller",
       [](TrussModel& m) {
         // The force acts along X on a node fixed in X, so the rods get nothing; the next case
         // frees X and is sound.
         m = Triangle(kFixedX), m.forces = {{1, 5, 0}};
       },
       kNoLoad},
      {"load along a roller",
       [](TrussModel& m) {
         m = Triangle(), m.forces = {{1, 5, 0}};
       },
       std::nullopt},
      {"load on a pin",
       [](TrussModel& m) {
         m.forces = {{0, 5, 5}};
       },
       kNoLoad},
      {"loose node beside spare rods",
       [](TrussModel& m) {
         m = RandomStrip(5, 1);
         // The strip's 7 rods become 9, exactly 2 * 6 - 3 for six nodes, so counting rods would
         // not reveal the loose node.
         AddRod(m, 0, 3);
         AddRod(m, 1, 4);
         AddNode(m, 0, 9000);
       },
       kDisconnected},
  };
  for (const auto& [name, change, defect] : cases) {
    TrussModel model = TwoRodFrame();
    change(model);
    EXPECT_EQ(CheckTrussForCalculation(model), defect) << name;
  }
}

}  // namespace
}  // namespace kalvo::truss
