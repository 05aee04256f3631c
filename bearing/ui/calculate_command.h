// The Calculate command: the last check of the input, the progress dialog and the warnings.
#pragma once

#include "bearing/model/document.h"
#include "platform/system/random.h"
#include "platform/ui/widget.h"

namespace kalvo::bearing {

// Does nothing while the input is incomplete. The samples are drawn from `random`.
void RunCalculation(Owner owner, Document& document, RandomSequence& random);

}  // namespace kalvo::bearing
