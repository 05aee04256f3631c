// The program's error caption and its help file.
#include "beam/app/dialogs/messages.h"

#include "platform/ui/boxes.h"
#include "platform/ui/help.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {

// Gives error boxes the program's caption and help requests its help file.
void ShowError(Owner owner, std::string_view message) {
  ShowMessage(owner, message, MarvekString(text::kErrorCaption));
}

void ShowHelp(Owner owner, int context) { ShowHelpTopic(owner, kMarvekHelpFile, context); }

HelpHandler HelpOn(int context) {
  // Captures the number by value, because the handler runs after this function has returned.
  return [context](const Widget& dialog) { ShowHelp(dialog, context); };
}

}  // namespace kalvo::beam
