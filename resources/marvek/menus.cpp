// The menu trees and the toolbar buttons. Shortcuts are only shown: no key is bound to them.
#include "resources/marvek/menus.h"

#include "resources/common/editor_buttons.h"
#include "resources/common/editor_menus.h"
#include "resources/marvek/commands.h"

namespace kalvo::beam {
namespace {

using namespace command;

// These three items are shared by the main menu and the section editor's menu. Both windows
// therefore send the same command numbers, and each must apply them to its own document.
const MenuItem kNewItem{"&Новый\tCtrl+N", cmd::kNew};
const MenuItem kLoadItem{"&Загрузить...\tCtrl+L", cmd::kLoad};
const MenuItem kSaveItem{"&Сохранить...\tCtrl+S", cmd::kSave};

// Both windows end their menu with this one, so its two commands must be answered in both.
MenuItem HelpMenu() {
  return {"&Справка", {{"&Содержание\tCtrl+H", kHelpContents}, {"&О программе...\tCtrl+B", kAbout}}};
}

// One entry of a toolbar list. A default entry, written {}, stands for a gap.
struct Icon {
  int command = 0;
  const char* picture = "";
};

// Makes the buttons in the order of the list and takes each one's text from the menu that has the
// same command, so a caption is written once. For example, kPrint gets its text from the
// "&Печать...\tCtrl+P" item. A command listed here should therefore also be in the menu passed in.
std::vector<ToolButton> ButtonsOf(const Menu& menu, std::initializer_list<Icon> icons) {
  std::vector<ToolButton> buttons;
  for (const Icon& icon : icons) {
    // A command of 0 gives an empty ToolButton, and neither a picture nor a menu text is looked up
    // for it. No real command may thus be numbered 0.
    buttons.push_back(icon.command
                          ? ToolButton{icon.command, Picture(icon.picture), MenuText(menu, icon.command)}
                          : ToolButton{});
  }
  return buttons;
}

}  // namespace

// The material and calculation entries have a command in place of a submenu, so they act as soon
// as they are chosen. kExit is 8, the number that accepts the section in the editor, so the two
// windows cannot share one handler for it.
Menu MainMenu() {
  return {
      {"&Файл",
       {kNewItem,
        kLoadItem,
        kSaveItem,
        kSeparator,
        {"&Печать...\tCtrl+P", kPrint},
        {"&Установка принтера...", kPrinterSetup},
        kSeparator,
        {"&Выход\tCtrl+X", kExit}}},
      ViewMenu(),
      {"&Установки",
       {{"&Единицы...\tCtrl+U", cmd::kUnits},
        {"&Масштаб...\tCtrl+C", cmd::kScale},
        {"&Палитра...\tCtrl+E", cmd::kColorSchemes},
        {"&Сетка...\tCtrl+G", cmd::kGrid},
        {"&Шаг курсора...\tCtrl+T", cmd::kCursorStep},
        kSeparator,
        {"&Увеличение\tCtrl+Z", cmd::kZoom}}},
      {"&Задать",
       {{"Сегмент", kSegment},
        kSeparator,
        {"Опора", kSupport},
        {"Заделка на левом конце", kClampLeft},
        {"Заделка на правом конце", kClampRight},
        kSeparator,
        {"Осевая сила", kAxialForce},
        {"Радиальная сила", kRadialForce},
        {"Распределенная нагрузка", kDistributedLoad},
        {"Момент изгиба", kBendingMoment},
        {"Момент кручения", kTorsionMoment},
        kSeparator,
        {"Присоединенная масса", kMass},
        {"Момент инерции", kInertia}}},
      {"&Материал...", kMaterial},
      {"&Расчет !", kCalculate},
      {"Р&езультаты", {{"&Графики...", kResults}, {"&Напряжения в сечении", kSectionStress}}},
      HelpMenu(),
  };
}

// Two rows: general commands with the material, then the parts and loads of the beam in the order
// of their menu. The empty entry sets the material button apart from the general ones.
ToolRows MainToolbar() {
  // Built once, because both rows take their texts from it.
  const Menu menu = MainMenu();
  return {ButtonsOf(menu, {{cmd::kNew, "common/icons/new"},
                           {cmd::kLoad, "common/icons/open"},
                           {cmd::kSave, "common/icons/save"},
                           {kPrint, "common/icons/print"},
                           {cmd::kColorSchemes, "common/icons/palette"},
                           {cmd::kUnits, "common/icons/units"},
                           {cmd::kGrid, "common/icons/grid"},
                           {cmd::kCursorStep, "common/icons/cursor_step"},
                           {cmd::kScale, "common/icons/scale"},
                           {cmd::kZoom, "common/icons/zoom_window"},
                           {},
                           {kMaterial, "marvek/icons/material"}}),
          ButtonsOf(menu, {{kSegment, "marvek/icons/segment"},
                           {kSupport, "marvek/icons/support"},
                           {kClampLeft, "marvek/icons/clamp_left"},
                           {kClampRight, "marvek/icons/clamp_right"},
                           {kAxialForce, "marvek/icons/axial_force"},
                           {kRadialForce, "marvek/icons/radial_force"},
                           {kDistributedLoad, "marvek/icons/distributed_load"},
                           {kBendingMoment, "marvek/icons/bending_moment"},
                           {kTorsionMoment, "marvek/icons/torsion_moment"},
                           {kMass, "marvek/icons/mass"},
                           {kInertia, "marvek/icons/inertia"}})};
}

// Mostly assembled from the drawing editor's menus, with this program's own ways to leave: accept
// or cancel. The crosshair command is passed in because its number belongs to this program.
Menu SectionEditorMenu() {
  return {
      {"&Файл",
       {kLoadItem,
        kSaveItem,
        kNewItem,
        kSeparator,
        {"O&k\tCtrl+X", kAcceptSection},
        {"&Отменить", kCancelSection}}},
      ViewMenu(),
      SettingsMenu(kCrosshair),
      EditMenu(),
      AuxiliaryMenu(),
      ConstructionMenu(),
      {"&Контур", ContourItems()},
      HelpMenu(),
  };
}

// The window's own buttons come first, then those of the drawing editor, then crosshair and help.
// The texts of the first five and of help come from the editor's menu, not the main one, since
// accept and cancel exist only there.
std::vector<ToolButton> SectionEditorButtons() {
  const Menu menu = SectionEditorMenu();
  std::vector<ToolButton> buttons = ButtonsOf(menu, {{kAcceptSection, "common/icons/ok"},
                                                     {kCancelSection, "common/icons/cancel"},
                                                     {cmd::kNew, "common/icons/new"},
                                                     {cmd::kLoad, "common/icons/open"},
                                                     {cmd::kSave, "common/icons/save"}});
  for (const ToolButton& button : EditorButtons()) buttons.push_back(button);
  // The number must be the one given to SettingsMenu, so that the button and the menu item send
  // the same command.
  buttons.push_back(CrosshairButton(kCrosshair));
  // Added by hand and not through the list above, because it has to follow the shared buttons.
  buttons.push_back({kHelpContents, Picture("common/icons/help"), MenuText(menu, kHelpContents)});
  return buttons;
}

}  // namespace kalvo::beam
