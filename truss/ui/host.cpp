// The truss program's message boxes and help.
#include "truss/ui/host.h"

#include "platform/ui/application.h"
#include "platform/ui/help.h"

namespace kalvo::truss {

bool ShowMessageById(Owner owner, int text_id, StringId caption, MessageIcon icon, MessageButtons buttons) {
  return MessageBoxById(owner, kTrussStrings, text_id, caption, icon, buttons);
}

void ShowHelp(Owner owner, HelpTopic topic) {
  if (!ShowHelpTopic(owner, {"dolgar.hlp"}, static_cast<int>(topic))) Beep();
}

void ConnectButtons(Dialog& dialog, HelpTopic topic, std::function<bool()> accept) {
  dialog.OnCommand(kHelpButton, [&dialog, topic] { ShowHelp(dialog, topic); });
  dialog.OnCommand(kOk, [&dialog, accept = std::move(accept)] {
    if (accept()) dialog.End(kOk);
  });
}

}  // namespace kalvo::truss
