/*
 * Opens the program's help file at a topic, ties a dialog's help button to one, and shows the
 * About box.
 */
#include "plate/ui/help.h"

#include "platform/ui/help.h"
#include "resources/sevrin/dialogs.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {

void ShowHelp(Owner owner, int context) { ShowHelpTopic(owner, {"kestrix.hlp", kSettingsFile}, context); }

// The handler refers to the dialog but copies the context, which ends with this call.
void ConnectHelpTopic(Dialog& dialog, int context) {
  dialog.OnCommand(kHelp, [&dialog, context] { ShowHelp(dialog, context); });
}

void ShowAboutBox(Owner owner) {
  Dialog dialog(owner, AboutDialog());
  dialog.OnCommand(kCancel, [] {});  // Only its button closes the box.
  dialog.Run();
}

}  // namespace kalvo::plate
