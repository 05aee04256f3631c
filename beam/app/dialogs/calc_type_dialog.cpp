// One check box for each bit of the calculation set.
#include "beam/app/dialogs/calc_type_dialog.h"

#include "beam/app/dialogs/messages.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/dialogs.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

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
    CalcType chosen = 0;
    for (const auto& box : kBoxes) {
      if (dialog.IsChecked(box.id)) chosen |= box.bit;
    }
    if (chosen == 0) return ShowError(dialog, MarvekString(text::kNoCalculationType));
    calc_type = chosen;
    dialog.End(kOk);
  });
}

}  // namespace

bool AskCalculationType(Owner owner, CalcType& calc_type) {
  return RunDialog(owner, CalcTypeDialog(), [&](Dialog& dialog) { CALCTYPEDLGPROC(dialog, calc_type); }) ==
         kOk;
}

}  // namespace kalvo::beam
