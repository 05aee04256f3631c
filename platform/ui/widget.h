// What every window, dialog and control can do.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/graphics/types.h"
#include "platform/ui/menu.h"

namespace kalvo {

struct NativeWidget;

// Widgets are ordinary objects: members or locals, children declared after their parent. One may be
// destroyed from within its own handler. A child is visible from the start and gets its place from Move;
// a top-level window appears at Show.
class Widget {
 public:
  virtual ~Widget();
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;

  void Show(bool shown = true);
  void Hide() { Show(false); }
  // A top-level window appears above the others but leaves the keyboard with the active one.
  void ShowInactive();
  bool IsVisible() const;

  // In the parent's client pixels; for a top-level window in screen pixels, without its title bar.
  void Move(Rect place);
  Rect Place() const;
  // Without menu bar and scroll bars.
  Size ClientSize() const;
  Rect ClientRect() const { return Rect::At({}, ClientSize()); }
  Point ClientToScreen(Point point) const;

  // Also brings its top-level window to the front.
  void SetFocus();
  // Whether it, or a child, has the keyboard.
  bool HasFocus() const;

  // Of a top-level window. A child's title is never shown; it names the child to screen readers.
  void SetTitle(std::string_view title);

  // Opened by a right click on it or on a child. Set it again to change its check marks.
  void SetContextMenu(const Menu& menu, std::function<void(int command)> on_command);

  // For the rest of the platform layer.
  NativeWidget& Native() const { return *native_; }

 protected:
  Widget();

 private:
  std::unique_ptr<NativeWidget> native_;
};

// The window that a dialog or a box belongs to: any widget within it, or nullptr for none.
struct Owner {
  Owner(const Widget& owner) : widget(&owner) {}
  Owner(const Widget* owner) : widget(owner) {}
  Owner(std::nullptr_t) {}

  const Widget* widget = nullptr;
};

// While it lives, mouse and keyboard reach none of the program's windows but `except`.
class InputBlock {
 public:
  explicit InputBlock(const Widget* except = nullptr);
  ~InputBlock();

 private:
  class Filter;
  std::unique_ptr<Filter> filter_;
};

}  // namespace kalvo
