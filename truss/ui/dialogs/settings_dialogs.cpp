// Units, scale, grid and the results display mode.
#include "truss/ui/dialogs/settings_dialogs.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/option_dialog_templates.h"
#include "platform/system/text.h"
#include "truss/view/numbers.h"

namespace kalvo::truss {
namespace {

// A check box with the pair of radio buttons that it enables.
void ConnectChoice(Dialog& dialog, int check, bool checked, int first, int second, bool first_chosen) {
  // The ids are copied because the handler runs after this function has returned.
  const auto enable_pair = [&dialog, check, first, second] {
    for (int radio : {first, second}) dialog.Enable(radio, dialog.IsChecked(check));
  };
  dialog.SetChecked(check, checked);
  dialog.SetChecked(first_chosen ? first : second);
  dialog.OnCommand(check, enable_pair);
  // The first call brings the pair in line with the initial check, so it must follow SetChecked.
  enable_pair();
}

}  // namespace

void UNITSWNDPROC(Dialog& dialog, TrussHost& host) {
  // The radio ids must be consecutive and in the order of kLengthUnits: unit 2 is kFirstUnitRadio
  // + 2. The loop below relies on the same rule to turn the checked radio back into an index.
  dialog.SetChecked(kFirstUnitRadio + host.workspace.view.unit);
  ConnectButtons(dialog, HelpTopic::kUnits, [&] {
    for (int unit = 0; unit < std::ssize(kLengthUnits); ++unit) {
      if (dialog.IsChecked(kFirstUnitRadio + unit)) host.SetUnit(unit);
    }
    return true;
  });
}

void SCALEWNDPROC(Dialog& dialog, TrussHost& host) {
  const double shown = host.workspace.view.scale;
  dialog.LimitText(kScaleEdit, 14);
  // The number of decimals is derived from the scale itself instead of being fixed as in the grid
  // dialog.
  dialog.SetText(kScaleEdit, FixedText(shown, DecimalsOf(shown)));
  dialog.Focus(kScaleEdit);
  ConnectButtons(dialog, HelpTopic::kScale, [&] {
    const std::optional<double> typed = ReadNumber(dialog, kScaleEdit);
    if (!typed) return false;
    // The sign is dropped before the limits apply, so -5 is taken as 5, and a number outside the
    // limits becomes the nearer one instead of being refused.
    const double scale = std::clamp(std::abs(*typed), kMinScale, kMaxScale);
    // Compares with the current scale, so confirming the same value does not set it again.
    if (scale != host.workspace.view.scale) host.SetScale(scale);
    return true;
  });
}

void GRIDWNDPROC(Dialog& dialog, TrussHost& host) {
  // Indexed by view.unit, so the names must stay in the order of the unit indices.
  static constexpr const char* kUnitNames[] = {"mm", "cm", "m", "inch", "foot", "yard"};
  TrussView& view = host.workspace.view;
  dialog.SetText(kGridStepLabel, Format("Шаг сетки [%s]", kUnitNames[view.unit]));
  dialog.LimitText(kGridStepEdit, 15);
  dialog.SetText(kGridStepEdit, FixedText(view.grid_step / view.UnitFactor(), 3));
  dialog.SetChecked(kShowGridCheck, view.grid_shown);
  dialog.Focus(kGridStepEdit);
  ConnectButtons(dialog, HelpTopic::kGrid, [&] {
    // The unit factor converts the entry, so the step is in model units, as view.grid_step is.
    const std::optional<double> step = ReadKeptNumber(dialog, kGridStepEdit, view.UnitFactor());
    if (!step) return false;
    // Written as a negation so that a NaN would be refused as well as 0 and negative steps. The
    // view is changed only after both tests, so a refused entry leaves it whole.
    if (!(*step > 0)) return RefuseEntry(dialog, kGridStepEdit, kLengthNotPositive);
    view.grid_shown = dialog.IsChecked(kShowGridCheck);
    view.grid_step = *step;
    // Coordinates are displayed in user units, so the decimals come from the number in the field
    // and not from the converted step. With a factor of 1000, 0.25 is stored as 250, which would
    // lose the two decimals.
    view.coordinate_decimals = DecimalsOf(*dialog.Number(kGridStepEdit));
    host.Repaint();
    return true;
  });
}

void RESULTSMODEWNDPROC(Dialog& dialog, TrussHost& host) {
  // A reference to the workspace's own mode, which the handler overwrites as a whole.
  ResultsDisplayMode& mode = host.workspace.display_mode;
  dialog.SetChecked(kColorRangeCheck, mode.show_color_range);
  // The radio of each pair is set even when its check box is off, so that the disabled pair still
  // shows the stored choice.
  ConnectChoice(dialog, kStressesCheck, mode.show_stresses, kStressesOnRodsRadio, kStressesInWindowRadio,
                mode.stresses_on_rods);
  ConnectChoice(dialog, kDisplacementsCheck, mode.show_displacements, kOptimalScaleRadio, kFitWholeRadio,
                mode.optimal_scale);
  ConnectButtons(dialog, HelpTopic::kResultsMode, [&] {
    // Disabled radios are read too: switching the stresses off still stores where they were to be
    // shown, ready for when they are switched on again.
    mode = {.optimal_scale = dialog.IsChecked(kOptimalScaleRadio),
            .show_color_range = dialog.IsChecked(kColorRangeCheck),
            .show_stresses = dialog.IsChecked(kStressesCheck),
            .show_displacements = dialog.IsChecked(kDisplacementsCheck),
            .stresses_on_rods = dialog.IsChecked(kStressesOnRodsRadio)};
    return true;
  });
}

}  // namespace kalvo::truss
