// The report's blocks of single values.
#pragma once

#include "core/analysis/task/analysis.h"
#include "plate/report/print_layout.h"
#include "platform/system/length_units.h"

namespace kalvo::plate {

// The section's geometry and the largest stress with its safety factors, or a line that there are no results.
void PrintSummary(PrintLayout& page, const Analysis& analysis, const LengthUnit& unit);

// The material and the thickness; the heat task has neither.
void PrintParameters(PrintLayout& page, const Analysis& analysis);

}  // namespace kalvo::plate
