// The report's tables of forces, boundary values and fixings.
#pragma once

#include <vector>

#include "core/analysis/task/analysis.h"
#include "plate/report/table.h"
#include "platform/system/length_units.h"

namespace kalvo::plate {

// Those that the task has and that are not empty, in the order of printing.
std::vector<Table> LoadTables(const Analysis& analysis, const LengthUnit& unit);

}  // namespace kalvo::plate
