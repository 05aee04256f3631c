// The dialogs that change how the truss and its results are shown.
#pragma once

#include "truss/ui/host.h"

namespace kalvo::truss {

void UNITSWNDPROC(Dialog& dialog, TrussHost& host);
void SCALEWNDPROC(Dialog& dialog, TrussHost& host);
void GRIDWNDPROC(Dialog& dialog, TrussHost& host);
void RESULTSMODEWNDPROC(Dialog& dialog, TrussHost& host);

}  // namespace kalvo::truss
