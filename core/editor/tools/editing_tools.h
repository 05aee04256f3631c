// The families of tools that work on what is already drawn.
#pragma once

#include "core/editor/tool.h"

namespace kalvo {

// Select, move, copy and symmetry.
std::vector<Tool> SelectionTools();

// Marking outlines as outer contours and as holes.
std::vector<Tool> ContourTools();

// A constructed entity is edited with the rubber band and the readout of the tool that built it.
Tool EditTool(const std::vector<Tool>& construction_tools);

}  // namespace kalvo
