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
  kHeatUnbalanced,       // no oil temperature carries away the friction heat
  kOutsideDesignTables,  // the figures are extrapolated
};

template <class Results>
struct Outcome {
  std::optional<Results> results;  // finite throughout; when there are none, a finding says why
  std::vector<Finding> findings;
};

}  // namespace kalvo::bearing
