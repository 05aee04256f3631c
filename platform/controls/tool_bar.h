// Rows of picture buttons: in a frame, or floating as a palette.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/picture.h"
#include "platform/ui/window.h"

namespace kalvo {

struct ToolButton {
  int command = 0;  // 0 leaves a gap.
  Picture picture;
  // Its menu text, from which the tooltip is made.
  std::string text;
};

using ToolRows = std::vector<std::vector<ToolButton>>;

class ToolBar : public Widget {
 public:
  ToolBar(Window& parent, const ToolRows& rows);
  ~ToolBar() override;

  // The height that its rows need.
  int Height() const;

  // These ignore an unknown command. Only the program presses a button in; a click just sends the command.
  void EnableButton(int command, bool enabled);
  void CheckButton(int command, bool checked);
  void ReplaceButton(int command, const ToolButton& button);

  std::function<void(int command)> on_command;

 protected:
  explicit ToolBar(const ToolRows& rows);

 private:
  struct Buttons;
  std::unique_ptr<Buttons> buttons_;
};

// Shown at once, with its corner at a screen position. It does not take the keyboard from its owner.
class ToolPalette : public ToolBar {
 public:
  ToolPalette(Owner owner, std::string_view title, const ToolRows& rows, Point position);

  // Where a palette that replaces this one should open.
  Point Position() const;

  // A right click or the title bar's button has hidden it.
  std::function<void()> on_close;
};

}  // namespace kalvo
