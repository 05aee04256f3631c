// The tools and dialogs with which point forces are placed, changed and deleted.
#pragma once

#include <vector>

#include "core/analysis/task/analysis.h"
#include "core/editor/tool.h"

namespace kalvo::plate {

// The left button places a force at the cursor, the right one edits the nearest. A new tangential force
// opens in `last_mode`, which the dialog keeps current.
std::vector<Tool> ForceTools(Analysis& analysis, ForceInputMode& last_mode);

}  // namespace kalvo::plate
