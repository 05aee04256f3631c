// Menus as values:  Menu{{"&Файл", {{"&Новый\tCtrl+N", kNew}, kSeparator, {"&Выход", kExit}}}, {"Расчёт",
// kRun}}
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kalvo {

struct MenuItem {
  MenuItem() = default;
  // "&" marks the mnemonic. What follows a tab is only shown; keys are bound by Frame::SetAccelerators.
  MenuItem(std::string_view item_text, int item_command) : text(item_text), command(item_command) {}
  // A submenu needs a command only to be enabled and greyed by it.
  MenuItem(std::string_view item_text, std::vector<MenuItem> submenu, int item_command = 0)
      : text(item_text), command(item_command), items(std::move(submenu)) {}

  std::string text;
  int command = 0;
  std::vector<MenuItem> items;
  bool checked = false;
  bool enabled = true;
};

// In a menu bar, a separator puts the menus after it at the bar's right end.
using Menu = std::vector<MenuItem>;

inline const MenuItem kSeparator;

// The text of the first item with the command, at any depth; empty when there is none.
std::string MenuText(const Menu& menu, int command);

// Ctrl with a Latin capital letter; the same key works under a Russian layout.
struct Accelerator {
  char letter;
  int command;
};

}  // namespace kalvo
