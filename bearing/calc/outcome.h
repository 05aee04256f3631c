// What a bearing calculation returns.
#pragma once

#include <optional>
#include <vector>

namespace kalvo::bearing {

// Something the engineer has to be told.
enum class Finding {
  kRadialOilTooHot,
  kThrustOilTooHot,
  kFilmTooThin,
  kAxialForceTooLarge,
  kNoFiniteResult,
  kHeatUnbalanced,           // no oil temperature carries away the friction heat
  kShorterThanDesignTables,  // L/d below the tables: their figures are extrapolated
  kLongerThanDesignTables,   // L/d above the tables: the figures of their longest bearing are taken
};

template <class Results>
struct Outcome {
  std::optional<Results> results;  // finite throughout; when there are none, a finding says why
  std::vector<Finding> findings;
};

}  // namespace kalvo::bearing
