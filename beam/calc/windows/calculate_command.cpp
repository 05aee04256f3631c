/*
 * Runs the beam calculations and the section geometry behind a progress window and turns each
 * refusal into a message box. CalculateBeam checks the beam first, runs the calculations only if
 * the check finds nothing, and then reports an error or warns of a coarse mesh.
 * ComputeSectionGeometry takes a drawing alone and needs no beam. Both report errors through
 * ShowError.
 */
#include "beam/calc/windows/calculate_command.h"

#include <algorithm>

#include "beam/calc/calculation.h"
#include "core/editor/windows/progress_dialog.h"
#include "platform/system/text.h"
#include "platform/ui/boxes.h"
#include "resources/common/analysis_strings.h"
#include "resources/marvek/result_strings.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

// The texts of these errors are format strings, filled in ShowError from outcome.segment and
// outcome.start; the other texts are shown as they are.
constexpr CalcError kSegmentRefusals[] = {CalcError::kCrossingSection, CalcError::kTouchingSection,
                                          CalcError::kHoleTooSmall, CalcError::kSectionNotSolved};

void ShowError(Owner owner, const CalcOutcome& outcome) {
  const std::string text = ResultString(static_cast<int>(outcome.error));
  const bool names_segment = std::ranges::find(kSegmentRefusals, outcome.error) != std::end(kSegmentRefusals);
  ShowMessage(owner, names_segment ? Format(text.c_str(), outcome.segment, outcome.start) : text,
              MarvekString(text::kErrorCaption));
}

}  // namespace

bool CalculateBeam(Owner owner, Beam& beam, CalcType calc_type, BeamResults& results) {
  // Only the static part of the set reaches the check; the vibration bits are masked off.
  CalcOutcome error = CheckBeamForCalculation(beam, calc_type & kCalcStatic);
  if (error == CalcError::kNone) {
    // The progress window lives in this block only, so it is destroyed before any message below is
    // shown.
    ProgressWindow progress = OpenProgressDialog(owner);
    error = RunCalculations(beam, calc_type, results, progress);
  }
  if (error != CalcError::kNone) {
    ShowError(owner, error);
    return false;
  }
  // A coarse mesh in any segment only warns: the results stand and the call still succeeds.
  const auto coarse = [](const BeamSegment& segment) { return segment.section.mesh.coarse; };
  if (std::ranges::any_of(beam.segments, coarse)) {
    ShowMessage(owner, analysis_text::kCoarseMesh, MarvekString(text::kWarningCaption),
                MessageIcon::kWarning);
  }
  return true;
}

std::optional<SectionProperties> ComputeSectionGeometry(Owner owner, const Drawing& drawing) {
  if (drawing.surface.exists()) {
    ProgressWindow progress = OpenProgressDialog(owner);
    const SectionProperties properties = ComputeSectionProperties(drawing, progress);
    if (properties.area != 0 && HasFiniteValues(properties)) return properties;
    // An area of exactly 0 gives kZeroArea; an infinite or NaN value gives kSectionTooLarge.
    ShowError(owner, properties.area == 0 ? CalcError::kZeroArea : CalcError::kSectionTooLarge);
    return std::nullopt;
  }
  ShowError(owner, CalcError::kNoSection);
  return std::nullopt;
}

}  // namespace kalvo::beam
