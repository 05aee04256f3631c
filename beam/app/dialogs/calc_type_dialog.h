// The question before every calculation: which ones to run.
#pragma once

#include "beam/model/calc_type.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

// Changes the set, never to an empty one, only when it returns true.
bool AskCalculationType(Owner owner, CalcType& calc_type);

}  // namespace kalvo::beam
