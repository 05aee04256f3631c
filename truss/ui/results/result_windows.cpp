// Placing, opening and closing the result windows.
#include "truss/ui/results/result_windows.h"

#include <algorithm>

#include "platform/graphics/decoration.h"
#include "platform/ui/application.h"

namespace kalvo::truss {
namespace {

// Room for the border and the title bar that the system puts around a window.
constexpr int kBorder = 3;
constexpr int kTitleBar = 28;

// A frame as wide as its whole title beside the title bar's icon and three buttons, each about as wide as
// the bar is high. The bar's font is the system's; a bold one of the usual size stands for it.
int TitledWidth(Window& window, std::string_view title) {
  Canvas canvas = window.GetCanvas();
  canvas.SetFont({.bold = true});
  return canvas.TextExtent(title).width + 4 * kTitleBar + 2 * kBorder;
}

}  // namespace

ResultWindows::ResultWindows(Frame& frame, Window& edit_window, const Workspace& workspace)
    : stresses(frame),
      color_range(frame, workspace.results.bounds),
      displacements(frame, workspace),
      frame_(frame),
      edit_window_(edit_window),
      workspace_(workspace),
      popups_{{{stresses, stresses.Table().Body(), kShowStresses, kHideStresses, "&Hide", 3.0 / 4, 1},
               // The legend opens at the left edge: at the right one it would lie on the rod table,
               // which takes the right quarter and opens with it.
               {color_range, color_range.Body(), kShowColorRange, kHideColorRange, "&Hide", 0, 1.0 / 6},
               {displacements, displacements.Table().Body(), kShowDisplacements, kHideDisplacements,
                "&Закрыть", 1.0 / 6, 2.0 / 3}}} {
  // A sixth of a small screen would cut its title to "Диапа... ветов".
  popups_[1].least_width = TitledWidth(color_range, ColorRangeWindow::kTitle);
  for (Popup& popup : popups_) Connect(popup);
}

void ResultWindows::Connect(Popup& popup) {
  popup.window.SetAccelerators(TrussAccelerators());
  popup.window.on_command = [this](int command) { frame_.on_command(command); };
  popup.window.on_close = [this, &popup] { Show(popup, false); };
  popup.window.SetContextMenu({{popup.hide_text, kHidePopup}}, [this, &popup](int) { Show(popup, false); });
  popup.window.on_key = [this, &popup](const KeyEvent& event) {
    if (event.key != Key::kTab || !event.control) return popup.body.HandleKey(event);
    if (&popup.window == &displacements) Beep();
    CycleFocus(popup.window);
    return true;
  };
}

void ResultWindows::Show(Popup& popup, bool shown, bool activate) {
  if (shown && !popup.placed) {
    Rect place = FirstPlace(popup).Inset(kBorder);
    place.top += kTitleBar;
    popup.window.Move(place);
    popup.placed = true;
  }
  if (shown && !activate) {
    popup.window.ShowInactive();
  } else {
    popup.window.Show(shown);
  }
  frame_.EnableItem(popup.show_command, !shown);
  frame_.EnableItem(popup.hide_command, shown);
}

// With the frame. A popup that opens where another one ends moves along when that one is widened.
Rect ResultWindows::FirstPlace(const Popup& popup) const {
  const Rect edit = Rect::At(edit_window_.ClientToScreen({}), edit_window_.ClientSize());
  Rect place = RelativeRect(edit, popup.left, popup.right, 0, 1);
  for (const Popup& other : popups_) {
    if (&other == &popup || other.right != popup.left) continue;
    const int shift = FirstPlace(other).right - place.left;
    place.left += shift;
    place.right += shift;
  }
  place.right = std::max(place.right, place.left + popup.least_width);
  return place;
}

void ResultWindows::ShowAfterCalculation() {
  stresses.Reset(workspace_.model);
  color_range.Reset();
  displacements.Reset();
  const ResultsDisplayMode& mode = workspace_.display_mode;
  // They open behind the keyboard, which stays with the menu and the edit window (or the demonstration).
  const bool shown[] = {mode.show_stresses && !mode.stresses_on_rods, mode.show_color_range,
                        mode.show_displacements};
  for (int i = 0; i < std::ssize(popups_); ++i) Show(popups_[i], shown[i], false);
}

void ResultWindows::HideAll() {
  for (Popup& popup : popups_) {
    Show(popup, false);
    frame_.EnableItem(popup.show_command, false);
  }
}

bool ResultWindows::HandleCommand(int command) {
  const auto popup = std::ranges::find_if(popups_, [command](const Popup& each) {
    return command == each.show_command || command == each.hide_command;
  });
  if (popup == popups_.end()) return false;
  Show(*popup, command == popup->show_command);
  return true;
}

void ResultWindows::EditWindowMoved() {
  for (Popup& popup : popups_) popup.placed = popup.window.IsVisible() && &popup.window != &stresses;
  if (stresses.IsVisible()) HandleCommand(kShowStresses);
}

void ResultWindows::CycleFocus(const Window& from) {
  bool passed = &from == &edit_window_;
  for (Popup& popup : popups_) {
    if (passed && popup.window.IsVisible()) return popup.body.SetFocus();
    passed = passed || &from == &popup.window;
  }
  edit_window_.SetFocus();
}

}  // namespace kalvo::truss
