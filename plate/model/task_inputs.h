// What a change of task and the force dialogs do to the input of an analysis.
#pragma once

#include "core/analysis/task/analysis.h"

namespace kalvo::plate {

// After a change to the task that `analysis` names: drops the results and the input that does not carry
// over. Boundary values stay between plane stress and heat, as pressures or as temperatures.
void ClearTaskInputs(Analysis& analysis);

// Each sets a tangential force in both of its forms and remembers which one was given.
void SetForceComponents(Force& force, Point2D components);
void SetForceModulusAndAngle(Force& force, double modulus, double angle);

}  // namespace kalvo::plate
