// The families of tools that add entities to the drawing.
#pragma once

#include "core/editor/tool.h"

namespace kalvo {

// Segment chains and rectangles.
std::vector<Tool> SegmentTools();
std::vector<Tool> ArcTools();
// Circles through points and tangent circles, each for the drawing proper and as an auxiliary one.
std::vector<Tool> CircleTools();
std::vector<Tool> AuxLineTools();
// Free points, points on lines and circles, and points at their crossings.
std::vector<Tool> PointTools();
// Fillet and chamfer.
std::vector<Tool> CornerTools();

}  // namespace kalvo
