// The calculation of a whole document, whatever its kind of bearing.
#pragma once

#include <vector>

#include "bearing/calc/outcome.h"
#include "bearing/model/document.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"

namespace kalvo::bearing {

// Stores the results, with fresh samples from `random`, and returns what to tell the engineer. A
// calculation without results withdraws any results held before and leaves the stored samples alone.
// The input has passed CheckDocumentInput.
std::vector<Finding> Calculate(Document& document, RandomSequence& random, Progress& progress);

}  // namespace kalvo::bearing
