// The operations common to all widgets, and holding back input.
#include "platform/ui/widget.h"

#include <QAction>

#include "platform/ui/native.h"

namespace kalvo {

// Forwards widget operations to a toolkit widget held in NativeWidget, and filters input for
// InputBlock. A new Widget holds none yet: `widget` and `client` must be filled in before the
// other operations, which use them unchecked.
Widget::Widget() : native_(std::make_unique<NativeWidget>()) {}

Widget::~Widget() {
  // The pointer is already null if the toolkit deleted the widget along with its parent.
  if (!native_->widget) return;
  native_->widget->hide();
  // Deletion waits for the event loop, because a handler of this widget may still be running.
  native_->widget->deleteLater();
}

void Widget::Show(bool shown) {
  native_->widget->setVisible(shown);
  if (shown && native_->widget->isWindow()) native_->widget->raise();
}

void Widget::ShowInactive() {
  QWidget& widget = *native_->widget;
  widget.setAttribute(Qt::WA_ShowWithoutActivating);
  Show();
  // Cleared again so that a later Show activates the window as usual.
  widget.setAttribute(Qt::WA_ShowWithoutActivating, false);
}

bool Widget::IsVisible() const { return native_->widget->isVisible(); }

void Widget::Move(Rect place) {
  native_->widget->setGeometry(place.left, place.top, std::max(0, place.Width()),
                               std::max(0, place.Height()));
  Notify(native_->arrange);
}

Rect Widget::Place() const {
  const QRect place = native_->widget->geometry();
  return Rect::At(FromQt(place.topLeft()), FromQt(place.size()));
}

Size Widget::ClientSize() const { return FromQt(native_->client->size()); }

Point Widget::ClientToScreen(Point point) const { return FromQt(native_->client->mapToGlobal(ToQt(point))); }

void Widget::SetFocus() {
  QWidget& top = *native_->widget->window();
  if (top.isVisible() && !top.isActiveWindow()) {
    top.raise();
    top.activateWindow();
  }
  // A dialog gives the keyboard back to the control that had it.
  if (native_->client != &top) native_->client->setFocus();
}

bool Widget::HasFocus() const {
  const QWidget* focus = QApplication::focusWidget();
  // The widget itself counts too; focus in a separate window that it owns does not.
  return focus != nullptr && native_->widget->isAncestorOf(focus);
}

void Widget::SetTitle(std::string_view title) {
  native_->widget->setAccessibleName(ToQt(title));
  // The toolkit would take "[*]" for its own mark of a changed document.
  if (native_->widget->isWindow()) native_->widget->setWindowTitle(ToQt(title).replace("[*]", "[*][*]"));
}

void Widget::SetContextMenu(const Menu& menu, std::function<void(int)> on_command) {
  QWidget& widget = *native_->widget;
  for (QAction* action : widget.actions()) {
    widget.removeAction(action);
    // The caller may be the handler of one of these actions, so the action must outlive this call.
    action->deleteLater();
  }
  widget.setContextMenuPolicy(Qt::ActionsContextMenu);
  AddMenuItems(widget, menu, native_->receiver, on_command);
}

QWidget* TopLevel(Owner owner) { return owner.widget ? owner.widget->Native().widget->window() : nullptr; }

class InputBlock::Filter : public QObject {
 public:
  explicit Filter(const Widget* except) : except_(except ? except->Native().widget : nullptr) {
    QApplication::instance()->installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* target, QEvent* event) override {
    const QEvent::Type type = event->type();
    const bool from_user =
        event->isInputEvent() || type == QEvent::Shortcut || (type == QEvent::Close && event->spontaneous());
    // Window objects get an event first and pass it to a widget, where it is judged; stopping it
    // here would cut off `except` too.
    if (!from_user || target->isWindowType()) return false;
    // A dialog whose parent lies within `except` passes as well.
    for (const QObject* object = target; object != nullptr; object = object->parent()) {
      if (object == except_) return false;
    }
    // Swallowing alone would leave the event accepted, and the window would close.
    if (type == QEvent::Close) event->ignore();
    return true;
  }

  QPointer<QWidget> except_;
};

InputBlock::InputBlock(const Widget* except) : filter_(std::make_unique<Filter>(except)) {}

InputBlock::~InputBlock() = default;

}  // namespace kalvo
