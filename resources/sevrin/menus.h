// The plate program's commands, menu bar, keys and buttons.
#pragma once

#include <vector>

#include "platform/ui/menu.h"
#include "resources/common/editor_buttons.h"
#include "resources/common/editor_commands.h"

namespace kalvo::plate {

// Beside those of the editor.
namespace command {
inline constexpr int kPrint = 13;
inline constexpr int kForcePalette = 24;
inline constexpr int kParameters = 25;
inline constexpr int kCalculate = 26;
inline constexpr int kResults = 27;
inline constexpr int kCrosshair = 28;
inline constexpr int kHelpContents = 31;
inline constexpr int kAbout = 67;
inline constexpr int kDeleteNormalForces = 96;
inline constexpr int kDeleteTangentialForces = 97;
inline constexpr int kTask = 132;
inline constexpr int kPrinterSetup = 601;
inline constexpr int kExit = 602;
}  // namespace command

// The positions in the menu bar of the items that need a task.
inline constexpr int kFirstTaskMenu = 4;
inline constexpr int kLastTaskMenu = 9;

Menu MainMenu();
std::vector<Accelerator> MainAccelerators();
std::vector<ToolButton> MainButtons();
std::vector<PaletteTemplate> MainPalettes();

// The heat task has the second in the place of the first.
ToolButton ForcePaletteButton();
ToolButton TemperatureButton();
// Its text follows the task.
ToolButton ParametersButton(int text_id);

}  // namespace kalvo::plate
