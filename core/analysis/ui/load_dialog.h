// The dialog for the value of a run of pressure or temperature. Only plane stress and heat conduction have
// one; in another task these show nothing.
#pragma once

#include <optional>

#include "core/analysis/task/analysis.h"
#include "core/editor/editor.h"

namespace kalvo {

// The value for a new run, never 0; nothing after Cancel.
std::optional<double> AskDistributedLoad(EditorHost& host, TaskType task);

// Changes or deletes the run nearest to the editor's cursor.
void EditDistributedLoad(Editor& editor, Analysis& analysis);

}  // namespace kalvo
