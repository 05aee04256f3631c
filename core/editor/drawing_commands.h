// The commands that change the drawing at once, without a tool.
#pragma once

#include "core/editor/editor.h"

namespace kalvo {

// Delete, the two Delete all, and showing or hiding the surface; false for any other command.
bool ExecuteDrawingCommand(Editor& editor, int command);

// Puts another drawing, such as an empty or a loaded one, in the place of the editor's. The tool stays, its
// construction and the loads on the old surface do not.
void ReplaceDrawing(Editor& editor, Drawing drawing);

}  // namespace kalvo
