// The two rulers of the edit window, with the marks of the crosshair.
#pragma once

#include "platform/ui/window.h"
#include "truss/ui/workspace.h"

namespace kalvo::truss {

// Each ruler must be as long as the edit window and lie alongside it.
void URULERWNDPROC(Window& ruler, const Workspace& workspace);
void LRULERWNDPROC(Window& ruler, const Workspace& workspace);

}  // namespace kalvo::truss
