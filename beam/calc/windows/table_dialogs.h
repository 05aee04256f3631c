// The modal tables of support reactions and of natural frequencies. Rows count from 1.
#pragma once

#include "beam/calc/results.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

void ShowReactionsTable(Owner owner, const ResultDiagrams& results);

// It opens the selected row's mode as a graph over the beam's length.
void ShowFrequencyTable(Owner owner, const VibrationModes& modes, double length);

}  // namespace kalvo::beam
