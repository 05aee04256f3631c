/*
 * Both dialogs show lengths in the view's unit and store them in millimetres. The OK handler
 * closes the dialog only when the entries pass their checks, so the settings are written from
 * checked fields, and a cancelled dialog changes nothing.
 */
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
  // A radius of 25 mm with a unit of 10 mm appears as 2.5; ReadLength is given the same factor for
  // the way back.
  SetDlgItemDouble(dialog, kRadius, radius / unit.millimetres);
  dialog.OnCommand(kOk, [&dialog, &unit] {
    if (CheckLength(dialog, kRadius, unit.millimetres)) dialog.End(kOk);
  });
  if (dialog.Run() == kOk) radius = ReadLength(dialog, kRadius, unit.millimetres);
}

void OpenChamferDialog(Editor& editor) {
  using namespace chamfer_dialog;
  const LengthUnit& unit = LengthUnitAt(editor.view.units_index);
  ChamferSetting& chamfer = editor.settings.chamfer;
  Dialog dialog(editor.host.EditorFrame(), Template(unit.name));
  ConnectHelp(dialog, HostHelp(editor.host, editor_help::kChamfer));
  SetDlgItemDouble(dialog, kAngle, RadToDeg(chamfer.angle));
  SetDlgItemDouble(dialog, kLength, chamfer.length / unit.millimetres);
  // An angle is taken modulo 180 degrees; at 0 the chamfer would run along the line.
  const auto degrees = [&dialog] { return std::fmod(dialog.Number(kAngle).value(), 180); };
  dialog.OnCommand(kOk, [&dialog, &unit, degrees] {
    // Must come before degrees(), which takes the number's value without asking whether there is
    // one.
    if (!ReadNumber(dialog, kAngle)) return;
    // 190 is taken as 10 and -30 stays -30, while 0, 180 and 360 all give 0 and are refused.
    if (degrees() == 0) {
      RefuseEntry(dialog, kAngle, kStraightAngle);
      return;
    }
    if (CheckLength(dialog, kLength, unit.millimetres)) dialog.End(kOk);
  });
  if (dialog.Run() != kOk) return;
  // The setting is in radians, the field in degrees.
  chamfer.angle = DegToRad(degrees());
  chamfer.length = ReadLength(dialog, kLength, unit.millimetres);
}

}  // namespace kalvo
