// The editor's menus, from which each program puts its menu bar together.
#pragma once

#include <vector>

#include "platform/ui/menu.h"

namespace kalvo {

MenuItem ViewMenu();
MenuItem SettingsMenu(int crosshair_command);
MenuItem EditMenu();
MenuItem AuxiliaryMenu();
MenuItem ConstructionMenu();
// Marking contours, and showing and hiding the surface.
std::vector<MenuItem> ContourItems();

// The keys that the File menu's New, Load and Save and the Settings menu show.
std::vector<Accelerator> EditorAccelerators(int crosshair_command);

}  // namespace kalvo
