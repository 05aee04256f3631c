// How the program speaks to the user: error boxes and help.
#pragma once

#include <string_view>

#include "platform/controls/option_dialogs.h"
#include "platform/ui/widget.h"
#include "resources/marvek/program_files.h"

namespace kalvo::beam {

void ShowError(Owner owner, std::string_view message);

void ShowHelp(Owner owner, int context);
// What a dialog's Help button does.
HelpHandler HelpOn(int context);

}  // namespace kalvo::beam
