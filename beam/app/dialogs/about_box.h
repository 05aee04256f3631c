// The About box.
#pragma once

#include "platform/ui/widget.h"

namespace kalvo::beam {

void ShowAboutBox(Owner owner);

}  // namespace kalvo::beam
