/*
 * Wires the buttons of the results dialog to the graphs and tables they open. ShowResultsDialog
 * runs the dialog, and ResultsDlgProc enables each button whose calculation is in the set and
 * gives it a handler. The handlers compute nothing in advance: a graph or table is built from the
 * results when its button is pressed, so the results must outlive the dialog.
 */
#include "beam/calc/windows/results_dialog.h"

#include "beam/calc/windows/result_graphs.h"
#include "beam/calc/windows/table_dialogs.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/program_files.h"
#include "resources/marvek/result_dialogs.h"

namespace kalvo::beam {
namespace {

using namespace result_control;

// The member pointer picks the list of modes, so one loop can serve the three kinds.
struct FrequencyButton {
  int id;
  CalcType kind;
  VibrationModes VibrationResults::*modes;
};

using enum DiagramType;
// Each button is paired with its type, so the order of the rows is free.
constexpr std::pair<int, DiagramType> kDiagramButtons[] = {
    {kAxialForceDiagram, kAxialForce},
    {kVerticalMomentDiagram, kVerticalMoment},
    {kHorizontalMomentDiagram, kHorizontalMoment},
    {kVerticalDeflectionDiagram, kVerticalDeflection},
    {kHorizontalDeflectionDiagram, kHorizontalDeflection},
    {kVerticalSlopeDiagram, kVerticalSlope},
    {kHorizontalSlopeDiagram, kHorizontalSlope},
    {kVerticalShearDiagram, kVerticalShear},
    {kHorizontalShearDiagram, kHorizontalShear},
    {kTorsionMomentDiagram, kTorsionMoment},
    {kTwistDiagram, kTwist},
    {kStressDiagram, kStress},
    {kAxialDeformationDiagram, kAxialDeformation},
};
// Stops the build when a diagram type is added without a row here.
static_assert(std::size(kDiagramButtons) == kDiagramCount);

constexpr FrequencyButton kFrequencyButtons[] = {
    {kVerticalModes, kCalcVerticalBending, &VibrationResults::vertical},
    {kHorizontalModes, kCalcHorizontalBending, &VibrationResults::horizontal},
    {kTorsionModes, kCalcTorsion, &VibrationResults::torsion},
};

void ResultsDlgProc(Dialog& dialog, double length, CalcType calc_type, const BeamResults& results) {
  // Every static result has a support; without one the diagrams would be flat lines at 0.
  const CalcType available = results.statics.support_count > 0 ? calc_type : calc_type & ~kCalcStatic;
  // A disabled button gets its handler too. With static and torsion in the set but no support,
  // only the torsion button and help stay enabled.
  const auto offer = [&](int id, CalcType kind, std::function<void()> show) {
    dialog.Enable(id, available & kind);
    dialog.OnCommand(id, std::move(show));
  };
  offer(kReactions, kCalcStatic, [&dialog, &results] { ShowReactionsTable(dialog, results.statics); });
  for (const auto& [id, type] : kDiagramButtons) {
    // The type and the length are copied because the handler is kept after this function's locals
    // are gone; the results are the caller's and can be held by reference.
    offer(id, kCalcStatic, [&dialog, &results, type, length] {
      ShowGraph(dialog, DiagramGraph(results.statics, type, length));
    });
  }
  for (const FrequencyButton& button : kFrequencyButtons) {
    // Being a reference, this leads the handler's capture to the list inside the results, not to a
    // variable of the loop.
    const VibrationModes& modes = results.vibrations.*button.modes;
    offer(button.id, button.kind, [&dialog, &modes, length] { ShowFrequencyTable(dialog, modes, length); });
  }
  dialog.OnCommand(kResultsHelp,
                   [&dialog] { ShowHelpTopic(dialog, kMarvekHelpFile, result_help::kResults); });
}

}  // namespace

void ShowResultsDialog(Owner owner, const Beam& beam, CalcType calc_type, const BeamResults& results) {
  RunDialog(owner, ResultsDialogTemplate(),
            [&](Dialog& dialog) { ResultsDlgProc(dialog, BeamLength(beam), calc_type, results); });
}

}  // namespace kalvo::beam
