// Entering, changing and deleting the value of a boundary load.
#include "core/analysis/ui/load_dialog.h"

#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "resources/common/analysis_strings.h"
#include "resources/common/analysis_windows.h"

namespace kalvo {
namespace {

using namespace load_dialog;

// `value` is empty for a new run. The dialog ends with kOk, kCancel or kDelete; `zero` says why it stays
// open at a value of 0.
void EDIT_DISTR_FORCE_DLGPROC(Dialog& dialog, EditorHost& host, int help, std::string_view zero,
                              std::optional<double>& value) {
  // `value` is written at kOk alone, so after Cancel or Delete the caller still holds what it
  // passed in. Delete is enabled only for a run that already has a value.
  if (value) SetDlgItemDouble(dialog, kValue, *value);
  dialog.Enable(kDelete, value.has_value());
  // `zero` is copied into the handler because this parameter is gone by the time a button is
  // pressed; `dialog` and `value` refer to objects that live until the dialog has ended.
  dialog.OnCommand(kOk, [&dialog, &value, zero] {
    const std::optional<double> entered = ReadNumber(dialog, kValue);
    // Without a readable number the dialog stays open and `value` keeps its old content.
    if (!entered) return;
    if (*entered == 0) {
      RefuseEntry(dialog, kValue, zero);
      return;
    }
    value = *entered;
    dialog.End(kOk);
  });
  dialog.OnCommand(kDelete, [&] { dialog.End(kDelete); });
  dialog.OnCommand(kHelp, [&host, &dialog, help] { host.ShowHelp(dialog, help); });
}

int RunValueDialog(EditorHost& host, TaskType task, std::optional<double>& value) {
  const bool heat = task == TaskType::kHeat;
  // Other tasks end as if cancelled, before a dialog opens, so neither caller has to check the
  // task itself.
  if (!heat && task != TaskType::kPlaneStress) return kCancel;
  return RunDialog(host.EditorFrame(), heat ? Distr_Temp_Dlg() : Distr_For_Dlg(), [&](Dialog& dialog) {
    EDIT_DISTR_FORCE_DLGPROC(dialog, host, heat ? kTemperatureHelp : kPressureHelp,
                             heat ? analysis_text::kZeroTemperature : analysis_text::kZeroPressure, value);
  });
}

}  // namespace

std::optional<double> AskDistributedLoad(EditorHost& host, TaskType task) {
  std::optional<double> value;
  RunValueDialog(host, task, value);
  return value;
}

void EditDistributedLoad(Editor& editor, Analysis& analysis) {
  BoundaryLoadList& runs = analysis.loading.boundary_loads;
  const auto nearest = FindNearestBoundaryLoad(editor.drawing, runs, editor.input.cursor);
  if (!nearest) return;
  std::optional<double> value = GetBoundaryLoadRunValue(runs[nearest->run]);
  const int result = RunValueDialog(editor.host, analysis.task, value);
  // After kOk the value is present and not 0. Cancel matches neither line and leaves the run as it
  // was.
  if (result == kOk) SetBoundaryLoadRunValue(runs[nearest->run], *value);
  if (result == kDelete) runs.erase(runs.begin() + nearest->run);
}

}  // namespace kalvo
