// What a truss must satisfy before it is handed to the solver.
#pragma once

#include <optional>

#include "truss/model/truss_model.h"

namespace kalvo::truss {

// The values are the numbers of the messages that report them.
enum class TrussDefect {
  kEmpty = 614,
  kTooFewNodes = 615,
  kTooFewRods = 616,
  kNoLoad = 617,
  kTooFewSupports = 618,
  kUnstable = 619,
  kDisconnected = 620,
};

// The first defect found, or none. Stability is judged by counting only: 2n - 3 - g rods are needed,
// g being the number of support pairs that begin with a pin and are bridged by two rods. The rule
// refuses some stable trusses, and leaves some mechanisms for the solver to find.
std::optional<TrussDefect> CheckTrussForCalculation(const TrussModel& model);

}  // namespace kalvo::truss
