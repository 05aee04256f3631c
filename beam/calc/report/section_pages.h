// A page of the report for each segment: its section's stress map where it is loaded most, and the
// section's parameters in the unit in which it was drawn.
#pragma once

#include "beam/calc/report/report_page.h"
#include "beam/calc/results.h"
#include "beam/model/beam.h"

namespace kalvo::beam {

// A section that is not solved, or carries no stress, gets its outline and parameters only.
void PrintSegmentStressPages(ReportPage& page, const Beam& beam, const ResultDiagrams& results);

}  // namespace kalvo::beam
