// The printed summary: one page with the input and the results.
#pragma once

#include "bearing/model/document.h"
#include "platform/ui/printing.h"

namespace kalvo::bearing {

// Asks for the printer first.
void PrintSummary(Owner owner, Printer& printer, const Document& document);

}  // namespace kalvo::bearing
