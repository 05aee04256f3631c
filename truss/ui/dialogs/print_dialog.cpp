// The print selection dialog and the print command.
#include "truss/ui/dialogs/print_dialog.h"

#include "platform/ui/printing.h"

namespace kalvo::truss {
namespace {

// Reads the checks whether or not their controls are enabled. The load radio has no field of its
// own: on the rods, a false rods_stress stands for it.
PrintSelection ReadSelection(const Dialog& dialog) {
  return {.print_parameters = dialog.IsChecked(kPrintParametersCheck),
          .print_displacements = dialog.IsChecked(kPrintDisplacementsCheck),
          .rod_table = dialog.IsChecked(kRodTableRadio),
          .table_stress = dialog.IsChecked(kTableStressCheck),
          .table_load = dialog.IsChecked(kTableLoadCheck),
          .rods_stress = dialog.IsChecked(kRodsStressRadio)};
}

// Printing is offered as soon as some result is chosen.
void EnableControls(Dialog& dialog) {
  const PrintSelection chosen = ReadSelection(dialog);
  // At most one of the two holds, and neither does while the parameters are not to be printed,
  // which disables both groups of details.
  const bool table = chosen.print_parameters && chosen.rod_table;
  const bool on_rods = chosen.print_parameters && !chosen.rod_table;
  for (int id : {kRodTableRadio, kValuesOnRodsRadio}) dialog.Enable(id, chosen.print_parameters);
  for (int id : {kTableStressCheck, kTableLoadCheck}) dialog.Enable(id, table);
  for (int id : {kRodsStressRadio, kRodsLoadRadio}) dialog.Enable(id, on_rods);
  // Values on rods need no further test, since a radio pair makes that choice. The table can have
  // both its checks cleared: then, without displacements, nothing is left to print and OK is
  // disabled.
  dialog.Enable(
      kOk, chosen.print_displacements || on_rods || (table && (chosen.table_stress || chosen.table_load)));
}

void SetChecks(Dialog& dialog, std::initializer_list<int> ids, bool checked) {
  for (int id : ids) dialog.SetChecked(id, checked);
  // Enabling depends on the checks taken together, so it is refreshed once, after the last of them
  // is set.
  EnableControls(dialog);
}

// Only the choice between the table and the rods is kept from the last printout.
void PRINTSELECTDLGPROC(Dialog& dialog, PrintSelection& selection) {
  SetChecks(dialog,
            {selection.rod_table ? kRodTableRadio : kValuesOnRodsRadio, kTableStressCheck, kRodsStressRadio},
            true);
  dialog.Focus(kPrintParametersCheck);
  // Relies on consecutive ids: each control whose check EnableControls depends on must lie between
  // these two, or a click on it leaves the other controls stale.
  for (int id = kPrintParametersCheck; id <= kTableLoadCheck; ++id) {
    dialog.OnCommand(id, [&] { EnableControls(dialog); });
  }
  dialog.OnCommand(kSelectAllButton, [&] {
    SetChecks(dialog, {kPrintParametersCheck, kPrintDisplacementsCheck, kTableStressCheck, kTableLoadCheck},
              true);
  });
  // Clearing the two main checks is enough: the details below them become disabled but keep their
  // own checks, and OK is disabled too.
  dialog.OnCommand(kSelectNoneButton, [&] {
    SetChecks(dialog, {kPrintParametersCheck, kPrintDisplacementsCheck}, false);
  });
  dialog.OnCommand(kOk, [&] {
    // The caller's selection is written here and nowhere else in the dialog, so leaving by Cancel
    // keeps the earlier one.
    selection = ReadSelection(dialog);
    dialog.End(kOk);
  });
}

}  // namespace

void PrintResults(TrussHost& host, Printer& printer) {
  const Window& owner = host.MainWindow();
  // A reference into the workspace, so the choice is there for the next printout and for the page
  // callback below.
  PrintSelection& selection = host.workspace.print_selection;
  const auto procedure = [&](Dialog& dialog) { PRINTSELECTDLGPROC(dialog, selection); };
  // The printer is asked for only after OK in the first dialog. Cancelling at the printer prints
  // nothing, but the selection has been stored by then.
  if (RunDialog(owner, PrintSelectionDlg(), procedure) != kOk || !ChoosePrinter(owner, printer)) return;
  // The callback refers to locals of this function, so it can be used only until PrintResults
  // returns.
  const auto pages = [&](PrintJob& job) { PrintTruss(job, host.workspace.model, selection); };
  RunPrintJob(owner, printer, "Dolgar Printout", printer.GetOrientation(), pages, CancelDlg());
}

}  // namespace kalvo::truss
