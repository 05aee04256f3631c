// The dialogs that change the truss. Each hides the results when it has changed something.
#pragma once

#include <vector>

#include "truss/ui/host.h"

namespace kalvo::truss {

void NODESWNDPROC(Dialog& dialog, TrussHost& host, int node);

// A force of zero is no force.
void FORCEWNDPROC(Dialog& dialog, TrussHost& host, int node);

// Shows the first of the rods; OK writes to all of them.
void PIVOTPARAMWNDPROC(Dialog& dialog, TrussHost& host, const std::vector<int>& rods);

// One value for every rod, present and future.
void SAMECROSSSECTIONWNDPROC(Dialog& dialog, TrussHost& host);
void SAMEYOUNGMODULUSWNDPROC(Dialog& dialog, TrussHost& host);

}  // namespace kalvo::truss
