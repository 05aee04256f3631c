/*
 * Assembles the main window's menu bar, keys, toolbar and palettes from the editor's common parts
 * and the plate program's own commands. The menu is the source for the rest: most buttons added
 * here look up their text in it by command id, so such a command needs a menu item first. The keys
 * are listed apart from the menu and have to agree with the key names in its texts. Nothing is
 * stored, and the functions can be called in any order.
 */
#include "resources/sevrin/menus.h"

#include "resources/common/editor_menus.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {
namespace {

using namespace cmd;
using namespace command;

// The part after \t only displays a key. The key works through the accelerator list, so a change
// here needs the same change there.
MenuItem FileMenu() {
  return {"&Файл",
          {{"&Загрузить...\tCtrl+L", kLoad},
           {"&Сохранить...\tCtrl+S", kSave},
           {"&Новый\tCtrl+N", kNew},
           kSeparator,
           {"&Печать...\tCtrl+P", kPrint},
           {"&Установка принтера...", kPrinterSetup},
           kSeparator,
           {"&Выход\tCtrl+X", kExit}}};
}

// The contour items come first, and the plate's own items follow after a separator.
MenuItem DataMenu() {
  Menu items = ContourItems();
  items.insert(items.end(), {kSeparator,
                             {"&Нормальная сила\tCtrl+O", kNormalForce},
                             {"&Касательная сила\tCtrl+A", kTangentialForce},
                             {"Удалить нормальные силы", kDeleteNormalForces},
                             {"Удалить касательные силы", kDeleteTangentialForces},
                             {"Распределенная нагрузка", kDistributedLoad},
                             kSeparator,
                             {"Закрепление &точки", kPointFixing},
                             {"Закрепление участка &границы", kBoundaryFixing},
                             kSeparator,
                             {"&Параметры пластины", kParameters}});
  return {"&Данные", items};
}

// Builds the whole menu again for each button to find the text of one command. For this reason
// MainMenu and its helpers must not call it, or the two would call each other without end.
ToolButton MenuButton(int id, const char* picture) {
  return {id, Picture(picture), MenuText(MainMenu(), id)};
}

}  // namespace

// The order is tied to kFirstTaskMenu and kLastTaskMenu, which count from 0: File is 0, Task 1,
// View 2, Settings 3, then Edit at 4 through Results at 9, and help at 10. An item added or moved
// before Results means changing those constants, or the wrong items will be treated as needing a
// task.
Menu MainMenu() {
  const Menu help{{"&Подсказка\tCtrl+H", kHelpContents}, {"&О программе...\tCtrl+B", kAbout}};
  return {FileMenu(),
          {"&Задача...", kTask},
          ViewMenu(),
          SettingsMenu(kCrosshair),
          EditMenu(),
          AuxiliaryMenu(),
          ConstructionMenu(),
          DataMenu(),
          {"Расчёт", kCalculate},
          {"Р&езультаты...", kResults},
          {"&?", help}};
}

// Adds to the editor's keys those of the plate program. Ctrl+X leaves the program and Ctrl+A adds
// a tangential force, so neither has its common meaning of cut or select all.
std::vector<Accelerator> MainAccelerators() {
  std::vector<Accelerator> keys = EditorAccelerators(kCrosshair);
  keys.insert(keys.end(), {{'P', kPrint},
                           {'X', kExit},
                           {'O', kNormalForce},
                           {'A', kTangentialForce},
                           {'H', kHelpContents},
                           {'B', kAbout}});
  return keys;
}

std::vector<ToolButton> MainButtons() {
  // A default-made button stands for a gap between groups.
  const ToolButton gap;
  std::vector<ToolButton> buttons = EditorButtons();
  // Goes in at the front, so the file buttons come before the editor's, while the insertion below
  // adds to the end.
  buttons.insert(buttons.begin(),
                 {MenuButton(kNew, "common/icons/new"), MenuButton(kLoad, "common/icons/open"),
                  MenuButton(kSave, "common/icons/save"), MenuButton(kPrint, "common/icons/print"), gap});
  buttons.insert(
      buttons.end(),
      {ForcePaletteButton(), gap, ParametersButton(text::kPlateParameters),
       MenuButton(kCalculate, "common/icons/calculate"), MenuButton(kResults, "common/icons/results"), gap,
       CrosshairButton(kCrosshair), MenuButton(kPointFixing, "sevrin/tools/point_fixing"),
       MenuButton(kBoundaryFixing, "sevrin/tools/boundary_fixing"), gap,
       MenuButton(kHelpContents, "common/icons/help")});
  return buttons;
}

// The palette has the id of the button from ForcePaletteButton and takes its title from it, so the
// two stay in step.
std::vector<PaletteTemplate> MainPalettes() {
  std::vector<PaletteTemplate> palettes = EditorPalettes();
  palettes.push_back({kForcePalette,
                      ForcePaletteButton().text,
                      {{MenuButton(kNormalForce, "sevrin/tools/normal_force"),
                        MenuButton(kTangentialForce, "sevrin/tools/tangential_force"),
                        MenuButton(kDeleteNormalForces, "sevrin/tools/delete_normal_forces"),
                        MenuButton(kDeleteTangentialForces, "sevrin/tools/delete_tangential_forces"),
                        MenuButton(kDistributedLoad, "sevrin/tools/distributed_load")}}});
  return palettes;
}

ToolButton ForcePaletteButton() { return {kForcePalette, Picture("sevrin/tools/force_tools"), "Сила"}; }

// The same name is a command id and a text id; the text:: prefix picks the latter for the lookup.
ToolButton TemperatureButton() {
  return {kBoundaryTemperature, Picture("sevrin/tools/temperature"),
          LoadString(kStrings, text::kBoundaryTemperature)};
}

// Only the text varies. The command and the picture stay the same, so one handler serves both the
// plate's and the material's parameters.
ToolButton ParametersButton(int text_id) {
  return {kParameters, Picture("sevrin/tools/parameters"), LoadString(kStrings, text_id)};
}

}  // namespace kalvo::plate
