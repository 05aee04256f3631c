// Choosing what to print, and printing it.
#pragma once

#include "truss/ui/host.h"

namespace kalvo::truss {

// Asks for the content and for the printer; Cancel in either dialog prints nothing.
void PrintResults(TrussHost& host, Printer& printer);

}  // namespace kalvo::truss
