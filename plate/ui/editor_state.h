// The editor's view and settings as the settings file and an archive hold them.
#pragma once

#include "core/analysis/archive/parameter_blocks.h"
#include "core/editor/editor.h"
#include "core/editor/view/editor_color_schemes.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {

inline constexpr EditorColorStore kColorStore{kSettingsFile, true};

// Applies the [editor] keys and the current colour scheme. The origin stays.
void ReadEditorSettings(Editor& editor);

StoredView StoreView(const Editor& editor);
void RestoreView(Editor& editor, const StoredView& stored);

}  // namespace kalvo::plate
