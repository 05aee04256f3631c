/*
 * Each Ask function builds a dialog from its template, fills it from the caller's values, runs it
 * and reports whether OK ended it. Typed entries are checked in the command handlers, which end
 * the dialog only when the entry passes, so a refused one leaves it open. Units, grid and cursor
 * step are read from the controls after Run, while the scale's handlers store the zoom before
 * ending, since a preset button confirms as well. Lengths are divided by the unit's millimetres
 * for display and multiplied again on reading.
 */
#include "platform/controls/option_dialogs.h"

#include <cmath>

#include "platform/controls/option_dialog_templates.h"
#include "platform/system/length_units.h"
#include "platform/system/text.h"
#include "platform/ui/application.h"
#include "platform/ui/dialog.h"

namespace kalvo {
namespace {

// Beyond these a view's size and scroll range lose all precision or overflow.
constexpr double kSmallestZoom = 1e-9;
constexpr double kLargestZoom = 1e12;

// The position of the checked one among `count` radio buttons with consecutive ids.
int CheckedRadio(const Dialog& dialog, int first, int count) {
  // 0 stands both for the first button and for none checked, so the loop can start at 1.
  for (int i = 1; i < count; ++i) {
    if (dialog.IsChecked(first + i)) return i;
  }
  return 0;
}

void SET_SCALE_DLG_PROC(Dialog& dialog, double& zoom) {
  using namespace scale_dialog;
  // The OK and preset handlers copy `accept`, which is gone when this function returns; it refers
  // only to the dialog and zoom, which the caller keeps through Run.
  const auto accept = [&dialog, &zoom](double value) {
    // Zero and negative numbers fall below the smallest zoom and get the same message.
    if (value < kSmallestZoom || value > kLargestZoom) {
      RefuseEntry(dialog, kScale, Format(kOutOfRange, kSmallestZoom, kLargestZoom));
      return;
    }
    zoom = value;
    dialog.End(kOk);
  };
  SetDlgItemDouble(dialog, kScale, zoom);
  dialog.OnCommand(kOk, [&dialog, accept] {
    if (const std::optional<double> typed = ReadNumber(dialog, kScale)) accept(*typed);
  });
  for (int i = 0; i < std::ssize(kPresets); ++i) {
    dialog.OnCommand(kFirstPreset + i, [accept, i] { accept(kPresets[i].zoom); });
  }
}

}  // namespace

void ConnectHelp(Dialog& dialog, const HelpHandler& help) {
  if (help) {
    dialog.OnCommand(kHelp, [&dialog, help] { help(dialog); });
  } else {
    dialog.ShowItem(kHelp, false);
  }
}

bool AskUnits(Owner owner, int& units_index, const HelpHandler& help) {
  using namespace units_dialog;
  Dialog dialog(owner, Template());
  ConnectHelp(dialog, help);
  dialog.SetChecked(kFirstUnit + ValidUnitsIndex(units_index));
  dialog.Focus(kFirstUnit + ValidUnitsIndex(units_index));
  if (dialog.Run() != kOk) return false;
  units_index = CheckedRadio(dialog, kFirstUnit, kLengthUnits.size());
  return true;
}

bool AskScale(Owner owner, double& zoom, const HelpHandler& help) {
  Dialog dialog(owner, scale_dialog::Template());
  ConnectHelp(dialog, help);
  SET_SCALE_DLG_PROC(dialog, zoom);
  return dialog.Run() == kOk;
}

bool AskGrid(Owner owner, double& step, int& type, int units_index, const HelpHandler& help) {
  using namespace grid_dialog;
  const LengthUnit& unit = LengthUnitAt(units_index);
  Dialog dialog(owner, Template(unit.name));
  ConnectHelp(dialog, help);
  SetDlgItemDouble(dialog, kStep, step / unit.millimetres);
  dialog.SetChecked(kFirstType + type);
  dialog.OnCommand(kOk, [&dialog, &unit] {
    if (CheckLength(dialog, kStep, unit.millimetres)) dialog.End(kOk);
  });
  if (dialog.Run() != kOk) return false;
  // The OK handler has checked the entry, so ReadLength finds a number.
  step = ReadLength(dialog, kStep, unit.millimetres);
  type = CheckedRadio(dialog, kFirstType, kTypeCount);
  return true;
}

bool AskCursorStep(Owner owner, double& step, int units_index, const HelpHandler& help) {
  using namespace cursor_step_dialog;
  const LengthUnit& unit = LengthUnitAt(units_index);
  Dialog dialog(owner, Template(unit.name));
  ConnectHelp(dialog, help);
  SetDlgItemDouble(dialog, kStep, step / unit.millimetres);
  dialog.OnCommand(kOk, [&dialog, &unit] {
    if (CheckLength(dialog, kStep, unit.millimetres, LengthSign::kPositive)) dialog.End(kOk);
  });
  if (dialog.Run() != kOk) return false;
  step = ReadLength(dialog, kStep, unit.millimetres);
  return true;
}

bool CheckLength(Dialog& dialog, int id, double mm_per_unit, LengthSign sign) {
  const std::optional<double> typed = ReadNumber(dialog, id);
  if (!typed) return false;
  // Written as !(x > 0) rather than x <= 0, the test also refuses a NaN.
  if (sign == LengthSign::kPositive && !(*typed > 0)) return RefuseEntry(dialog, id, kLengthNotPositive);
  const double length = std::abs(*typed) * mm_per_unit;
  // Infinity is tested first so that it gets its own message. The test is on millimetres, so a
  // number that fits in its unit may still overflow: 1e308 metres does.
  if (std::isinf(length)) return RefuseEntry(dialog, id, kLengthTooLarge);
  if (!IsUsableLength(length)) return RefuseEntry(dialog, id, kLengthNotZero);
  return true;
}

// The sign is dropped: -5 in centimetres gives 50.
double ReadLength(const Dialog& dialog, int id, double mm_per_unit) {
  return std::abs(dialog.Number(id).value()) * mm_per_unit;
}

}  // namespace kalvo
