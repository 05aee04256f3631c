#include "beam/calc/windows/calculate_command.h"

#include "beam/calc/calculation.h"
#include "core/editor/windows/progress_dialog.h"
#include "platform/ui/boxes.h"
#include "resources/marvek/result_strings.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

void ShowError(Owner owner, CalcError error) {
  ShowMessage(owner, ResultString(static_cast<int>(error)), MarvekString(text::kErrorCaption));
}

}  // namespace

bool CalculateBeam(Owner owner, Beam& beam, CalcType calc_type, BeamResults& results) {
  CalcError error = CheckBeamForCalculation(beam, calc_type & kCalcStatic);
  if (error == CalcError::kNone) {
    ProgressWindow progress = OpenProgressDialog(owner);
    error = RunCalculations(beam, calc_type, results, progress);
  }
  if (error != CalcError::kNone) ShowError(owner, error);
  return error == CalcError::kNone;
}

std::optional<SectionProperties> ComputeSectionGeometry(Owner owner, const Drawing& drawing) {
  if (drawing.surface.exists()) {
    ProgressWindow progress = OpenProgressDialog(owner);
    const SectionProperties properties = ComputeSectionProperties(drawing, progress);
    if (properties.area != 0) return properties;
  }
  ShowError(owner, drawing.surface.exists() ? CalcError::kZeroArea : CalcError::kNoSection);
  return std::nullopt;
}

}  // namespace kalvo::beam
