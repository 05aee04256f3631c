// The dialogs that set the sizes for the fillet and chamfer tools.
#pragma once

#include "core/editor/editor.h"

namespace kalvo {

void OpenFilletRadiusDialog(Editor& editor);
void OpenChamferDialog(Editor& editor);

}  // namespace kalvo
