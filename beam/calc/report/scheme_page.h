// The first page of the report: the beam with its loads, its segments' numbers and two scales.
#pragma once

#include "beam/calc/report/report_page.h"
#include "beam/model/beam.h"
#include "beam/model/beam_palette.h"

namespace kalvo::beam {

// Fills the rest of the open page.
void PrintBeamScheme(const ReportPage& page, const Beam& beam, const BeamPalette& palette);

}  // namespace kalvo::beam
