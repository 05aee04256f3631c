// What the editor of a program with loads gets from the analysis: four tools and a painter.
#pragma once

#include <string>
#include <vector>

#include "core/analysis/task/analysis.h"
#include "core/editor/editor.h"

namespace kalvo {

// Point fixing, boundary fixing, distributed load and boundary temperature. `analysis` outlives the tools;
// the caption is that of their question before a fixing is deleted.
std::vector<Tool> FixingAndLoadTools(Analysis& analysis, const std::string& warning_caption);

// Point fixings, forces, boundary fixings and boundary loads, in the editor's colours and sizes.
void PaintLoading(Canvas& canvas, const Editor& editor, const Analysis& analysis);

}  // namespace kalvo
