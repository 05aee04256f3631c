// The About box, with a shaft turning in its bearing.
#pragma once

#include "platform/ui/widget.h"

namespace kalvo::bearing {

void RunAboutDialog(Owner owner);

}  // namespace kalvo::bearing
