// The kind of calculation, its material and its summary results.
#pragma once

#include <array>

#include "core/analysis/section/resultants.h"
#include "core/analysis/section/value_range.h"
#include "core/analysis/solver/elastic_constants.h"

namespace kalvo {

// The numbers are stored in files.
enum class TaskType { kNone = 0, kTorsionBending = 1, kPlaneStress = 2, kHeat = 3 };

// Stresses in MPa, lengths in millimetres.
struct TaskParameters {
  Resultants resultants;
  ElasticConstants material;
  double yield_strength = 400;
  double ultimate_strength = 400;
  double thickness = 1;
  double max_result = 0;  // equivalent stress or temperature
  double min_result = 0;
  double strength_safety = 0;
  double yield_safety = 0;

  // No calculation reads these; an archive keeps them.
  std::array<double, 5> reserved_inputs = {1.1, 1.1, 0, 3, 0};
  std::array<double, 5> reserved_results = {};
  int reserved_flag = 0;

  ValueRange ResultRange() const { return {min_result, max_result}; }
  bool operator==(const TaskParameters&) const = default;
};

// The material and the safety factors stay.
inline void ClearTaskResults(TaskParameters& parameters) {
  parameters.resultants = {};
  parameters.max_result = parameters.min_result = 0;
  parameters.reserved_results = {};
  parameters.reserved_flag = 0;
}

}  // namespace kalvo
