/*
 * Works out derived table figures from the raw results, one row for each support or mode.
 */
#include "beam/calc/result_tables.h"

#include <cmath>
#include <numbers>

#include "core/geometry/plane/angles.h"

namespace kalvo::beam {

ValueRows ReactionRows(const ResultDiagrams& results) {
  ValueRows rows;
  for (int i = 0; i < results.support_count; ++i) {
    // Noise goes before the angle is taken: a horizontal part of -0.0001 with no vertical one
    // would otherwise read as 180 degrees instead of 0.
    const double vertical = WithoutNoise(results.vertical_reactions[i]);
    const double horizontal = WithoutNoise(results.horizontal_reactions[i]);
    rows.push_back({results.support_positions[i], vertical, horizontal, std::hypot(vertical, horizontal),
                    RadToDeg(std::atan2(vertical, horizontal))});
  }
  return rows;
}

ValueRows FrequencyRows(const VibrationModes& modes) {
  ValueRows rows;
  // Dividing by 2 pi turns 628.319 rad/s into 100 Hz.
  for (int i = 0; i < modes.count; ++i)
    rows.push_back({modes.frequencies[i], modes.frequencies[i] / (2 * std::numbers::pi)});
  return rows;
}

double WithoutNoise(double value) { return std::abs(value) < 0.0005 ? 0 : value; }

}  // namespace kalvo::beam
