// The closing tables of the report. A table without rows is left out, and rows count from 0.
#pragma once

#include "beam/calc/report/report_page.h"
#include "beam/calc/results.h"
#include "beam/model/beam.h"

namespace kalvo::beam {

// One table for each kind of point item, then the distributed loads.
void PrintLoadTables(ReportPage& page, const Beam& beam);
void PrintReactionsSection(ReportPage& page, const ResultDiagrams& results);
void PrintFrequencyTables(ReportPage& page, const VibrationResults& results);

}  // namespace kalvo::beam
