/*
 * Keeps the input of an analysis consistent when the task or a force changes, and makes the
 * snapshot by which two calculations are compared. Both force setters fill in components, modulus
 * and angle together, so readers may use either form.
 */
#include "plate/model/task_inputs.h"

#include <cmath>

namespace kalvo::plate {

void ClearTaskInputs(Analysis& analysis) {
  Loading& loading = analysis.loading;
  // From plane stress to heat the boundary loads stay and the boundary fixings go.
  if (analysis.task == TaskType::kTorsionBending) loading.boundary_loads.clear();
  if (analysis.task != TaskType::kPlaneStress) loading.boundary_fixings.clear();
  loading.normal_forces.clear();
  loading.tangential_forces.clear();
  loading.point_fixings.clear();
  ClearResults(analysis);
}

CalculationInputs InputsOf(const Drawing& drawing, const Analysis& analysis) {
  CalculationInputs inputs{analysis.task, ShapesOfSurface(drawing), analysis.loading, analysis.parameters};
  ClearTaskResults(inputs.parameters);
  // Results must not count as input, or a finished calculation would differ from its own snapshot.
  inputs.parameters.strength_safety = inputs.parameters.yield_safety = 0;
  return inputs;
}

void SetForceComponents(Force& force, Point2D components) {
  force.input_mode = ForceInputMode::kComponents;
  force.max_components = components;
  force.modulus = std::hypot(components.x, components.y);
  force.angle = std::atan2(components.y, components.x);
}

void SetForceModulusAndAngle(Force& force, double modulus, double angle) {
  force.input_mode = ForceInputMode::kModulusAndAngle;
  // The sign is dropped, not turned into direction: -5 at angle 0 gives the components {5, 0}.
  force.modulus = std::abs(modulus);
  force.angle = angle;
  force.max_components = {std::cos(angle) * force.modulus, std::sin(angle) * force.modulus};
}

}  // namespace kalvo::plate
