/*
 * Toolbar and palette send their commands to the frame, while enabling and checking run the other
 * way, to the menu, the toolbar and the palette if one is open. Both states are also kept in sets,
 * from which a palette opened later is brought up to date.
 */
#include "core/editor/windows/command_bars.h"

#include <algorithm>

namespace kalvo {

CommandBars::CommandBars(Frame& frame, const std::vector<ToolButton>& buttons,
                         std::vector<PaletteTemplate> palettes)
    : frame_(frame), toolbar_(frame, {buttons}), palettes_(std::move(palettes)) {
  toolbar_.on_command = [this](int command) { Send(command); };
}

void CommandBars::EnableCommand(int command, bool enabled) {
  if (enabled) {
    disabled_.erase(command);
  } else {
    disabled_.insert(command);
  }
  frame_.EnableItem(command, enabled);
  toolbar_.EnableButton(command, enabled);
  if (palette_) palette_->EnableButton(command, enabled);
}

void CommandBars::SetChecked(std::set<int> commands) {
  commands.erase(0);
  for (const int command : checked_) {
    // Only marks that fall away are cleared: going from {1, 2} to {2, 3} unchecks 1, then checks 2
    // and 3.
    if (!commands.contains(command)) SetCommandCheck(command, false);
  }
  for (const int command : commands) SetCommandCheck(command, true);
  checked_ = std::move(commands);
}

bool CommandBars::OpenToolPalette(int command) {
  // Looked up before anything is closed, so a command without a palette leaves the open one alone.
  const auto found = std::ranges::find(palettes_, command, &PaletteTemplate::command);
  if (found == palettes_.end()) return false;
  CloseToolPalette();
  palette_ = std::make_unique<ToolPalette>(frame_, found->title, found->rows, palette_position_);
  palette_->on_command = [this](int chosen) { Send(chosen); };
  palette_->on_close = [this] { CloseToolPalette(); };
  for (const int checked : checked_) palette_->CheckButton(checked, true);
  for (const int disabled : disabled_) palette_->EnableButton(disabled, false);
  return true;
}

void CommandBars::CloseToolPalette() {
  if (!palette_) return;
  // Read before the palette is destroyed, so the next one opens in the same place.
  palette_position_ = palette_->Position();
  palette_.reset();
}

void CommandBars::SetCommandCheck(int command, bool checked) {
  frame_.CheckItem(command, checked);
  toolbar_.CheckButton(command, checked);
  if (palette_) palette_->CheckButton(command, checked);
}

void CommandBars::Send(int command) {
  if (frame_.on_command) frame_.on_command(command);
}

}  // namespace kalvo
