// A top-level window with a title and, if wanted, a menu bar. Its children are placed in on_resize.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ui/menu.h"
#include "platform/ui/window.h"

namespace kalvo {

class Frame : public Window {
 public:
  // The main frame: Application::Run ends when it closes. It starts with the screen's size.
  explicit Frame(std::string_view title);
  // A frame that stays above its owner, and is usable while the owner is.
  Frame(Owner owner, std::string_view title);
  ~Frame() override;

  void ShowMaximized();
  // Shows the frame maximised, holds the program's other windows back, and returns once it has closed.
  void RunModal();
  // Calls on_close and hides the frame, as the title bar's button does.
  void Close();
  void SetMinimumClientSize(Size size);
  // True until the system has settled the size of a frame just shown: the resizes up to then are not the
  // user's and count as one.
  bool IsAppearing() const;

  void SetMenu(const Menu& menu);
  // A key whose menu item is grey, or lies in a grey menu, does nothing.
  void SetAccelerators(std::vector<Accelerator> accelerators);
  // These apply to every item with the command and ignore an unknown one. Only the program moves a check.
  void EnableItem(int command, bool enabled);
  void CheckItem(int command, bool checked);
  void ReplaceItem(int command, int new_command, std::string_view new_text);
  // An item of the menu bar itself, by position.
  void EnableTopItem(int position, bool enabled);

  std::function<void(int command)> on_command;
  // Asked before the title bar's button closes the frame: false keeps it open. Close itself does not ask.
  std::function<bool()> can_close;
  std::function<void()> on_close;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kalvo
