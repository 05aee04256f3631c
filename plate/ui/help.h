// The plate program's help file and About box.
#pragma once

#include "platform/ui/dialog.h"

namespace kalvo::plate {

void ShowHelp(Owner owner, int context);
void ConnectHelpTopic(Dialog& dialog, int context);
void ShowAboutBox(Owner owner);

}  // namespace kalvo::plate
