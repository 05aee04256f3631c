// The kind of calculation, its material and its summary results.
#pragma once

#include <array>
#include <cmath>
#include <string>

#include "core/analysis/section/resultants.h"
#include "core/analysis/section/value_range.h"
#include "core/analysis/solver/elastic_constants.h"
#include "resources/common/analysis_strings.h"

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

// An input that the parameter dialogs edit, and what they take: a number above `above` and below `below`. A
// file holds only what they take.
struct ParameterRule {
  double TaskParameters::*direct = nullptr;
  double ElasticConstants::*of_material = nullptr;  // where `direct` is null
  double above = 0;
  double below = HUGE_VAL;
  const char* name = "";
  const char* range = "";  // a format of `above` and `below`

  template <class Task>
  auto& In(Task& task) const {
    return direct ? task.*direct : task.material.*of_material;
  }
  bool Admits(double value) const { return value > above && value < below; }
  std::string RangeText() const;
};

inline constexpr ParameterRule kYieldStrengthRule{.direct = &TaskParameters::yield_strength,
                                                  .name = analysis_text::kYieldStrengthName,
                                                  .range = analysis_text::kYieldStrengthRange};
inline constexpr ParameterRule kUltimateStrengthRule{.direct = &TaskParameters::ultimate_strength,
                                                     .name = analysis_text::kUltimateStrengthName,
                                                     .range = analysis_text::kUltimateStrengthRange};
inline constexpr ParameterRule kYoungRule{.of_material = &ElasticConstants::young,
                                          .name = analysis_text::kYoungName,
                                          .range = analysis_text::kYoungRange};
inline constexpr ParameterRule kPoissonRule{.of_material = &ElasticConstants::poisson,
                                            .below = kPoissonLimit,
                                            .name = analysis_text::kPoissonName,
                                            .range = analysis_text::kPoissonRange};
inline constexpr ParameterRule kThicknessRule{.direct = &TaskParameters::thickness,
                                              .name = analysis_text::kThicknessName,
                                              .range = analysis_text::kThicknessRange};
inline constexpr ParameterRule kParameterRules[] = {kYieldStrengthRule, kUltimateStrengthRule, kYoungRule,
                                                    kPoissonRule, kThicknessRule};

// The material and the safety factors stay.
inline void ClearTaskResults(TaskParameters& parameters) {
  parameters.resultants = {};
  parameters.max_result = parameters.min_result = 0;
  parameters.reserved_results = {};
  parameters.reserved_flag = 0;
}

}  // namespace kalvo
