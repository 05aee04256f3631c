// A window that the program paints itself, and its scroll bars.
#pragma once

#include <functional>
#include <memory>

#include "platform/graphics/canvas.h"
#include "platform/ui/widget.h"

namespace kalvo {

enum class MouseButton { kNone, kLeft, kRight };

struct MouseEvent {
  Point position;                           // In client pixels; outside the window while dragging.
  MouseButton button = MouseButton::kNone;  // The one that went down or up.
  bool left_down = false;
  bool shift = false;
  bool control = false;
  bool double_click = false;  // A double click arrives as two presses; this marks the second.
};

enum class Key {
  kOther,
  kLeft,
  kRight,
  kUp,
  kDown,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kEnter,
  kInsert,
  kDelete,
  kEscape,
  kSpace,
  kTab
};

struct KeyEvent {
  Key key = Key::kOther;
  bool shift = false;
  bool control = false;
};

enum class StockCursor { kArrow, kCross, kHand, kBlank };
enum class Axis { kHorizontal, kVertical };

class Window;

// What the user did to a scroll bar.
enum class ScrollAction { kLineBack, kLineForward, kPageBack, kPageForward, kToStart, kToEnd, kDrag };

class ScrollBar : public Widget {
 public:
  ScrollBar(Window& parent, Axis axis);
  static int Thickness();

  void SetRange(int minimum, int maximum, int line_step = 1, int page_step = 10);
  // Clamped to the range; does not call on_scroll.
  void SetPosition(int position);
  int Position() const;
  // From now on a drag is reported once, when the thumb is released.
  void ReportDragAtRelease();

  // The bar has already moved to `position`; the handler may put it elsewhere.
  std::function<void(ScrollAction action, int position)> on_scroll;
};

// The picture is retained: on_paint runs only after Invalidate or a resize, always for the whole window,
// and what is drawn through GetCanvas stays until then. From a press to its release the window has the mouse.
class Window : public Widget {
 public:
  explicit Window(Window& parent);
  ~Window() override;

  // What on_paint starts from; the face colour at first.
  void SetBackground(Color color);
  // Asks for on_paint, soon. Cheap to call often.
  void Invalidate();
  // Paints now if that has been asked for.
  void Update();
  // Draws on the retained picture, which shows when the canvas is destroyed.
  Canvas GetCanvas();

  void SetCursor(StockCursor cursor);
  void SetCursor(const Picture& picture, Point hot_spot);
  // Where the system allows it; no mouse move is reported for it.
  void WarpPointer(Point position);
  // Lets Tab reach the window in a dialog. Any window with on_key takes the focus at a click.
  void SetTabStop();

  // Appears along the bottom or right edge at first use, outside the client area. The wheel works it.
  ScrollBar& GetScrollBar(Axis axis);
  // A hidden bar gives its room back to the client area.
  void ShowScrollBar(Axis axis, bool shown);

  std::function<void(Canvas&)> on_paint;
  // The client size has changed; Move calls it before it returns.
  std::function<void()> on_resize;
  std::function<void(const MouseEvent&)> on_mouse_move;
  std::function<void(const MouseEvent&)> on_mouse_down;
  std::function<void(const MouseEvent&)> on_mouse_up;
  std::function<void()> on_mouse_leave;
  // Notches are positive away from the user.
  std::function<void(int notches, const MouseEvent&)> on_wheel;
  // False passes the key on to the parent.
  std::function<bool(const KeyEvent&)> on_key;
  std::function<void(bool gained)> on_focus;

  struct Surface;
  // For the rest of the platform layer: a window without a parent yet.
  Window();
  Surface& GetSurface() const { return *surface_; }

 private:
  std::unique_ptr<Surface> surface_;
};

}  // namespace kalvo
