// The strip above the edit window that shows the cursor's coordinates and the input mode.
#pragma once

#include <string>

#include "platform/ui/window.h"
#include "truss/ui/workspace.h"

namespace kalvo::truss {

// In user units, from the selected node if there is one.
std::string CursorCoordinatesText(const Workspace& workspace);

void DATAWNDPROC(Window& window, const Workspace& workspace);

}  // namespace kalvo::truss
