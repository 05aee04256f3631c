// Running a dialog and working its controls.
#include "platform/ui/dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <algorithm>
#include <span>

#include "platform/system/text.h"
#include "platform/ui/application.h"
#include "platform/ui/boxes.h"
#include "platform/ui/dialog_builder.h"

namespace kalvo {
namespace {

constexpr std::string_view kNotANumber = "В этом поле должно быть число, например 12.5, 0,04 или 2e5.";
constexpr std::string_view kTooLarge = "Это число слишком велико по модулю, чтобы с ним считать.";
constexpr std::string_view kTooSmall =
    "Это число слишком мало по модулю, чтобы с ним считать. Если нужен нуль, введите 0.";

// Escape and the title bar's button only ask to cancel.
class NativeDialog : public QDialog {
 public:
  using QDialog::QDialog;
  // The base version would hide the dialog at once. Through on_cancel the request becomes
  // Command(kCancel), so a handler for kCancel can keep the dialog open.
  void reject() override { Notify(on_cancel); }

  std::function<void()> on_cancel;

 protected:
  // The first field opens selected, so that typing replaces its value.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // Only when no control has the focus yet, so a Focus call made before Run keeps its effect.
    if (focusWidget() == nullptr) focusNextChild();
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()); edit && !edit->isReadOnly()) edit->selectAll();
  }
};

// Stops at the first entry that is no number, so the user gets one message at a time.
bool AllNumbersIn(Dialog& dialog, std::span<const int> ids) {
  return std::ranges::all_of(ids, [&dialog](int id) { return ReadNumber(dialog, id).has_value(); });
}

}  // namespace

// Holds what the methods share: the controls by id, the handlers that Command looks up, the
// numbers behind the edits and the result that End leaves for Run.
struct Dialog::State {
  DialogControl& Find(int id) {
    const auto found = controls.find(id);
    // An unknown id is a mistake in the program and not in the input, so it ends the program.
    if (found == controls.end()) qFatal("The dialog has no control %d", id);
    return found->second;
  }

  // Null when the control is of another class, which callers use to tell the kinds apart; Get is
  // for where only one kind will do.
  template <class T>
  T* As(int id) {
    return qobject_cast<T*>(Find(id).widget);
  }

  template <class T>
  T& Get(int id) {
    T* widget = As<T>(id);
    if (widget == nullptr) qFatal("Control %d is no %s", id, T::staticMetaObject.className());
    return *widget;
  }

  // Several controls may share an id.
  void ForEachWidget(int id, const std::function<void(QWidget&)>& visit) {
    // Called for its check alone: without it an unknown id would give an empty range and pass
    // unnoticed.
    Find(id);
    for (auto [entry, end] = controls.equal_range(id); entry != end; ++entry) {
      visit(*entry->second.widget);
      for (QWidget* companion : entry->second.companions) visit(*companion);
    }
  }

  NativeDialog* dialog = nullptr;
  DialogControls controls;
  // What SetNumber gave each edit: its text and the number behind it.
  std::map<int, std::pair<std::string, double>> numbers;
  std::map<int, std::function<void()>> handlers;
  // Empty until End is called, and again after Run has returned it.
  std::optional<int> result;
};

Dialog::Dialog(Owner owner, const DialogTemplate& dialog_template) : state_(std::make_unique<State>()) {
  NativeDialog* dialog = state_->dialog = new NativeDialog(TopLevel(owner));
  Native().Adopt(dialog);
  SetTitle(dialog_template.caption);
  dialog->on_cancel = [this] { Command(kCancel); };
  state_->controls = BuildDialog(*dialog, dialog_template.content);
  for (const auto& [id, control] : state_->controls) {
    const auto send = [this, id = id] { Command(id); };
    // As the context of the connections it limits their life: they are dropped when the receiver
    // is destroyed.
    QObject* receiver = &Native().receiver;
    if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
      // A check set by SetChecked does not emit clicked, so only the user's press becomes a
      // command.
      QObject::connect(button, &QAbstractButton::clicked, receiver, send);
    } else if (auto* combo = qobject_cast<QComboBox*>(control.widget)) {
      // This signal, like the list's below, is also emitted for changes by the program, which is
      // why SetItems and Select block signals.
      QObject::connect(combo, &QComboBox::currentIndexChanged, receiver, send);
    } else if (auto* list = qobject_cast<QListWidget*>(control.widget)) {
      QObject::connect(list, &QListWidget::currentRowChanged, receiver, send);
    }
  }
  dialog->adjustSize();
}

Dialog::~Dialog() {
  // on_cancel refers to this object and must not outlast it. The native dialog may already have
  // been deleted along with its owner, so it is touched only while Native() still has its widget.
  if (Native().widget) state_->dialog->on_cancel = nullptr;
}

// A result set before the call, as when the set-up code already called End, returns at once
// without showing anything. Taking the result out leaves the dialog ready for another run; hidden
// without one, it counts as cancelled.
int Dialog::Run() {
  if (!state_->result) NativeApplication::Get().RunModal(*state_->dialog);
  return std::exchange(state_->result, std::nullopt).value_or(kCancel);
}

void Dialog::End(int result) {
  state_->result = result;
  // Hiding is what ends the wait in RunModal, after which Run picks up the result.
  Hide();
}

// A later handler for the same id replaces the earlier one.
void Dialog::OnCommand(int id, std::function<void()> handler) { state_->handlers[id] = std::move(handler); }

void Dialog::OnEdit(int id, std::function<void()> handler) {
  // textEdited reports the user's typing but not SetText, so a handler can set texts without
  // calling itself again. Unlike OnCommand, a second call adds a handler.
  QObject::connect(&state_->Get<QLineEdit>(id), &QLineEdit::textEdited, &Native().receiver,
                   std::move(handler));
}

// A handler takes the place of the default, so one for kOk or kCancel has to call End itself if
// the dialog is to close.
void Dialog::Command(int id) {
  if (const auto handler = state_->handlers.find(id); handler != state_->handlers.end()) {
    Notify(handler->second);
  } else if (id == kOk || id == kCancel) {
    End(id);
  }
}

bool Dialog::Has(int id) const { return state_->controls.contains(id); }

void Dialog::Enable(int id, bool enabled) {
  state_->ForEachWidget(id, [&](QWidget& widget) { widget.setEnabled(enabled); });
}

void Dialog::ShowItem(int id, bool shown) {
  state_->ForEachWidget(id, [&](QWidget& widget) { widget.setVisible(shown); });
}

void Dialog::Focus(int id) {
  state_->Find(id).widget->setFocus();
  if (auto* edit = state_->As<QLineEdit>(id)) edit->selectAll();
}

// The window itself takes the focus, away from whichever control had it.
void Dialog::FocusNone() { Native().widget->setFocus(); }

void Dialog::SetText(int id, std::string_view text) {
  const DialogControl& control = state_->Find(id);
  // The new text no longer stands for the remembered number. SetNumber therefore stores its number
  // only after calling this.
  state_->numbers.erase(id);
  control.widget->setProperty(state_->As<QGroupBox>(id) ? "title" : "text",
                              control.formatted ? FormattedToHtml(text) : ToQt(text));
  // A text longer than the edit then shows its beginning and not its end.
  if (auto* edit = state_->As<QLineEdit>(id)) edit->setCursorPosition(0);
}

std::string Dialog::Text(int id) const {
  return state_->Find(id).widget->property("text").toString().toStdString();
}

// A number set by the program survives the rounding of its text: one third shows as "0.333333",
// yet comes back in full as long as the text is unchanged. Once edited, the text itself is parsed.
std::optional<double> Dialog::Number(int id) const {
  const std::string text = Text(id);
  const auto shown = state_->numbers.find(id);
  if (shown != state_->numbers.end() && shown->second.first == text) return shown->second.second;
  return ParseNumber(text);
}

void Dialog::SetNumber(int id, double value) { SetNumber(id, value, Format("%g", value)); }

void Dialog::SetNumber(int id, double value, std::string_view text) {
  SetText(id, text);
  // As the edit shows it, cut to its length.
  state_->numbers[id] = {Text(id), value};
}

// Belongs before SetNumber: cutting the text afterwards makes it differ from the remembered one,
// and Number would then read the shortened digits.
void Dialog::LimitText(int id, int characters) { state_->Get<QLineEdit>(id).setMaxLength(characters); }

void Dialog::SetChecked(int id, bool checked) {
  QAbstractButton& button = state_->Get<QAbstractButton>(id);
  // An exclusive group would refuse to lose its only check.
  if (button.group()) button.group()->setExclusive(checked);
  button.setChecked(checked);
  // Exclusive again in either case, so that the next check clears the others of the group.
  if (button.group()) button.group()->setExclusive(true);
}

bool Dialog::IsChecked(int id) const { return state_->Get<QAbstractButton>(id).isChecked(); }

void Dialog::SetItems(int id, const std::vector<std::string>& items) {
  QStringList texts;
  for (const std::string& item : items) texts << ToQt(item);
  // Clearing and filling would otherwise run the control's command while the list is half made.
  const QSignalBlocker blocker(state_->Find(id).widget);
  if (auto* list = state_->As<QListWidget>(id)) {
    list->clear();
    list->addItems(texts);
  } else {
    QComboBox& combo = state_->Get<QComboBox>(id);
    combo.clear();
    combo.addItems(texts);
    // A combo box picks its first item by itself when filled; this leaves nothing chosen until
    // Select.
    combo.setCurrentIndex(-1);
  }
}

void Dialog::SetItemPictures(int id, const std::vector<Picture>& pictures) {
  QComboBox& combo = state_->Get<QComboBox>(id);
  int position = 0;
  for (const Picture& picture : pictures) {
    // The combo box has one icon size for all its items, so the last picture decides it.
    combo.setIconSize(ToQt(picture.NaturalSize()));
    combo.setItemIcon(position++, MakeIcon(picture, picture.NaturalSize()));
  }
}

void Dialog::Select(int id, int position) {
  QWidget* widget = state_->Find(id).widget;
  // Choosing from the program sends no command; only the user's choice does.
  const QSignalBlocker blocker(widget);
  widget->setProperty(state_->As<QListWidget>(id) ? "currentRow" : "currentIndex", position);
}

// -1 when nothing is selected, for a list and a combo box alike.
int Dialog::Selection(int id) const {
  const auto* list = state_->As<QListWidget>(id);
  return list ? list->currentRow() : state_->Get<QComboBox>(id).currentIndex();
}

void Dialog::SetPercent(int id, int percent) { state_->Get<QProgressBar>(id).setValue(percent); }

Window& Dialog::Area(int id) {
  const std::unique_ptr<Window>& area = state_->Find(id).area;
  if (!area) qFatal("Control %d is no area", id);
  return *area;
}

int RunDialog(Owner owner, const DialogTemplate& dialog_template,
              const std::function<void(Dialog&)>& procedure) {
  Dialog dialog(owner, dialog_template);
  // Sets up controls and handlers before the dialog shows. It may call End, and the dialog then
  // never appears.
  procedure(dialog);
  return dialog.Run();
}

int RunAnimated(Dialog& dialog, const Animation& animation) {
  Window& area = dialog.Area(animation.area_id);
  int frame = 0;
  area.on_paint = [&](Canvas& canvas) { animation.paint(canvas, area.ClientRect(), frame); };
  Timer timer;
  timer.Start(animation.period_ms, [&] {
    // Wraps round: with 4 frames, 3 is followed by 0. The first painting shows frame 0 without a
    // call to advance, which first gets 1.
    frame = (frame + 1) % animation.frames;
    if (animation.advance) animation.advance(frame);
    area.Invalidate();
  });
  return dialog.Run();
}

// Refuses a bad entry itself, so the caller has only to stop on an empty result. "1e400" is
// reported as too large, "1e-400" as too small and "abc" as no number.
std::optional<double> ReadNumber(Dialog& dialog, int id) {
  const std::optional<double> number = dialog.Number(id);
  if (number) return number;
  const int beyond = BeyondDouble(dialog.Text(id));
  RefuseEntry(dialog, id, beyond > 0 ? kTooLarge : beyond < 0 ? kTooSmall : kNotANumber);
  return number;
}

bool RefuseEntry(Dialog& dialog, int id, std::string_view message) {
  ShowMessage(dialog, message, dialog.Native().widget->windowTitle().toStdString(), MessageIcon::kWarning);
  // After the message has closed, so that the refused entry is selected and typing replaces it.
  dialog.Focus(id);
  return false;
}

bool AllNumbers(Dialog& dialog, std::initializer_list<int> ids) { return AllNumbersIn(dialog, ids); }

void RequireNumbers(Dialog& dialog, std::initializer_list<int> ids) {
  // The ids are copied because the array behind an initializer list ends with the call, while the
  // handler stays with the dialog. It takes the place of any earlier kOk handler and leaves the
  // dialog open until each entry is a number.
  dialog.OnCommand(kOk, [&dialog, edits = std::vector<int>(ids)] {
    if (AllNumbersIn(dialog, edits)) dialog.End(kOk);
  });
}

}  // namespace kalvo
