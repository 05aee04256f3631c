// The messages of failed calculations.
#include "core/analysis/solver/failure.h"

#include "resources/common/analysis_strings.h"

namespace kalvo {

// Turns a failure into its message by using the enumerator's value as an index into a table.
std::string_view FailureText(AnalysisFailure failure) {
  using namespace analysis_text;
  // In the order of AnalysisFailure.
  constexpr std::string_view kTexts[] = {kNoSurface,
                                         kZeroArea,
                                         kNoForces,
                                         kNoFixings,
                                         kNoTemperatures,
                                         kNoTriangles,
                                         kNoFixings,       // held too loosely
                                         kNoTemperatures,  // they reach no node
                                         kNoTorsionalStiffness,
                                         kNotFinite,
                                         kCrossingContours,
                                         kOffSurface,
                                         kHoleTooSmall,
                                         kHoleOutside,
                                         kSectionTooLarge,
                                         kTouchingContours};
  // The table must have an entry for each enumerator at the same position. Its length follows from
  // its entries, so the compiler does not notice a missing one: later failures would take the
  // wrong text and the last would read past the end. kLooselyFixed has the value 6 and so gets the
  // seventh entry, the same text as kNoFixings.
  return kTexts[static_cast<int>(failure)];
}

}  // namespace kalvo
