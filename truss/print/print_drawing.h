// The drawing of the truss at the head of a printout.
#pragma once

#include "truss/print/print_page.h"
#include "truss/print/printout.h"

namespace kalvo::truss {

// As large as the rest of the page allows, but with the shortest rod no longer than 30 mm.
void PrintDrawing(PrintPage& page, const TrussModel& model, const PrintSelection& selection);

}  // namespace kalvo::truss
