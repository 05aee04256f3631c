// Which commands each task offers.
#pragma once

#include "core/analysis/task/task_parameters.h"
#include "core/editor/editor.h"
#include "core/editor/windows/command_bars.h"

namespace kalvo::plate {

// Greys, enables and renames menu items and buttons for the task, closes the palette and cancels the
// construction. A tool that the task does not offer ends.
void ApplyTaskType(Editor& editor, CommandBars& bars, TaskType task);

}  // namespace kalvo::plate
