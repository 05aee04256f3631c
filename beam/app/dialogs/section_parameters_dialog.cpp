// The section's values in the units and precision of its dialog.
#include "beam/app/dialogs/section_parameters_dialog.h"

#include "beam/app/dialogs/messages.h"
#include "platform/system/text.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/dialogs.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

// Copies a section's stored properties into text fields and reads nothing back, so the section
// stays as it was. Only the angle and the torsional stiffness are converted, from radians to
// degrees.
void SECTIONPARAMDLGPROC(Dialog& dialog, const SegmentSection& section) {
  const SectionProperties& properties = section.properties;
  dialog.SetText(control::kArea, Format("%.2f", properties.area));
  dialog.SetText(control::kCentroidX, Format("%.2f", properties.xc));
  dialog.SetText(control::kCentroidY, Format("%.2f", properties.yc));
  dialog.SetText(control::kInertiaX, Format("%.1f", properties.ix));
  dialog.SetText(control::kInertiaY, Format("%.1f", properties.iy));
  dialog.SetText(control::kPrincipalAngle, Format("%.2f", RadToDeg(properties.alpha)));
  // A stiffness per radian times pi/180 is the stiffness per degree: 180 is shown as 3.1416. Zero
  // appears as "n/def" and not as a number.
  const double per_degree = section.torsional_stiffness / 180 * kPi;
  dialog.SetText(control::kTorsionalStiffness, per_degree != 0 ? Format("%.5g", per_degree) : "n/def");
  ConnectHelp(dialog, HelpOn(help::kSegment));
}

}  // namespace

void ShowSectionParameters(Owner owner, const SegmentSection& section) {
  RunDialog(owner, SectionParametersDialog(), [&](Dialog& dialog) { SECTIONPARAMDLGPROC(dialog, section); });
}

}  // namespace kalvo::beam
