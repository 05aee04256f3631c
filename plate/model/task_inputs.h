// What a change of task and the force dialogs do to the input of an analysis.
#pragma once

#include "core/analysis/task/analysis.h"
#include "core/geometry/contour/contour.h"

namespace kalvo::plate {

// After a change to the task that `analysis` names: drops the results and the input that does not carry
// over. Boundary values stay between plane stress and heat, as pressures or as temperatures.
void ClearTaskInputs(Analysis& analysis);

// Whatever a calculation reads: the results that it gave hold while these stay the same.
struct CalculationInputs {
  TaskType task = TaskType::kNone;
  SurfaceShapes surface;
  Loading loading;
  TaskParameters parameters;  // without its results

  bool operator==(const CalculationInputs&) const = default;
};
CalculationInputs InputsOf(const Drawing& drawing, const Analysis& analysis);

// Whether a calculation has left results, which a file may have brought as well.
inline bool HasResults(const Analysis& analysis) { return analysis.parameters.ResultRange() != ValueRange{}; }

// Each sets a tangential force in both of its forms and remembers which one was given.
void SetForceComponents(Force& force, Point2D components);
void SetForceModulusAndAngle(Force& force, double modulus, double angle);

}  // namespace kalvo::plate
