// The truss program's message boxes and help.
#include "truss/ui/host.h"

#include "platform/system/text.h"
#include "platform/ui/application.h"
#include "platform/ui/help.h"

namespace kalvo::truss {

// Shows the program's message boxes and help, and gives its dialogs a common way to read numbers
// and connect buttons.
bool ShowMessageById(Owner owner, int text_id, StringId caption, MessageIcon icon, MessageButtons buttons) {
  return MessageBoxById(owner, kTrussStrings, text_id, caption, icon, buttons);
}

void ShowHelp(Owner owner, HelpTopic topic) {
  if (!ShowHelpTopic(owner, {"dolgar.hlp"}, static_cast<int>(topic))) Beep();
}

// The limit applies after the conversion, and the message divides it back: with a factor of 10, a
// typed 5 is returned as 50, and the bounds are shown a tenth as large. So `factor` must not be 0.
std::optional<double> ReadKeptNumber(Dialog& dialog, int id, double factor) {
  const std::optional<double> typed = ReadNumber(dialog, id);
  if (!typed) return std::nullopt;
  const double kept = *typed * factor;
  if (IsKeptNumber(kept)) return kept;
  RefuseEntry(dialog, id, Format(kBeyondTheFile, kLeastKept / factor, kMostKept / factor));
  return std::nullopt;
}

void ConnectButtons(Dialog& dialog, HelpTopic topic, std::function<bool()> accept) {
  dialog.OnCommand(kHelpButton, [&dialog, topic] { ShowHelp(dialog, topic); });
  // A false from `accept` leaves the dialog open for another try.
  dialog.OnCommand(kOk, [&dialog, accept = std::move(accept)] {
    if (accept()) dialog.End(kOk);
  });
}

}  // namespace kalvo::truss
