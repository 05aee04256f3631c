// The calculations as the user meets them: under the progress dialog, with a message for each refusal.
#pragma once

#include <optional>

#include "beam/calc/results.h"
#include "beam/model/beam.h"
#include "beam/model/calc_type.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

// Checks the beam and runs the calculations of the set; false after a message.
bool CalculateBeam(Owner owner, Beam& beam, CalcType calc_type, BeamResults& results);

// The properties of a drawn section; nothing, after a message, when it has no surface or no area.
std::optional<SectionProperties> ComputeSectionGeometry(Owner owner, const Drawing& drawing);

}  // namespace kalvo::beam
