// What the parameter dialogs say of the range that a value must keep.
#include "core/analysis/task/task_parameters.h"

#include "platform/system/text.h"

namespace kalvo {

std::string ParameterRule::RangeText() const { return Format(range, above, below); }

}  // namespace kalvo
