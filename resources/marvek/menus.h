// The menus and toolbars of the main window and of the section editor.
#pragma once

#include "platform/controls/tool_bar.h"
#include "platform/ui/menu.h"

namespace kalvo::beam {

Menu MainMenu();
ToolRows MainToolbar();

Menu SectionEditorMenu();
std::vector<ToolButton> SectionEditorButtons();

}  // namespace kalvo::beam
