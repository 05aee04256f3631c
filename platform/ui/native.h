// The toolkit's side of the windows. Only the platform layer and the test driver include this.
#pragma once

#include <QAbstractSlider>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "platform/graphics/image.h"
#include "platform/graphics/native.h"
#include "platform/ui/application.h"
#include "platform/ui/window.h"

namespace kalvo {

// Properties of toolkit widgets: a control's id or command, the Window that a widget stands for, and the
// context that a help viewer shows.
inline constexpr char kIdProperty[] = "kalvo_id";
inline constexpr char kWindowProperty[] = "kalvo_window";
inline constexpr char kHelpContextProperty[] = "kalvo_help_context";

struct KeyCode {
  Key key;
  int code;
};
inline constexpr KeyCode kKeyCodes[] = {
    {Key::kLeft, Qt::Key_Left},     {Key::kRight, Qt::Key_Right},   {Key::kUp, Qt::Key_Up},
    {Key::kDown, Qt::Key_Down},     {Key::kPageUp, Qt::Key_PageUp}, {Key::kPageDown, Qt::Key_PageDown},
    {Key::kHome, Qt::Key_Home},     {Key::kEnd, Qt::Key_End},       {Key::kEnter, Qt::Key_Return},
    {Key::kInsert, Qt::Key_Insert}, {Key::kDelete, Qt::Key_Delete}, {Key::kEscape, Qt::Key_Escape},
    {Key::kSpace, Qt::Key_Space},   {Key::kTab, Qt::Key_Tab}};

struct ScrollCode {
  ScrollAction action;
  QAbstractSlider::SliderAction code;
};
inline constexpr ScrollCode kScrollCodes[] = {
    {ScrollAction::kLineBack, QAbstractSlider::SliderSingleStepSub},
    {ScrollAction::kLineForward, QAbstractSlider::SliderSingleStepAdd},
    {ScrollAction::kPageBack, QAbstractSlider::SliderPageStepSub},
    {ScrollAction::kPageForward, QAbstractSlider::SliderPageStepAdd},
    {ScrollAction::kToStart, QAbstractSlider::SliderToMinimum},
    {ScrollAction::kToEnd, QAbstractSlider::SliderToMaximum},
    {ScrollAction::kDrag, QAbstractSlider::SliderMove}};

struct NativeWidget {
  QPointer<QWidget> widget;
  QPointer<QWidget> client;  // The widget itself, unless it has bars.
  // The receiver of its connections, which so end with the Widget; the toolkit's widget lives a little
  // longer.
  QObject receiver;
  // Follows a change of size at once; the toolkit tells a hidden widget only when it is shown.
  std::function<void()> arrange;

  void Adopt(QWidget* made) { widget = client = made; }
};

// Hands a widget's events to a function, which returns true to swallow one.
class EventHook : public QObject {
 public:
  EventHook(QObject* watched, std::function<bool(QEvent*)> handler) : handler_(std::move(handler)) {
    watched->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject*, QEvent* event) override { return std::function(handler_)(event); }

  std::function<bool(QEvent*)> handler_;
};

// Calls a copy of the handler, if there is one: it may replace itself or destroy its window.
template <class... Parameters, class... Arguments>
void Notify(std::function<void(Parameters...)> handler, Arguments&&... arguments) {
  if (handler) handler(std::forward<Arguments>(arguments)...);
}

struct Window::Surface {
  explicit Surface(Window& owner);

  void Arrange();
  void Render();
  bool HandleClientEvent(QEvent* event);
  bool HandleOuterEvent(QEvent* event);
  void HandleWheel(QWheelEvent& event);

  Window& window;
  QWidget* client;
  QWidget* menu_bar = nullptr;
  std::unique_ptr<ScrollBar> scroll_bars[2];
  Image image{Size{}};
  Color background = kFaceColor;
  bool dirty = true;
  std::optional<Size> reported_size;
  std::optional<Point> warped_to;
  int wheel_rest = 0;
  EventHook client_hook;
  EventHook outer_hook;
};

class NativeApplication : public QApplication {
 public:
  NativeApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  static NativeApplication& Get() { return *static_cast<NativeApplication*>(instance()); }

  // Shows a top-level widget modally and returns once it is hidden.
  void RunModal(QWidget& widget);
  // In milliseconds.
  std::int64_t Now() const;
  // For a manual clock, which the second moves to the first timer that is due.
  bool HasTimerDue(std::int64_t time) const;
  void RunNextTimer();

  // What a test driver replaces: the screen, the clock, and the wait for a modal widget to be hidden.
  std::optional<DisplaySize> screen_size;
  std::optional<std::int64_t> manual_clock;
  std::function<void(QWidget&)> wait_for_user;

  std::vector<Timer::State*> timers;
  int user_acts = 0;  // Presses of a key or a button so far.

 private:
  bool notify(QObject* receiver, QEvent* event) override;
};

// The top-level widget of the owner, if any.
QWidget* TopLevel(Owner owner);
// Adds the menu's items to a menu, a menu bar or a widget's context menu.
void AddMenuItems(QWidget& target, const Menu& menu, QObject& receiver,
                  const std::function<void(int)>& on_command);
QIcon MakeIcon(const Picture& picture, Size size);

}  // namespace kalvo
