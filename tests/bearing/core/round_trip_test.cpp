// Random bearings entered as the dialogs take them: whatever a dialog takes, the file keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "bearing/model/archive.h"
#include "bearing/model/input_checks.h"
#include "tests/support/random_values.h"

namespace kalvo::bearing {
namespace {

// Plays the user at the dialogs: it writes random entries into a record and reports whether the
// input checks accept them. One generator serves both the entries and the test's own choices, so
// the order of calls decides what each trial contains.
class BearingInput {
 public:
  explicit BearingInput(double seed) : values_(seed) {}

  double Entry(const FieldRule& rule) {
    // Most entries are plain, so that whole records pass often enough; the rest try the edges.
    const double high = std::min(rule.max, 1e6);
    // The cap at 1e6 applies to the plain draws, but the edge draws are also offered the true
    // rule.max, which the cap may have cut off.
    const double value = values_.Chance(0.9) ? values_.Uniform(rule.min, high)
                                             : values_.Value(rule.min, high, {rule.min, rule.max});
    // A fraction would be refused in a field that takes whole numbers only, and hardly any such
    // record would pass.
    return rule.whole ? std::round(value) : value;
  }

  // Fills the record's fields as its dialog would and tells whether the dialog takes them.
  bool Fill(auto& record) {
    // The entries are written before the check, so a refused record keeps its bad values; only the
    // returned false tells the caller not to count it as given.
    for (const auto& field : FieldsOf(record)) record.*field.member = Entry(field.rule);
    return !CheckInput(record);
  }

  // The small dialogs of the radial bearings.
  bool FillMore(FluidConditions& conditions) {
    conditions.contact_angle = Entry(kContactAngleRule);
    conditions.clearance = Entry(kClearanceRule);
    conditions.supply_zone = static_cast<SupplyZone>(values_.Index(3));
    return !CheckRange(conditions.contact_angle, kContactAngleRule) &&
           !CheckRange(conditions.clearance, kClearanceRule);
  }
  bool FillMore(SemiFluidConditions& conditions) {
    conditions.clearance = Entry(kClearanceRule);
    return !CheckRange(conditions.clearance, kClearanceRule);
  }
  // Nothing more to enter for a thrust bearing; the overload lets the generic lambda in the test
  // call FillMore for every kind.
  bool FillMore(ThrustConditions&) { return true; }

  bool Chance(double probability) { return values_.Chance(probability); }
  int Index(std::size_t count) { return values_.Index(count); }

 private:
  RandomValues values_;
};

// Compares without tolerance, so the file has to keep each number exactly and not merely to some
// printed digits.
void ExpectSameFields(const auto& loaded, const auto& saved, int trial) {
  for (const auto& field : FieldsOf(saved)) EXPECT_EQ(loaded.*field.member, saved.*field.member) << trial;
}

TEST(BearingRoundTrip, WhatTheDialogsTakeIsSavedAndLoadedBackAsItWas) {
  constexpr BearingKind kKinds[] = {BearingKind::kFluid, BearingKind::kSemiFluid, BearingKind::kThrust};
  int taken = 0;
  for (int trial = 0; trial < 600; ++trial) {
    // The seed follows from the trial number, so a failure can be repeated from the number in its
    // message.
    BearingInput input(trial + 0.75);
    Document document;
    ResetInputs(document, kKinds[input.Index(3)]);
    VisitBearing(document, [&](auto& bearing) {
      // About a fifth of the time a part is left out and Fill does not run at all, so files
      // lacking any of the three parts are tried too.
      document.has.geometry = input.Chance(0.8) && input.Fill(bearing.geometry);
      document.has.conditions =
          input.Chance(0.8) && input.Fill(bearing.conditions) && input.FillMore(bearing.conditions);
    });
    // Set before Fill, which writes only the listed fields but checks the record as a whole.
    document.oil.mode = OilMode::kTwoPoints;
    document.has.oil = input.Chance(0.8) && input.Fill(document.oil);
    taken += document.has.geometry + document.has.conditions + document.has.oil;

    Document loaded;
    std::string refusal;
    ASSERT_EQ(ReadBearingArchive(WriteBearingArchive(document), loaded, &refusal), ReadStatus::kRead)
        << "trial " << trial << ": " << refusal;
    // Must hold before the nested visits below: with different kinds they would compare nothing
    // and pass.
    ASSERT_EQ(loaded.kind, document.kind);
    EXPECT_EQ(loaded.has.geometry, document.has.geometry) << trial;
    EXPECT_EQ(loaded.has.conditions, document.has.conditions) << trial;
    EXPECT_EQ(loaded.has.oil, document.has.oil) << trial;
    VisitBearing(document, [&](const auto& saved) {
      VisitBearing(loaded, [&](const auto& read) {
        // The two generic lambdas are compiled for every pairing of bearing types, and the field
        // pointers of one type do not fit another. The condition drops the mixed pairings at
        // compile time.
        if constexpr (std::is_same_v<decltype(saved), decltype(read)>) {
          if (document.has.geometry) ExpectSameFields(read.geometry, saved.geometry, trial);
          if (document.has.conditions) ExpectSameFields(read.conditions, saved.conditions, trial);
        }
      });
    });
    if (document.has.oil) {
      EXPECT_EQ(loaded.oil, document.oil) << trial;
    }
  }
  // Up to three parts a trial make 1800 at most. Without this floor the test could pass with
  // nearly every entry refused and nothing compared.
  EXPECT_GT(taken, 300);
}

}  // namespace
}  // namespace kalvo::bearing
