// A dialog made from a template. Its controls are addressed by their ids; an unknown id is a fault of the
// program and stops it.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/dialog_template.h"
#include "platform/ui/window.h"

namespace kalvo {

// Sized to its content and centred over its owner.
class Dialog : public Widget {
 public:
  Dialog(Owner owner, const DialogTemplate& dialog_template);
  ~Dialog() override;

  // Shows it modally and returns what End was given. Show() instead leaves the other windows usable.
  int Run();
  void End(int result);

  // The command of a control: a click on a button, check box or radio button, or the user's choice in a
  // list. Without a handler, kOk and kCancel end the dialog with their id.
  void OnCommand(int id, std::function<void()> handler);
  // The user has changed the text of an Edit.
  void OnEdit(int id, std::function<void()> handler);
  // Acts as if the control had sent its command.
  void Command(int id);

  bool Has(int id) const;
  void Enable(int id, bool enabled);
  void ShowItem(int id, bool shown);
  // Selects an Edit's text too.
  void Focus(int id);
  // No control has the keyboard: Enter presses only an enabled default button, and Escape still cancels.
  void FocusNone();

  // Of a label, edit, value, button or group. No setter calls a handler.
  void SetText(int id, std::string_view text);
  std::string Text(int id) const;
  // The whole text as a number, or nothing where it spells none. While the text is still the one that
  // SetNumber showed, the number that it was given, with the digits that the text leaves out.
  std::optional<double> Number(int id) const;
  // Shows the number as "%g".
  void SetNumber(int id, double value);
  // Shows the number as `text`, such as the number rounded to the decimals of its field.
  void SetNumber(int id, double value, std::string_view text);
  void LimitText(int id, int characters);

  void SetChecked(int id, bool checked = true);
  bool IsChecked(int id) const;

  // Of a Combo or a List. Positions count from 0; -1 is no selection, as after setting the items.
  void SetItems(int id, const std::vector<std::string>& items);
  // Gives the items of a Combo a picture each.
  void SetItemPictures(int id, const std::vector<Picture>& pictures);
  void Select(int id, int position);
  int Selection(int id) const;

  void SetPercent(int id, int percent);
  // It has its size once the dialog shows: place children in its on_resize.
  Window& Area(int id);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Runs a modal dialog after `procedure` has filled it and connected its handlers. The procedure's own
// locals are gone by then: handlers must not capture them by reference.
int RunDialog(Owner owner, const DialogTemplate& dialog_template,
              const std::function<void(Dialog&)>& procedure);

// The frames of a picture that moves while its dialog is open, such as an About box's.
struct Animation {
  int area_id;
  int period_ms;
  int frames;
  std::function<void(Canvas& canvas, Rect area, int frame)> paint;
  // Runs as each new frame begins, before it is painted.
  std::function<void(int frame)> advance = {};
};

// Runs the dialog modally while its area shows frame 0, 1, ... frames - 1 and round again.
int RunAnimated(Dialog& dialog, const Animation& animation);

// "%g" out, the whole text in.
inline void SetDlgItemDouble(Dialog& dialog, int id, double value) { dialog.SetNumber(id, value); }
inline std::optional<double> GetDlgItemDouble(const Dialog& dialog, int id) { return dialog.Number(id); }

// The number in an edit. A text that spells none is refused as the user must hear of it: a message
// says that a number is wanted there, or that the one typed is too large or too small to compute with, the
// edit is selected for typing, and the result is empty.
std::optional<double> ReadNumber(Dialog& dialog, int id);
// Refuses a number that the edit does not take in the same way: `message` says what it takes. Always false,
// so that a check can return it.
bool RefuseEntry(Dialog& dialog, int id, std::string_view message);
// True when every one of the edits spells a number; otherwise ReadNumber refuses the first that does not.
bool AllNumbers(Dialog& dialog, std::initializer_list<int> ids);
// For a dialog that is read once it has ended: kOk ends it only while all of the edits spell numbers.
void RequireNumbers(Dialog& dialog, std::initializer_list<int> ids);

}  // namespace kalvo
