// The Calculate command: the last check of the input, the progress dialog and the warnings.
#pragma once

#include <optional>

#include "bearing/model/document.h"
#include "platform/system/random.h"
#include "platform/ui/widget.h"
#include "resources/lisbrok/strings.h"

namespace kalvo::bearing {

// Does nothing while the input is incomplete. The samples are drawn from `random`.
void RunCalculation(Owner owner, Document& document, RandomSequence& random);

// The warning of an L/d outside the design tables that goes with the document's results, if any.
std::optional<Str> DesignTablesWarning(const Document& document);

}  // namespace kalvo::bearing
