// The units, scale, grid and cursor-step dialogs of a ruled view. Each applies what the user confirms.
#pragma once

#include "core/editor/editor_settings.h"
#include "core/editor/view/ruled_view.h"
#include "platform/controls/option_dialogs.h"

namespace kalvo {

void OpenUnitsDialog(RuledView& area, const HelpHandler& help = {});
// A new scale puts the origin back at (0, 0). True when it was confirmed.
bool OpenScaleDialog(RuledView& area, const HelpHandler& help = {});
void OpenGridDialog(RuledView& area, GridSettings& grid, const HelpHandler& help = {});
void OpenCursorStepDialog(RuledView& area, double& cursor_step, const HelpHandler& help = {});

}  // namespace kalvo
