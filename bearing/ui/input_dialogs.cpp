/*
 * Lets the user choose the kind of bearing and edit its geometry and conditions. VisitBearing
 * passes the bearing to a generic lambda, the type of the record selects the dialog through
 * DialogFor, and RunRecordDialog shows the fields and takes them back at OK. SetInputState is told
 * of the change after that. The small dialogs write into the document at once, which is why the
 * dialog behind them runs through RunUndoingOnCancel.
 */
#include "bearing/ui/input_dialogs.h"

#include "bearing/ui/help.h"
#include "bearing/ui/look.h"
#include "bearing/ui/record_form.h"
#include "platform/graphics/decoration.h"

namespace kalvo::bearing {
namespace {

// The argument serves for its type alone. A record type without an overload here does not compile
// in EditGeometry or EditConditions.
DialogTemplate DialogFor(const FluidGeometry&) { return LiquidGeometryDlg(); }
DialogTemplate DialogFor(const SemiFluidGeometry&) { return SemiLiquidGeometryDlg(); }
DialogTemplate DialogFor(const ThrustGeometry&) { return ThrustGeometryDlg(); }
DialogTemplate DialogFor(const FluidConditions&) { return LiquidCondsDlg(); }
DialogTemplate DialogFor(const SemiFluidConditions&) { return SemiLiquidCondsDlg(); }
DialogTemplate DialogFor(const ThrustConditions&) { return ThrustCondsDlg(); }

void EditAdditionalValue(Owner owner, const DialogTemplate& form, const FieldRule& rule, HelpTopic topic,
                         Document& document, double& value) {
  Dialog dialog(owner, form);
  ConnectHelp(dialog, topic);
  SetDlgItemDouble(dialog, kFirstEdit, value);
  dialog.OnCommand(kOk, [&] {
    const std::optional<double> typed = ReadNumber(dialog, kFirstEdit);
    // A field without a number or a value outside the rule leaves the dialog open and the document
    // as it was.
    if (!typed || !Accepts(dialog, CheckRange(*typed, rule))) return;
    ChangeInput(document, value, *typed);
    dialog.End(kOk);
  });
  dialog.Run();
}

// True after an accepted OK. When AcceptFields refuses a field, the dialog stays open for a
// correction.
bool RunRecordDialog(Dialog& dialog, Document& document, auto& record, HelpTopic topic) {
  ShowFields(dialog, record, FieldsOf(record));
  ConnectHelp(dialog, topic);
  dialog.OnCommand(kOk, [&] {
    if (AcceptFields(dialog, record)) dialog.End(kOk);
  });
  return RunUndoingOnCancel(dialog, document) == kOk;
}

}  // namespace

void EditBearingType(Owner owner, Document& document) {
  constexpr std::pair<ControlId, BearingKind> kRadios[] = {{kFluidRadio, BearingKind::kFluid},
                                                           {kSemiFluidRadio, BearingKind::kSemiFluid},
                                                           {kThrustRadio, BearingKind::kThrust}};
  // Both the preview and the radio buttons work on this local, so the document keeps its kind and
  // inputs until OK.
  BearingKind chosen = document.HasKind() ? document.kind : BearingKind::kFluid;
  Dialog dialog(owner, SelectTypeDlg());
  Window& preview = dialog.Area(kDrawingArea);
  preview.SetBackground(kCyan);
  preview.on_paint = [&](Canvas& canvas) {
    canvas.Draw(KindPicture(chosen), preview.ClientRect().Inset(4));
    DrawBevel(canvas, preview.ClientRect(), kDarkGray, kWhite);
  };
  for (const auto& [radio, kind] : kRadios) {
    if (kind == chosen) dialog.SetChecked(radio);
    // The handlers run later, inside Run. Each needs its own copy of the kind, while chosen and
    // preview are shared by reference and still exist then.
    dialog.OnCommand(radio, [&, clicked = kind] {
      chosen = clicked;
      preview.Invalidate();
    });
  }
  ConnectHelp(dialog, HelpTopic::kKind);
  if (dialog.Run() == kOk) ResetInputs(document, chosen);
}

void EditGeometry(Owner owner, Document& document) {
  VisitBearing(document, [&](auto& bearing) {
    Dialog dialog(owner, DialogFor(bearing.geometry));
    // Tested at compile time, so kinds without a clearance compile and get no handler. The
    // clearance is edited from the geometry dialog although it is stored with the conditions.
    if constexpr (requires { bearing.conditions.clearance; }) {
      dialog.OnCommand(kMoreButton, [&] {
        EditAdditionalValue(dialog, GeometryAddDlg(), kClearanceRule, HelpTopic::kClearance, document,
                            bearing.conditions.clearance);
      });
    }
    if (RunRecordDialog(dialog, document, bearing.geometry, HelpTopic::kGeometry))
      SetInputState(document, InputEvent::kGeometry);
  });
}

void EditConditions(Owner owner, Document& document) {
  VisitBearing(document, [&](auto& bearing) {
    Dialog dialog(owner, DialogFor(bearing.conditions));
    if constexpr (requires { bearing.conditions.contact_angle; }) {
      dialog.OnCommand(kMoreButton, [&] {
        EditAdditionalValue(dialog, LiquidAddDlg(), kContactAngleRule, HelpTopic::kContactAngle, document,
                            bearing.conditions.contact_angle);
      });
    }
    // The event is sent after any accepted OK, even if the user altered nothing.
    if (RunRecordDialog(dialog, document, bearing.conditions, HelpTopic::kConditions))
      SetInputState(document, InputEvent::kConditions);
  });
}

}  // namespace kalvo::bearing
