// The dialog from which every diagram and table of results is opened.
#pragma once

#include "beam/calc/results.h"
#include "beam/model/beam.h"
#include "beam/model/calc_type.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

// Modal. It offers the results of the calculations in the set.
void ShowResultsDialog(Owner owner, const Beam& beam, CalcType calc_type, const BeamResults& results);

}  // namespace kalvo::beam
