// The driver's hands: controls, mouse, keyboard and the standard boxes.
#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <random>

#include "platform/system/text.h"
#include "resources/common/file_strings.h"
#include "tests/support/driver_state.h"

namespace kalvo {
namespace {

// Turns the driver's calls into Qt events and widget changes. A control is looked up by
// State::Find in the top window, checked for being visible, enabled and not behind a modal window
// where a user's act needs that, and then acted on inside Driver::Do. Mouse and key events all
// pass through Send; entries and selections are set on the widget directly. The standard boxes are
// answered through their Qt dialog classes, after a check that such a box is the top window.
// RandomAct is built from these same acts.
Qt::KeyboardModifiers ToQt(Modifiers modifiers) {
  return (modifiers.shift ? Qt::ShiftModifier : Qt::NoModifier) |
         (modifiers.control ? Qt::ControlModifier : Qt::NoModifier);
}

Qt::MouseButton ToQt(MouseButton button) {
  return button == MouseButton::kRight ? Qt::RightButton : Qt::LeftButton;
}

void Send(Driver& driver, QWidget& target, std::shared_ptr<QEvent> event) {
  // The handler may open a modal window, and then Send returns while the event is still being
  // handled. The action shares ownership of it, so it lives until the handler is done.
  driver.Do([&target, event] { QApplication::sendEvent(&target, event.get()); });
}

// Here button is the one that changed and held the ones down afterwards: a press has both, a
// release has no held button, and a move has no changed one.
void SendMouse(Driver& driver, QWidget& target, QEvent::Type type, QPoint position, Qt::MouseButton button,
               Qt::MouseButtons held, Modifiers modifiers = {}) {
  Send(driver, target,
       std::make_shared<QMouseEvent>(type, position, target.mapToGlobal(position), button, held,
                                     ToQt(modifiers)));
}

void SendKey(Driver& driver, QWidget& top, int key, Modifiers modifiers) {
  // Without a focused control the window itself gets the key.
  QWidget* focus = top.focusWidget();
  Send(driver, focus ? *focus : top, std::make_shared<QKeyEvent>(QEvent::KeyPress, key, ToQt(modifiers)));
}

Window* WindowOf(const QWidget& widget) {
  // A widget without the property gives null, which is how callers tell a painted Window from an
  // ordinary control.
  return static_cast<Window*>(widget.property(kWindowProperty).value<void*>());
}

}  // namespace

QWidget& Driver::State::Find(const Control& control, const QMetaObject& type) const {
  const QString wanted = Comparable(kalvo::ToQt(control.text));
  QWidget* found = nullptr;
  for (QWidget* widget : Widgets()) {
    // A line edit's text is its content, not its name, so a text search skips it and gets there
    // through its label.
    const bool by_text = control.id == 0 && !qobject_cast<QLineEdit*>(widget);
    const bool named = by_text ? Comparable(widget->property("text").toString()) == wanted ||
                                     Comparable(widget->accessibleName()) == wanted
                               : control.id != 0 && widget->property(kIdProperty) == control.id;
    if (!named) continue;
    // A label that belongs to a field stands for that field, so "Шаг" finds the edit beside it.
    if (const auto* label = qobject_cast<QLabel*>(widget); by_text && label && label->buddy())
      widget = label->buddy();
    // The first match is kept unless it is grey and a later one is enabled. With a grey and a live
    // "Ok" in reach, the live one is pressed.
    if (type.cast(widget) && (found == nullptr || (widget->isEnabled() && !found->isEnabled())))
      found = widget;
  }
  Require(found != nullptr, Format("no %s %d \"%s\"", type.className(), control.id, control.text.c_str()));
  return *found;
}

void Driver::Shortcut(char32_t letter) {
  // Qt's codes for letter keys are the upper-case characters, Cyrillic ones included, so 'п' is
  // sent as the code of 'П'.
  SendKey(*this, state_->Top(), QChar::toUpper(letter), {.control = true});
}

void Driver::Press(const Control& control) {
  QAbstractButton& button = state_->Find<QAbstractButton>(control);
  state_->RequireReachable(button);
  // A sent press does not move the focus as a real click does. Setting it first makes the edit
  // that was being filled lose the focus before the button acts.
  if (button.focusPolicy() != Qt::NoFocus) button.setFocus();
  // A point near the left edge hits the mark or text of a check box or radio button, which ignore
  // clicks on the empty space beyond their text.
  const QPoint position(8, button.height() / 2);
  SendMouse(*this, button, QEvent::MouseButtonPress, position, Qt::LeftButton, Qt::LeftButton);
  SendMouse(*this, button, QEvent::MouseButtonRelease, position, Qt::LeftButton, Qt::NoButton);
}

void Driver::Fill(const Control& control, std::string_view text) {
  QLineEdit& edit = state_->Find<QLineEdit>(control);
  state_->RequireReachable(edit);
  state_->Require(!edit.isReadOnly(), "the field is read-only");
  Do([&edit, typed = kalvo::ToQt(text)] {
    edit.setFocus();
    edit.selectAll();
    // Inserting over the selection replaces the old text and keeps to the edit's length limit, as
    // typing would.
    edit.insert(typed);
  });
}

void Driver::Choose(const Control& list, std::string_view item) {
  const std::vector<std::string> items = Items(list);
  // An item that is not found gives the number of items as its position, and the overload below
  // rejects that: in a list of three, 3 is out of range.
  Choose(list, static_cast<int>(std::ranges::find(items, Trimmed(item), Trimmed) - items.begin()));
}

void Driver::Choose(const Control& list, int position) {
  QWidget& widget = state_->Find(list);
  state_->RequireReachable(widget);
  state_->Require(position < std::ssize(Items(list)), "no such item in the list");
  Do([&widget, position] {
    // Both kinds of list can be set through a property; just its name differs.
    widget.setProperty(qobject_cast<QComboBox*>(&widget) ? "currentIndex" : "currentRow", position);
  });
}

std::string Driver::Text(const Control& control) const {
  const QWidget& widget = state_->Find(control);
  // The three can simply be joined, because a property that the widget lacks adds nothing. The
  // text is given as it stands, with mnemonics and colons.
  return (widget.property("text").toString() + widget.property("currentText").toString() +
          widget.property("title").toString())
      .toStdString();
}

double Driver::Number(const Control& control) const {
  const auto number = ParseNumber(Text(control));
  state_->Require(number.has_value(), "no number: " + Text(control));
  return *number;
}

std::vector<std::string> Driver::Items(const Control& list) const {
  QWidget& widget = state_->Find(list);
  const auto* combo = qobject_cast<QComboBox*>(&widget);
  // When the control is neither a combo box nor a list widget, this second search throws.
  const QAbstractItemModel& model = combo ? *combo->model() : *state_->Find<QListWidget>(list).model();
  std::vector<std::string> items;
  for (int row = 0; row < model.rowCount(); ++row)
    items.push_back(model.index(row, 0).data().toString().toStdString());
  return items;
}

bool Driver::IsEnabled(const Control& control) const { return state_->Find(control).isEnabled(); }

bool Driver::IsChecked(const Control& control) const {
  return state_->Find<QAbstractButton>(control).isChecked();
}

bool Driver::HasFocus(const Control& control) const {
  return state_->Top().focusWidget() == &state_->Find(control);
}

Window& Driver::FindWindow(const Control& title_or_area) const {
  Window* window = WindowOf(state_->Find(title_or_area));
  state_->Require(window != nullptr, "not a window: " + title_or_area.text);
  return *window;
}

void Driver::MouseMove(const Window& window, Point position, Modifiers modifiers) {
  state_->RequireReachable(*window.Native().client);
  // Passing the held button makes a move between MouseDown and MouseUp arrive as a drag.
  SendMouse(*this, *window.Native().client, QEvent::MouseMove, kalvo::ToQt(position), Qt::NoButton,
            state_->buttons, modifiers);
}

void Driver::MouseDown(const Window& window, Point position, MouseButton button, Modifiers modifiers) {
  state_->RequireReachable(*window.Native().client);
  state_->buttons = ToQt(button);
  SendMouse(*this, *window.Native().client, QEvent::MouseButtonPress, kalvo::ToQt(position), ToQt(button),
            state_->buttons, modifiers);
}

void Driver::MouseUp(const Window& window, Point position, MouseButton button, Modifiers modifiers) {
  // Cleared before the check below, so that no button stays held when the release is left out.
  state_->buttons = {};
  // A modal window that the press opened takes the release.
  if (!state_->IsReachable(*window.Native().client)) return;
  SendMouse(*this, *window.Native().client, QEvent::MouseButtonRelease, kalvo::ToQt(position), ToQt(button),
            {}, modifiers);
}

void Driver::Click(const Window& window, Point position, MouseButton button, Modifiers modifiers) {
  MouseMove(window, position, modifiers);
  MouseDown(window, position, button, modifiers);
  MouseUp(window, position, button, modifiers);
}

void Driver::DoubleClick(const Window& window, Point position, MouseButton button) {
  Click(window, position, button);
  // Qt reports the second press of a double click as this event in place of a press, so the
  // sequence is press, release, double click, release.
  SendMouse(*this, *window.Native().client, QEvent::MouseButtonDblClick, kalvo::ToQt(position), ToQt(button),
            ToQt(button));
  MouseUp(window, position, button);
}

void Driver::Drag(const Window& window, Point from, Point to) {
  MouseMove(window, from);
  MouseDown(window, from);
  // If the press opened a modal window, MouseMove would throw. MouseUp copes with that case by
  // itself.
  if (state_->IsReachable(*window.Native().client)) MouseMove(window, to);
  MouseUp(window, to);
}

void Driver::Wheel(const Window& window, int notches, Modifiers modifiers) {
  QWidget& client = *window.Native().client;
  state_->RequireReachable(client);
  const QPoint middle = client.rect().center();
  // Qt counts a wheel's turn in eighths of a degree, and a usual notch is 15 degrees, hence 120:
  // two notches give 240.
  Send(*this, client,
       std::make_shared<QWheelEvent>(middle, client.mapToGlobal(middle), QPoint(), QPoint(0, 120 * notches),
                                     Qt::NoButton, ToQt(modifiers), Qt::NoScrollPhase, false));
}

void Driver::Scroll(const ScrollBar& scroll_bar, ScrollAction action, int drag_position) {
  auto& bar = static_cast<QScrollBar&>(*scroll_bar.Native().widget);
  state_->RequireReachable(bar);
  Do([&bar, action, drag_position] {
    if (action != ScrollAction::kDrag)
      return bar.triggerAction(std::ranges::find(kScrollCodes, action, &ScrollCode::action)->code);
    // While the slider is down, a new position is reported as a movement by the user; letting go
    // then ends the drag.
    bar.setSliderDown(true);
    bar.setSliderPosition(drag_position);
    bar.setSliderDown(false);
  });
}

void Driver::PressKey(Key key, Modifiers modifiers) {
  SendKey(*this, state_->Top(), std::ranges::find(kKeyCodes, key, &KeyCode::key)->code, modifiers);
}

std::string Driver::Message() const {
  const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box ? box->text().toStdString() : "";
}

std::string Driver::TakeMessage(bool agree) {
  // Throws when the top window is not a message box.
  const QMessageBox& box = state_->TopAs<QMessageBox>();
  const std::string text = Message();
  QAbstractButton* button = box.button(agree ? QMessageBox::Ok : QMessageBox::Cancel);
  // Boxes without OK or Cancel are answered with Yes or No. In a box with Yes, No and Cancel,
  // disagreeing means Cancel; No then needs AnswerMessage.
  if (button == nullptr) button = box.button(agree ? QMessageBox::Yes : QMessageBox::No);
  state_->Require(button != nullptr, "the message has no such answer");
  Do([button] { button->click(); });
  return text;
}

void Driver::MenuDroppingChanges(std::string_view path) {
  Menu(path);
  // Message is empty when no box is open, so a command that asks nothing passes through here.
  if (Message() == kSaveChangesQuestion) AnswerMessage("Нет");
}

std::string Driver::AnswerMessage(std::string_view button) {
  // Called for its check alone: it throws when no message box is on top.
  state_->TopAs<QMessageBox>();
  const std::string text = Message();
  Press(button);
  return text;
}

void Driver::ChooseFile(const std::string& path) {
  QFileDialog& dialog = state_->TopAs<QFileDialog>();
  // The dialog's own questions and complaints would wait for a real user.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Allows a name that does not exist yet, even in a box for opening, so tests can try missing
  // files.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(kalvo::ToQt(path)).absoluteFilePath());
  // QFileDialog narrows the access to done(), so it is called through the base class. Going past
  // accept() leaves out the dialog's own checks of the name.
  Do([&dialog] { static_cast<QDialog&>(dialog).done(QDialog::Accepted); });
}

std::vector<std::string> Driver::FileTypes() const {
  const QFileDialog& dialog = state_->TopAs<QFileDialog>();
  QStringList filters = dialog.nameFilters();
  // Nothing is moved when the chosen filter is first already or is not in the list.
  if (const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter()); chosen > 0)
    filters.move(chosen, 0);
  std::vector<std::string> types;
  for (const QString& filter : filters) types.push_back(filter.toStdString());
  return types;
}

void Driver::ChooseColor(Color color) {
  QColorDialog& dialog = state_->TopAs<QColorDialog>();
  dialog.setCurrentColor(kalvo::ToQt(color));
  Do([&dialog] { dialog.accept(); });
}

void Driver::PrintTo(const std::string& pdf_path) {
  QPrintDialog& dialog = state_->TopAs<QPrintDialog>();
  dialog.printer()->setOutputFileName(kalvo::ToQt(pdf_path));
  Do([&dialog] { dialog.done(QDialog::Accepted); });
}

int Driver::TakeHelpContext() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const int context = widget->property(kHelpContextProperty).toInt();
    // A window without the property reads as 0 and is passed over.
    if (context == 0 || !widget->isVisible()) continue;
    Do([widget] { widget->close(); });
    return context;
  }
  return 0;
}

void Driver::RandomAct(unsigned seed) {
  constexpr const char* kEntries[] = {"0",   "1",    "-1",   "0.3",   "2,5", "10", "45",
                                      "100", "1500", "1e-9", "1e300", "x",   ""};
  std::mt19937 random(seed);
  const auto below = [&](std::size_t count) {
    // The generator's sequence is fixed by the standard and the remainder is taken by hand, so a
    // seed gives the same choices with every library. A count of 0 yields 0 instead of a division
    // by zero.
    return static_cast<int>(random() % std::max<std::size_t>(count, 1));
  };
  if (TakeHelpContext() != 0) return;
  const QPointer<QWidget> top = &state_->Top();
  // An open box blocks everything else, so it is answered first, and that is the whole act.
  if (qobject_cast<QMessageBox*>(top)) return void(TakeMessage());
  if (qobject_cast<QFileDialog*>(top)) return ChooseFile(Path("random"));
  if (qobject_cast<QPrintDialog*>(top)) return PrintTo(Path("random.pdf"));
  if (top->inherits("QColorDialog") || top->inherits("QPageSetupDialog")) return CloseWindow();

  QWidgetList targets = state_->Widgets();
  targets.removeIf([](const QWidget* widget) {
    // Keeps enabled widgets that an act can address: those with an id and those that are painted
    // Windows.
    return !widget->isEnabled() || (!widget->property(kIdProperty).isValid() && WindowOf(*widget) == nullptr);
  });
  const std::vector<std::string> paths = MenuPaths();
  // With a menu at hand, one act in six is a command, or every act when there is no other target.
  if (!paths.empty() && (targets.isEmpty() || below(6) == 0)) {
    Menu(paths[below(paths.size())]);
  } else if (targets.isEmpty()) {
    CloseWindow();
  } else {
    // Most acts go to the largest window, where the drawing is.
    QWidget* target = targets[below(targets.size())];
    // In a window with a menu, four of five of the remaining acts go to the largest target.
    if (!paths.empty() && below(5) != 0) {
      target = std::ranges::max(targets, {},
                                [](const QWidget* widget) { return widget->width() * widget->height(); });
    }
    // A painted Window without an id gives 0 here, but its branch does not use the control; the
    // other targets all have an id.
    const Control control(target->property(kIdProperty).toInt());
    if (const Window* window = WindowOf(*target)) {
      const auto anywhere = [&] { return Point{below(target->width()), below(target->height())}; };
      const int act = below(10);
      if (act == 0) PressKey(kKeyCodes[below(std::size(kKeyCodes))].key);
      if (act == 1) Drag(*window, anywhere(), anywhere());
      // Of the ten values, 2 and 3 are right clicks and 4 to 9 left clicks.
      if (act > 1) Click(*window, anywhere(), act < 4 ? MouseButton::kRight : MouseButton::kLeft);
    } else if (qobject_cast<QAbstractButton*>(target)) {
      Press(control);
    } else if (const auto* edit = qobject_cast<QLineEdit*>(target); edit && !edit->isReadOnly()) {
      Fill(control, kEntries[below(std::size(kEntries))]);
    } else if (const auto* combo = qobject_cast<QComboBox*>(target); combo && combo->count() > 0) {
      Choose(control, below(combo->count()));
    }
  }
}

}  // namespace kalvo
