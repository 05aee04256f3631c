// The truss program's message boxes and help.
#include "truss/ui/host.h"

#include <cmath>
#include <limits>

#include "platform/system/text.h"
#include "platform/ui/application.h"
#include "platform/ui/help.h"

namespace kalvo::truss {

bool ShowMessageById(Owner owner, int text_id, StringId caption, MessageIcon icon, MessageButtons buttons) {
  return MessageBoxById(owner, kTrussStrings, text_id, caption, icon, buttons);
}

void ShowHelp(Owner owner, HelpTopic topic) {
  if (!ShowHelpTopic(owner, {"dolgar.hlp"}, static_cast<int>(topic))) Beep();
}

std::optional<double> ReadKeptNumber(Dialog& dialog, int id, double factor) {
  using Limits = std::numeric_limits<float>;
  const std::optional<double> typed = ReadNumber(dialog, id);
  if (!typed) return std::nullopt;
  const double kept = *typed * factor;
  if (kept == 0 || (std::abs(kept) >= Limits::min() && std::abs(kept) <= Limits::max())) return kept;
  RefuseEntry(dialog, id, Format(kBeyondTheFile, Limits::min() / factor, Limits::max() / factor));
  return std::nullopt;
}

void ConnectButtons(Dialog& dialog, HelpTopic topic, std::function<bool()> accept) {
  dialog.OnCommand(kHelpButton, [&dialog, topic] { ShowHelp(dialog, topic); });
  dialog.OnCommand(kOk, [&dialog, accept = std::move(accept)] {
    if (accept()) dialog.End(kOk);
  });
}

}  // namespace kalvo::truss
