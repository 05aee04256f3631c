// The editor's toolbar buttons and floating palettes.
#pragma once

#include <string>
#include <vector>

#include "platform/controls/tool_bar.h"

namespace kalvo {

struct PaletteTemplate {
  int command = 0;  // that opens it
  std::string title;
  ToolRows rows;
};

// The nine palettes that every program has.
std::vector<PaletteTemplate> EditorPalettes();

// The run of buttons from the colour schemes to the contour palette, for the middle of a toolbar.
std::vector<ToolButton> EditorButtons();
ToolButton CrosshairButton(int crosshair_command);

}  // namespace kalvo
