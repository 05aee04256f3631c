// One check box for each bit of the calculation set.
#include "beam/app/dialogs/calc_type_dialog.h"

#include "beam/app/dialogs/messages.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/dialogs.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

// Asks which calculations to run. The table pairs a control with its bit of the set; the dialog
// ticks its boxes from the set it is given, and OK puts the set together again from the ticks.
constexpr struct {
  int id;
  CalcType bit;
} kBoxes[] = {{control::kStatic, kCalcStatic},
              {control::kVerticalBending, kCalcVerticalBending},
              {control::kHorizontalBending, kCalcHorizontalBending},
              {control::kTorsion, kCalcTorsion}};

void CALCTYPEDLGPROC(Dialog& dialog, CalcType& calc_type) {
  for (const auto& box : kBoxes) dialog.SetChecked(box.id, calc_type & box.bit);
  ConnectHelp(dialog, HelpOn(help::kCalculationType));
  dialog.OnCommand(kOk, [&] {
    // A refused empty set stays, and Cancel then keeps it.
    calc_type = 0;
    // Built up from zero, so an unticked box loses its bit: ticking only static and torsion gives
    // kCalcStatic | kCalcTorsion.
    for (const auto& box : kBoxes) {
      if (dialog.IsChecked(box.id)) calc_type |= box.bit;
    }
    if (calc_type == 0) return ShowError(dialog, MarvekString(text::kNoCalculationType));
    dialog.End(kOk);
  });
}

}  // namespace

bool AskCalculationType(Owner owner, CalcType& calc_type) {
  return RunDialog(owner, CalcTypeDialog(), [&](Dialog& dialog) { CALCTYPEDLGPROC(dialog, calc_type); }) ==
         kOk;
}

}  // namespace kalvo::beam
