// One complete document for each kind of bearing, with results known from independent calculations.
#pragma once

#include "bearing/model/document.h"

namespace kalvo::bearing {

// Supplies one ready document for each kind of bearing, with complete input and no results. The
// two constants are brand numbers, and CaseOf fills in what the kinds share.
inline constexpr int kT30 = 1;
inline constexpr int kI40 = 6;

inline Document CaseOf(BearingKind kind, int brand) {
  return {.kind = kind,
          .has = {.geometry = true, .conditions = true, .oil = true},
          .oil = {.mode = OilMode::kBrand, .brand = brand, .heat_capacity = 1900, .density = 880}};
}

inline Document FluidCase() {
  Document document = CaseOf(BearingKind::kFluid, kT30);
  document.fluid.geometry = {100, 75, 0.005, 0.005, 1.6, 1.6};
  // Positional, so a new field in the struct shifts the values after it.
  document.fluid.conditions = {10000, 1500, 40, 180, kNoClearance, 1e5, SupplyZone::kNonWorking};
  return document;
}

inline Document SemiFluidCase() {
  Document document = CaseOf(BearingKind::kSemiFluid, kI40);
  document.semi_fluid.geometry = {50, 60};
  // kNoClearance has no counterpart among the texts that the workflow test types.
  document.semi_fluid.conditions = {5000, 60, 20, 0.1, 1e5, 60, 0.1, kNoClearance, 0.005};
  return document;
}

inline Document ThrustCase() {
  Document document = CaseOf(BearingKind::kThrust, kT30);
  document.thrust.geometry = {100, 200, 10, 0.005, 0.005, 1.6, 1.6};
  // Here 8 comes before 40; the dialog asks for them the other way round.
  document.thrust.conditions = {10000, 1000, 8, 40, 2, 2};
  return document;
}

}  // namespace kalvo::bearing
