// The places where a frame offers a command: its menu, its toolbar and the one floating palette.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/controls/tool_bar.h"
#include "platform/ui/frame.h"
#include "resources/common/editor_buttons.h"

namespace kalvo {

// The buttons send their commands to the frame's on_command.
class CommandBars {
 public:
  CommandBars(Frame& frame, const std::vector<ToolButton>& buttons, std::vector<PaletteTemplate> palettes);

  ToolBar& toolbar() { return toolbar_; }

  void EnableCommand(int command, bool enabled);
  bool IsEnabled(int command) const { return !disabled_.contains(command); }
  // Checks these commands and presses their buttons, and no others.
  void SetChecked(std::set<int> commands);

  // In the place of the open palette; false, and nothing changes, when the command has none.
  bool OpenToolPalette(int command);
  void CloseToolPalette();
  // Where the next palette opens, on the screen, unless it replaces one.
  void SetPalettePosition(Point position) { palette_position_ = position; }

 private:
  void SetCommandCheck(int command, bool checked);
  void Send(int command);

  Frame& frame_;
  ToolBar toolbar_;
  std::vector<PaletteTemplate> palettes_;
  std::unique_ptr<ToolPalette> palette_;
  Point palette_position_;
  std::set<int> disabled_;
  std::set<int> checked_;
};

}  // namespace kalvo
