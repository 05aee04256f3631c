// The retained picture of a window, its input events and its scroll bars.
#include "platform/ui/window.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>

#include "platform/ui/native.h"

namespace kalvo {
namespace {

// Keeps a picture of each window and repaints the screen from it. Invalidate marks the picture
// stale and asks for a paint event; Render then calls on_paint only if the picture is stale or its
// size or scale has changed. A hook on the client widget handles painting, mouse, wheel and focus,
// and one on the outer widget handles resizing and keys. Arrange divides the outer widget between
// menu bar, scroll bars and client.
constexpr int kWheelNotch = 120;

MouseEvent Translate(const QSinglePointEvent& event) {
  const Qt::MouseButton button = event.button();
  return {.position = FromQt(event.position().toPoint()),
          .button = button == Qt::LeftButton    ? MouseButton::kLeft
                    : button == Qt::RightButton ? MouseButton::kRight
                                                : MouseButton::kNone,
          .left_down = event.buttons().testFlag(Qt::LeftButton),
          .shift = event.modifiers().testFlag(Qt::ShiftModifier),
          .control = event.modifiers().testFlag(Qt::ControlModifier),
          .double_click = event.type() == QEvent::MouseButtonDblClick};
}

KeyEvent Translate(const QKeyEvent& event) {
  // Keypad Enter counts as Return; a key missing from the table is still reported, as kOther.
  const int code = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
  const auto known = std::ranges::find(kKeyCodes, code, &KeyCode::code);
  return {.key = known == std::end(kKeyCodes) ? Key::kOther : known->key,
          .shift = event.modifiers().testFlag(Qt::ShiftModifier),
          .control = event.modifiers().testFlag(Qt::ControlModifier)};
}

QScrollBar& Bar(const ScrollBar& bar) { return static_cast<QScrollBar&>(*bar.Native().widget); }

}  // namespace

ScrollBar::ScrollBar(Window& parent, Axis axis) {
  auto* bar =
      new QScrollBar(axis == Axis::kHorizontal ? Qt::Horizontal : Qt::Vertical, parent.Native().client);
  Native().Adopt(bar);
  bar->setContextMenuPolicy(Qt::NoContextMenu);
  bar->show();
  QObject::connect(bar, &QScrollBar::actionTriggered, &Native().receiver, [this, bar](int code) {
    const auto known = std::ranges::find(kScrollCodes, code, &ScrollCode::code);
    if (known == std::end(kScrollCodes)) return;
    // The signal comes when the slider position has moved but the value has not: at 10 with a line
    // step of 5, the value stays 10 until this line makes it 15.
    bar->setValue(bar->sliderPosition());
    Notify(on_scroll, known->action, bar->value());
  });
}

int ScrollBar::Thickness() { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }

void ScrollBar::SetRange(int minimum, int maximum, int line_step, int page_step) {
  Bar(*this).setRange(minimum, maximum);
  Bar(*this).setSingleStep(line_step);
  Bar(*this).setPageStep(page_step);
}

// Setting the value triggers no action, so on_scroll is not called.
void ScrollBar::SetPosition(int position) { Bar(*this).setValue(position); }

int ScrollBar::Position() const { return Bar(*this).value(); }

// Without tracking, the toolkit triggers the drag action once, when the slider is let go.
void ScrollBar::ReportDragAtRelease() { Bar(*this).setTracking(false); }

// The hooks are declared last, so they are destroyed first and no event reaches a half-destroyed
// surface.
Window::Surface::Surface(Window& owner)
    : window(owner),
      client(owner.Native().client),
      client_hook(client, [this](QEvent* event) { return HandleClientEvent(event); }),
      outer_hook(owner.Native().widget, [this](QEvent* event) { return HandleOuterEvent(event); }) {}

void Window::Surface::Arrange() {
  QRect room = window.Native().widget->rect();
  if (menu_bar != nullptr) {
    // In a window of 600 by 400, a menu bar 24 high leaves room 376 high; a vertical scroll bar 16
    // wide then makes the client 584 by 376.
    room.setTop(menu_bar->heightForWidth(room.width()));
    menu_bar->setGeometry(0, 0, room.width(), room.top());
  }
  const auto& [horizontal, vertical] = scroll_bars;
  const int thickness = ScrollBar::Thickness();
  const auto taken_by = [&](const auto& bar) {
    // isHidden is false for a bar that only awaits its window's first show, so its strip is
    // reserved from the start.
    return bar && !bar->Native().widget->isHidden() ? thickness : 0;
  };
  const Size size{std::max(0, room.width() - taken_by(vertical)),
                  std::max(0, room.height() - taken_by(horizontal))};
  if (horizontal) horizontal->Move(Rect::At({0, room.top() + size.height}, {size.width, thickness}));
  if (vertical) vertical->Move(Rect::At({size.width, room.top()}, {thickness, size.height}));
  client->setGeometry({room.topLeft(), ToQt(size)});
  if (image.Pixels().size != size) window.Invalidate();
  // The size is stored before the handler runs, so an Arrange from within it does not report the
  // same size again.
  if (window.on_resize && std::exchange(reported_size, size) != size) Notify(window.on_resize);
}

void Window::Surface::Render() {
  const ImagePixels& pixels = image.Pixels();
  if (pixels.size != window.ClientSize() || pixels.scale != client->devicePixelRatio()) {
    image = Image(window.ClientSize(), background, client->devicePixelRatio());
    dirty = true;
  }
  // The flag is cleared before on_paint, so an Invalidate from within it still leads to another
  // paint.
  if (!std::exchange(dirty, false) || client->size().isEmpty()) return;
  Canvas canvas = image.GetCanvas();
  canvas.Clear(background);
  Notify(window.on_paint, canvas);
}

bool Window::Surface::HandleClientEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint: {
      Render();
      const ImagePixels& pixels = image.Pixels();
      // An image of 800 by 600 at scale 2 covers 400 by 300 client pixels.
      QPainter(client).drawImage(QRectF({}, QSizeF(pixels.image.size()) / pixels.scale), pixels.image);
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      const MouseEvent mouse = Translate(*static_cast<QMouseEvent*>(event));
      const bool down = event->type() != QEvent::MouseButtonRelease;
      if (down && window.on_key) client->setFocus();
      if (mouse.button != MouseButton::kNone) Notify(down ? window.on_mouse_down : window.on_mouse_up, mouse);
      return true;
    }
    case QEvent::MouseMove: {
      const MouseEvent mouse = Translate(*static_cast<QMouseEvent*>(event));
      // The move that WarpPointer causes is swallowed, until the pointer is reported somewhere
      // else.
      if (warped_to == mouse.position) return true;
      warped_to.reset();
      Notify(window.on_mouse_move, mouse);
      return true;
    }
    case QEvent::Wheel:
      HandleWheel(*static_cast<QWheelEvent*>(event));
      return true;
    case QEvent::Leave:
      Notify(window.on_mouse_leave);
      return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      Notify(window.on_focus, event->type() == QEvent::FocusIn);
      return true;
    default:
      return false;
  }
}

void Window::Surface::HandleWheel(QWheelEvent& event) {
  // A touchpad sends fractions of a notch.
  wheel_rest += event.angleDelta().x() + event.angleDelta().y();
  const int notches = wheel_rest / kWheelNotch;
  // Three events of 50 give 0, 0 and 1 notch and leave 30. Both operators round towards zero, so
  // the other direction works alike.
  wheel_rest %= kWheelNotch;
  if (window.on_wheel) {
    if (notches != 0) Notify(window.on_wheel, notches, Translate(event));
  } else if (const auto& bar = scroll_bars[static_cast<int>(
                 event.angleDelta().x() == 0 ? Axis::kVertical : Axis::kHorizontal)]) {
    for (int line = 0; line < std::abs(notches) * QApplication::wheelScrollLines(); ++line) {
      // This goes through the bar's own signal, so on_scroll runs once for each line.
      Bar(*bar).triggerAction(notches > 0 ? QScrollBar::SliderSingleStepSub
                                          : QScrollBar::SliderSingleStepAdd);
    }
  }
}

bool Window::Surface::HandleOuterEvent(QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::Show) Arrange();
  if (event->type() != QEvent::KeyPress || !window.on_key) return false;
  const bool taken = std::function(window.on_key)(Translate(*static_cast<QKeyEvent*>(event)));
  event->setAccepted(taken);
  return taken;
}

Window::Window() {
  auto* outer = new QWidget;
  auto* client = new QWidget(outer);
  Native().widget = outer;
  Native().client = client;
  outer->resize(0, 0);
  outer->setProperty(kWindowProperty, QVariant::fromValue<void*>(this));
  client->resize(0, 0);
  client->setAttribute(Qt::WA_OpaquePaintEvent);
  client->setMouseTracking(true);
  // The surface's constructor reads both native widgets, so they must be set by now.
  surface_ = std::make_unique<Surface>(*this);
  Native().arrange = [this] { surface_->Arrange(); };
}

Window::Window(Window& parent) : Window() {
  Native().widget->setParent(parent.Native().client);
  // Setting a parent hides the widget, so it has to be shown again.
  Show();
}

Window::~Window() = default;

void Window::SetBackground(Color color) {
  surface_->background = color;
  Invalidate();
}

void Window::Invalidate() {
  surface_->dirty = true;
  surface_->client->update();
}

// Brings the picture up to date at once; the screen still waits for a paint event.
void Window::Update() { surface_->Render(); }

// Drawing goes straight into the kept picture without a Render first, so strokes on a stale
// picture are wiped by the next one. The callback holds a guarded pointer, which turns null once
// the client is gone.
Canvas Window::GetCanvas() {
  return surface_->image.GetCanvas([client = Native().client] {
    if (client) client->update();
  });
}

void Window::SetCursor(StockCursor cursor) {
  // Indexed by StockCursor, so the order must match the enum.
  constexpr Qt::CursorShape kShapes[] = {Qt::ArrowCursor, Qt::CrossCursor, Qt::OpenHandCursor,
                                         Qt::BlankCursor};
  surface_->client->setCursor(kShapes[static_cast<int>(cursor)]);
}

void Window::SetCursor(const Picture& picture, Point hot_spot) {
  const QImage image = PictureImage(picture, picture.NaturalSize(), surface_->client->devicePixelRatio());
  surface_->client->setCursor(QCursor(QPixmap::fromImage(image), hot_spot.x, hot_spot.y));
}

void Window::WarpPointer(Point position) {
  if (QApplication::platformName() != "xcb") return;
  surface_->warped_to = position;
  QCursor::setPos(ToQt(ClientToScreen(position)));
}

void Window::SetTabStop() { surface_->client->setFocusPolicy(Qt::StrongFocus); }

ScrollBar& Window::GetScrollBar(Axis axis) {
  std::unique_ptr<ScrollBar>& bar = surface_->scroll_bars[static_cast<int>(axis)];
  if (!bar) {
    bar = std::make_unique<ScrollBar>(*this, axis);
    // The constructor put the bar inside the client; as a child of the outer widget it lies beside
    // the picture.
    bar->Native().widget->setParent(Native().widget);
    bar->Show();
    surface_->Arrange();
  }
  return *bar;
}

void Window::ShowScrollBar(Axis axis, bool shown) {
  GetScrollBar(axis).Show(shown);
  // Showing or hiding a bar does not resize the outer widget, so no event would run Arrange.
  surface_->Arrange();
}

}  // namespace kalvo
