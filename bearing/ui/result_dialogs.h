// The results of a calculation, and the list and the histogram of its samples.
#pragma once

#include "bearing/model/document.h"
#include "platform/ui/widget.h"

namespace kalvo::bearing {

// Shows nothing while the document has no results.
void ShowResults(Owner owner, const Document& document);

}  // namespace kalvo::bearing
