// The dialogs for the task, its parameters and the summary of its results.
#pragma once

#include <functional>

#include "core/analysis/task/analysis.h"
#include "platform/ui/widget.h"

namespace kalvo::plate {

// kNone after Cancel, or when nothing was chosen.
TaskType AskTaskType(Owner owner, TaskType current);

// The material of a section or a plate. An entry out of its field's range is refused with a message that
// gives the range, and the dialog stays open at it.
void EditTaskParameters(Owner owner, Analysis& analysis);

// For torsion with bending and plane stress. The dialog stays open while `show_map` shows the map.
void ShowResultsSummary(Owner owner, const Analysis& analysis, const std::function<void()>& show_map);

}  // namespace kalvo::plate
