// The About box, with a shark swimming under a truss bridge.
#pragma once

#include "platform/ui/widget.h"

namespace kalvo::truss {

void ShowAboutDialog(Owner owner);

}  // namespace kalvo::truss
