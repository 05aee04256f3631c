#include "core/editor/windows/corner_dialogs.h"

#include <cmath>

#include "platform/controls/option_dialogs.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "resources/common/corner_dialogs.h"
#include "resources/common/editor_strings.h"

namespace kalvo {

void OpenFilletRadiusDialog(Editor& editor) {
  using namespace fillet_dialog;
  const LengthUnit& unit = LengthUnitAt(editor.view.units_index);
  double& radius = editor.settings.fillet_radius;
  Dialog dialog(editor.host.EditorFrame(), Template(unit.name));
  ConnectHelp(dialog, HostHelp(editor.host, editor_help::kFilletRadius));
  SetDlgItemDouble(dialog, kRadius, radius / unit.millimetres);
  RequireNumbers(dialog, {kRadius});
  if (dialog.Run() == kOk) ReadLength(dialog, kRadius, unit.millimetres, radius);
}

void OpenChamferDialog(Editor& editor) {
  using namespace chamfer_dialog;
  const LengthUnit& unit = LengthUnitAt(editor.view.units_index);
  ChamferSetting& chamfer = editor.settings.chamfer;
  Dialog dialog(editor.host.EditorFrame(), Template(unit.name));
  ConnectHelp(dialog, HostHelp(editor.host, editor_help::kChamfer));
  SetDlgItemDouble(dialog, kAngle, RadToDeg(chamfer.angle));
  SetDlgItemDouble(dialog, kLength, chamfer.length / unit.millimetres);
  RequireNumbers(dialog, {kAngle, kLength});
  if (dialog.Run() != kOk) return;

  const double degrees = std::fmod(dialog.Number(kAngle).value(), 180);
  if (degrees != 0) chamfer.angle = DegToRad(degrees);
  ReadLength(dialog, kLength, unit.millimetres, chamfer.length);
}

}  // namespace kalvo
