// The colour schemes from which an editor or a results window takes its colours.
#pragma once

#include <string_view>

#include "core/geometry/view/editor_colors.h"
#include "platform/ui/widget.h"

namespace kalvo {

// Where a program keeps its schemes. One without loads has no colours for forces and fixings in them.
struct EditorColorStore {
  std::string_view settings_file;
  bool has_loads = false;
};

// Applies the stored current scheme.
void LoadEditorColors(const EditorColorStore& store, EditorColors& colors);

// Runs the scheme dialog, stores the schemes and applies the current one. The caller repaints.
void EditColorSchemes(Owner owner, const EditorColorStore& store, EditorColors& colors);

}  // namespace kalvo
