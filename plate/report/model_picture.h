// The report's picture: the result map with the loads on it, and a scale along two of its sides.
#pragma once

#include "core/analysis/task/analysis.h"
#include "core/geometry/view/editor_colors.h"
#include "plate/report/print_layout.h"

namespace kalvo::plate {

// `box` is that of the surface and has an area. Leaves the cursor at the picture's lower edge.
void PrintModelPicture(PrintLayout& page, const Drawing& drawing, const Analysis& analysis,
                       const EditorColors& colors, const Box2D& box);

}  // namespace kalvo::plate
