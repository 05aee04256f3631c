// Top-level windows: appearing, closing, the menu bar and accelerators.
#include "platform/ui/frame.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScreen>

#include "platform/ui/native.h"

namespace kalvo {
namespace {

// A window manager has placed a new window well within this time.
constexpr int kAppearingMs = 1500;

// The Latin letter on the same key as a Russian one.
int LatinLetter(int key) {
  // The position in the string is the distance from 'A': С is at 2 and gives 'C'. Other keys pass
  // unchanged, so shortcuts work in both keyboard layouts.
  constexpr std::u16string_view kRussian = u"ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ";
  const auto letter = std::ranges::find(kRussian, key);
  return letter == kRussian.end() ? key : 'A' + static_cast<int>(letter - kRussian.begin());
}

// The toolkit moves the menus after a separator in the bar to its right end only for styles that ask for it.
class RightAlignedMenusStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* answer) const override {
    return hint == SH_DrawMenuBarSeparator ? 1 : QProxyStyle::styleHint(hint, option, widget, answer);
  }
};

// Calls visit(action, whether the user can reach it) for every item with the command.
void ForEachItem(const QWidget* menu, int command, const auto& visit, bool reachable = true) {
  // Ends the recursion at items without a submenu, and makes the calls below harmless before
  // SetMenu.
  if (menu == nullptr) return;
  for (QAction* action : menu->actions()) {
    // A grey menu makes everything beneath it unreachable, even items that are enabled themselves.
    const bool enabled = reachable && action->isEnabled();
    if (action->property(kIdProperty) == command) visit(*action, enabled);
    ForEachItem(action->menu(), command, visit, enabled);
  }
}

}  // namespace

struct Frame::State {
  explicit State(Frame& owner)
      : frame(owner), hook(owner.Native().widget, [this](QEvent* event) { return Handle(event); }) {}

  bool Handle(QEvent* event) {
    // A spontaneous show comes from the window system, such as on restoring a minimised window,
    // and must not restart the appearing period.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      shown_at = NativeApplication::Get().Now();
      user_acts_before = NativeApplication::Get().user_acts;
    } else if (event->type() == QEvent::Close) {
      // The toolkit must not close the widget itself: Close hides it, if can_close agrees or is
      // not set. on_close may destroy the frame, so nothing here touches it afterwards.
      event->ignore();
      if (!frame.can_close || frame.can_close()) frame.Close();
      return true;
    } else if (event->type() == QEvent::KeyPress && Accelerate(*static_cast<QKeyEvent*>(event))) {
      event->accept();
      return true;
    }
    return false;
  }

  bool Accelerate(const QKeyEvent& key) {
    const auto found = std::ranges::find(accelerators, LatinLetter(key.key()), &Accelerator::letter);
    // Control must be the only modifier: Ctrl+Shift with the letter is left to others.
    if (key.modifiers() != Qt::ControlModifier || found == accelerators.end()) return false;
    // A command without a menu item stays enabled. If several items share it, the last one visited
    // decides.
    bool enabled = true;
    ForEachItem(menu_bar, found->command, [&](QAction&, bool reachable) { enabled = reachable; });
    // Passes a copy of the command, as the handler may call SetAccelerators and replace the vector
    // that `found` points into.
    if (enabled) Notify(frame.on_command, int{found->command});
    // The key counts as handled even when its item is grey, so it does not go on to another
    // widget.
    return true;
  }

  Frame& frame;
  bool is_main = false;
  QMenuBar* menu_bar = nullptr;
  std::vector<Accelerator> accelerators;
  std::optional<std::int64_t> shown_at;
  int user_acts_before = 0;
  // Declared last, so that it is created after the members Handle uses and destroyed before them.
  EventHook hook;
};

Frame::Frame(std::string_view title) : Frame(nullptr, title) {
  state_->is_main = true;
  SetMinimumClientSize({640, 400});
}

Frame::Frame(Owner owner, std::string_view title) : state_(std::make_unique<State>(*this)) {
  QWidget& widget = *Native().widget;
  if (QWidget* parent = TopLevel(owner)) {
    widget.setParent(parent, Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  }
  SetTitle(title);
  widget.setGeometry(widget.screen()->availableGeometry());
  GetSurface().Arrange();
}

Frame::~Frame() = default;

void Frame::ShowMaximized() {
  // Set before showing, so that the frame does not first appear in its normal size.
  Native().widget->setWindowState(Qt::WindowMaximized);
  Show();
}

void Frame::RunModal() {
  QWidget& widget = *Native().widget;
  // Some desktops refuse to maximise a dialog.
  widget.setWindowFlags(Qt::Window);
  widget.setWindowState(Qt::WindowMaximized);
  NativeApplication::Get().RunModal(widget);
}

void Frame::Close() {
  // Turns null if on_close destroys the frame; the check after Notify then leaves without touching
  // any member.
  const QPointer<QWidget> widget = Native().widget;
  // Read before on_close, which may destroy state_. The exit is queued, so the handler and the
  // hiding below finish before the event loop ends.
  if (state_->is_main)
    QMetaObject::invokeMethod(
        qApp, [] { QApplication::exit(0); }, Qt::QueuedConnection);
  Notify(on_close);
  if (!widget) return;
  // Owned windows are hidden directly, without their own can_close or on_close being called.
  for (QWidget* owned : widget->findChildren<QWidget*>()) {
    if (owned->isWindow()) owned->hide();
  }
  widget->hide();
}

void Frame::SetMinimumClientSize(Size size) {
  // The bar's height is included only if SetMenu came first; the minimum is not recalculated
  // later.
  const int menu_height = state_->menu_bar ? state_->menu_bar->sizeHint().height() : 0;
  Native().widget->setMinimumSize(size.width, size.height + menu_height);
}

bool Frame::IsAppearing() const {
  const NativeApplication& application = NativeApplication::Get();
  // Shown at 10000 with 4 user acts, the frame is appearing until 11500, or until the count is no
  // longer 4. Before its first show it counts as appearing too.
  return !state_->shown_at || (application.user_acts == state_->user_acts_before &&
                               application.Now() < *state_->shown_at + kAppearingMs);
}

void Frame::SetMenu(const Menu& menu) {
  if (state_->menu_bar == nullptr) {
    GetSurface().menu_bar = state_->menu_bar = new QMenuBar(Native().widget);
    state_->menu_bar->setNativeMenuBar(false);
    auto* style = new RightAlignedMenusStyle;
    // setStyle does not take ownership, so the bar is made the parent that deletes the style.
    style->setParent(state_->menu_bar);
    state_->menu_bar->setStyle(style);
    // A child added to a window that is already visible stays hidden until it is shown.
    state_->menu_bar->show();
  }
  // The bar is reused, but its items are new: changes made by EnableItem, CheckItem or ReplaceItem
  // are lost and must be applied again.
  state_->menu_bar->clear();
  AddMenuItems(*state_->menu_bar, menu, Native().receiver,
               [this](int command) { Notify(on_command, command); });
  GetSurface().Arrange();
}

void Frame::SetAccelerators(std::vector<Accelerator> accelerators) {
  state_->accelerators = std::move(accelerators);
}

void Frame::EnableItem(int command, bool enabled) {
  ForEachItem(state_->menu_bar, command, [&](QAction& action, bool) { action.setEnabled(enabled); });
}

void Frame::CheckItem(int command, bool checked) {
  ForEachItem(state_->menu_bar, command, [&](QAction& action, bool) {
    // Must come first, because Qt ignores setChecked on an action that is not checkable.
    action.setCheckable(true);
    action.setChecked(checked);
  });
}

void Frame::ReplaceItem(int command, int new_command, std::string_view new_text) {
  ForEachItem(state_->menu_bar, command, [&](QAction& action, bool) {
    // From here on, the other calls find the item by new_command only. Accelerators keep the
    // command they were given.
    action.setProperty(kIdProperty, new_command);
    action.setText(ToQt(new_text));
  });
}

void Frame::EnableTopItem(int position, bool enabled) {
  // Needs a menu and a valid position. Separators in the bar count as positions too.
  state_->menu_bar->actions().at(position)->setEnabled(enabled);
}

}  // namespace kalvo
