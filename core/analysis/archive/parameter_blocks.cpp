// The words with which a parameter block is refused.
#include "core/analysis/archive/parameter_blocks.h"

#include "platform/system/text.h"

namespace kalvo {

std::string ParameterRefusal(const ParameterRule& rule, double value) {
  return Format(analysis_text::kValueInFile, rule.name, ExactDecimal(value).c_str(),
                rule.RangeText().c_str());
}

}  // namespace kalvo
