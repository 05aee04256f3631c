// The value dialogs of boundary loads, and the menu of the results window.
#pragma once

#include "platform/ui/dialog_template.h"
#include "platform/ui/menu.h"

namespace kalvo {

namespace load_dialog {

// The delete button has a number of its own, apart from kOk and kCancel, so a handler can tell
// removing a load from giving it a new value or leaving it as it was.
inline constexpr int kValue = 101;
inline constexpr int kDelete = 102;
inline constexpr int kPressureHelp = 1098;
inline constexpr int kTemperatureHelp = 1103;

// Both dialogs share this layout and differ only in their three texts, so the same control numbers
// serve either one. The Help button is kHelp in both; which topic it stands for has to come from
// the caller.
inline DialogTemplate Template(const char* caption, const char* label, const char* delete_text) {
  using namespace layout;
  return {caption, Column{Field{label, Edit{kValue}},
                          Group{"", Column{Button{kDelete, delete_text},
                                           Buttons{Button{kOk, "O&k"}, Button{kCancel, "&Отмена"},
                                                   Button{kHelp, "&Подсказка"}}}}}};
}

inline DialogTemplate Distr_For_Dlg() {
  return Template("Давление", "Значение,  [Н/мм]", "&Удалить распределенную нагрузку");
}

inline DialogTemplate Distr_Temp_Dlg() {
  return Template("Температура", "Значение,  [C]", "&Удалить температуру на участке");
}

}  // namespace load_dialog

namespace results_command {
// The first four have the numbers of cmd::kColorSchemes, kUnits, kScale and kZoom: 14, 15, 18 and
// 19.
inline constexpr int kPalette = 14;
inline constexpr int kUnits = 15;
inline constexpr int kScale = 18;
inline constexpr int kZoom = 19;
inline constexpr int kClose = 135;
}  // namespace results_command

inline Menu Pres_Map_Menu() {
  using namespace results_command;
  // Each entry holds a command where a menu bar more often has a submenu.
  return {{"&Закрыть", kClose},
          {"&Единицы...", kUnits},
          {"&Палитра...", kPalette},
          {"&Масштаб...", kScale},
          {"&Увеличение", kZoom}};
}

}  // namespace kalvo
