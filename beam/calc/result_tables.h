// The figures of the result tables, the same on the screen and on paper.
#pragma once

#include <vector>

#include "beam/calc/results.h"

namespace kalvo::beam {

using ValueRows = std::vector<std::vector<double>>;

// For each support: position, vertical and horizontal reaction, their modulus, and their angle in
// degrees from the horizontal.
ValueRows ReactionRows(const ResultDiagrams& results);

// For each mode: its frequency in rad/s and in Hz.
ValueRows FrequencyRows(const VibrationModes& modes);

// 0 for what three decimals would show as 0.000 or -0.000.
double WithoutNoise(double value);

}  // namespace kalvo::beam
