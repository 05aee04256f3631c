/*
 * Runs the main frame and holds the one open document: the drawing, the analysis and the view.
 * Commands go first to the editor windows and then to the program's own handlers, after which
 * outdated results are dropped and the windows refreshed. `calculated_` keeps the inputs that the
 * results came from, and comparing it with the present inputs shows whether they still hold.
 * `saved_` keeps the document's bytes as last saved, loaded or created, and decides whether the
 * user is asked to save.
 */
#include "plate/ui/plate_program.h"

#include "core/analysis/task/run_task.h"
#include "core/analysis/ui/load_tools.h"
#include "core/editor/drawing_commands.h"
#include "core/editor/windows/progress_dialog.h"
#include "plate/model/plate_archive.h"
#include "plate/model/task_inputs.h"
#include "plate/report/report.h"
#include "plate/ui/editor_state.h"
#include "plate/ui/file_commands.h"
#include "plate/ui/force_tools.h"
#include "plate/ui/help.h"
#include "plate/ui/task_commands.h"
#include "plate/ui/task_dialogs.h"
#include "platform/system/text.h"
#include "platform/ui/boxes.h"
#include "platform/ui/printing.h"
#include "resources/common/analysis_strings.h"
#include "resources/common/file_strings.h"
#include "resources/sevrin/dialogs.h"
#include "resources/sevrin/menus.h"

namespace kalvo::plate {

// Members are built in the order in which the class declares them, so `frame_` has to stay before
// `results_`, and `editor_` before `windows_`.
PlateProgram::PlateProgram()
    : frame_(kProgramTitle),
      editor_(*this, drawing_),
      windows_(editor_, {kColorStore, command::kCrosshair, MainButtons(), MainPalettes()}),
      results_(frame_, {.color_store = kColorStore, .show_help = plate::ShowHelp}) {
  frame_.SetMenu(MainMenu());
  frame_.SetAccelerators(MainAccelerators());
  frame_.SetMinimumClientSize({800, 400});
  frame_.on_command = [this](int id) { OnCommand(id); };
  frame_.can_close = [this] { return MayDropDocument(); };
  ApplyTaskType(editor_, windows_.bars(), analysis_.task);
  ReadEditorSettings(editor_);
  frame_.ShowMaximized();
  windows_.ApplyEditorLayout();
  // Remembered last, since the settings read above change the view, which is part of the
  // document's bytes. Taken earlier, an untouched document could count as changed.
  saved_.Remember({}, DocumentBytes());
}

void PlateProgram::ShowHelp(const Widget& owner, int context) { plate::ShowHelp(owner, context); }

void PlateProgram::ShowError(std::string_view text) {
  ShowMessage(frame_, text, LoadString(kStrings, text::kErrorCaption));
}

// The task names must have consecutive string ids in the order of the enumeration: a task of value
// 2 takes the string two after the first.
std::string PlateProgram::TaskName() const {
  return LoadString(kStrings, text::kFirstTaskName + static_cast<int>(analysis_.task));
}

std::vector<Tool> PlateProgram::LoadTools() {
  std::vector<Tool> tools = FixingAndLoadTools(analysis_, LoadString(kStrings, text::kWarningCaption));
  // The tools keep a reference to `last_force_mode_`, so the mode chosen in one dialog carries
  // over to the next new force.
  for (Tool& tool : ForceTools(analysis_, last_force_mode_)) tools.push_back(std::move(tool));
  return tools;
}

void PlateProgram::PaintLoads(Canvas& canvas, const Editor& editor) {
  PaintLoading(canvas, editor, analysis_);
}

bool PlateProgram::ClearLoads() {
  const Loading& loading = analysis_.loading;
  // Has to be worked out before the clearing, which would leave nothing to find. Normal and
  // tangential forces do not count here; they have delete commands of their own.
  const bool any =
      !loading.boundary_loads.empty() || !loading.boundary_fixings.empty() || !loading.point_fixings.empty();
  ClearLoadsAndFixings(analysis_.loading);
  return any;
}

void PlateProgram::OnCommand(int id) {
  if (!windows_.Execute(id)) ExecuteOwnCommand(id);
  // Runs after every command, whichever handler took it, so handlers that change inputs need not
  // compare them with the results themselves.
  DropStaleResults();
  // These commands read the settings file again, which also applies its units, zoom, grid, steps
  // and colours.
  if (id == cmd::kToggleToolbar || id == cmd::kToggleRulers || id == cmd::kToggleStatusBar) {
    ReadEditorSettings(editor_);
  }
  // A calculation changes nothing that the drawing shows; its results have a window of their own, and a
  // large drawing is not drawn again for them.
  if (id != command::kCalculate) windows_.Refresh();
}

void PlateProgram::ExecuteOwnCommand(int id) {
  switch (id) {
    case cmd::kNew:
      return NewDocument();
    case cmd::kLoad:
      return Load();
    case cmd::kSave:
      // Without a path, so this command asks for a file name each time.
      Save();
      return;
    case command::kPrint:
      return Print();
    case command::kPrinterSetup:
      return ShowPrinterSetup(frame_, printer_);
    case command::kExit:
      return Exit();
    case command::kTask:
      return ChooseTaskType();
    case command::kDeleteNormalForces:
      return analysis_.loading.normal_forces.clear();
    case command::kDeleteTangentialForces:
      return analysis_.loading.tangential_forces.clear();
    case command::kParameters:
      return EditTaskParameters(frame_, analysis_);
    case command::kCalculate:
      return RunCalculation();
    case command::kResults:
      return ShowTaskResults();
    case command::kHelpContents:
      return ShowHelp(frame_, help_topic::kContents);
    case command::kAbout:
      return ShowAboutBox(frame_);
  }
}

void PlateProgram::SetFrameTitle(const std::string& path) {
  frame_.SetTitle(path.empty() ? kProgramTitle : Format("%s [%s]", kProgramTitle, ToLower(path).c_str()));
}

// The stored view is included, so a change of zoom or origin can make the document count as
// changed.
std::optional<Bytes> PlateProgram::DocumentBytes() const {
  return ArchiveFileBytes(drawing_, analysis_, StoreView(editor_));
}

bool PlateProgram::MayDropDocument() {
  // Saves under the remembered path, and asks for one when the document has none.
  return kalvo::MayDropDocument(frame_, !saved_.Holds(DocumentBytes()), kSaveChangesQuestion, kProgramTitle,
                                [this] { return Save(saved_.path()); });
}

void PlateProgram::NewDocument() {
  if (!MayDropDocument()) return;
  ReplaceDrawing(editor_, {});
  // Only the loading is replaced; the chosen task stays, so the menus need no update.
  analysis_.loading = {};
  ClearResults(analysis_);
  calculated_.reset();
  results_.Hide();
  SetFrameTitle({});
  saved_.Remember({}, DocumentBytes());
}

void PlateProgram::Load() {
  if (!MayDropDocument()) return;
  std::optional<OpenedArchive> archive = LoadArchiveFile(frame_);
  // Nothing has been changed up to here, so Cancel or a bad file keeps the present document.
  if (!archive) return;
  ReplaceDrawing(editor_, std::move(archive->body.drawing));
  analysis_ = std::move(archive->body.analysis);
  // Comes after the new drawing is in place, because RestoreView looks at its surface.
  RestoreView(editor_, archive->body.view);
  ApplyTaskType(editor_, windows_.bars(), analysis_.task);
  calculated_.reset();
  // Results read from the archive are taken to belong to the inputs beside them. Without this
  // record DropStaleResults would return early and keep them after a change of input.
  if (HasResults(analysis_)) calculated_ = InputsOf(drawing_, analysis_);
  results_.Hide();
  SetFrameTitle(archive->path);
  saved_.Remember(archive->path, DocumentBytes());
}

bool PlateProgram::Save(const std::string& known_path) {
  const auto path = SaveArchiveFile(frame_, drawing_, analysis_, StoreView(editor_), known_path);
  // After Cancel or a failure the title and the remembered bytes stay, so the document still
  // counts as changed.
  if (!path) return false;
  SetFrameTitle(*path);
  saved_.Remember(*path, DocumentBytes());
  return true;
}

void PlateProgram::Print() {
  if (!ChoosePrinter(frame_, printer_)) return;
  const auto pages = [this](PrintJob& job) {
    PrintReport(job, drawing_, analysis_, editor_.colors, LengthUnitAt(editor_.view.units_index));
  };
  RunPrintJob(frame_, printer_, "Kestrix Printout", printer_.GetOrientation(), pages, PrintCancelDialog());
}

void PlateProgram::Exit() {
  if (ShowMessage(frame_, LoadString(kStrings, text::kExitQuestion), kProgramTitle, MessageIcon::kQuestion,
                  MessageButtons::kOkCancel) &&
      MayDropDocument()) {
    frame_.Close();
  }
}

void PlateProgram::ChooseTaskType() {
  const TaskType task = AskTaskType(frame_, analysis_.task);
  if (task == TaskType::kNone) return;
  ApplyTaskType(editor_, windows_.bars(), task);
  // Choosing the same task again refreshes the menus but keeps its inputs and results.
  if (task == analysis_.task) return;
  analysis_.task = task;
  ClearTaskInputs(analysis_);
  results_.Hide();
  EndTool(editor_);
}

void PlateProgram::RunCalculation() {
  // The function gives the progress window a scope of its own, so that it is gone before the map
  // or a message appears.
  const std::optional<AnalysisFailure> failure = [this] {
    ProgressWindow progress = OpenProgressDialog(frame_);
    return RunTask(drawing_, analysis_, progress);
  }();
  if (!failure) {
    // Recorded at once, or the check that follows the command would compare the new results with
    // older inputs and drop them.
    calculated_ = InputsOf(drawing_, analysis_);
    ShowResultMap();
    if (analysis_.mesh.coarse) {
      ShowMessage(frame_, analysis_text::kCoarseMesh, LoadString(kStrings, text::kWarningCaption),
                  MessageIcon::kWarning);
    }
    return;
  }
  // A solution that failed has taken the former results with it; missing input has left them.
  if (!HasResults(analysis_)) {
    calculated_.reset();
    results_.Hide();
  }
  ShowError(FailureText(*failure));
}

void PlateProgram::ShowTaskResults() {
  if (!HasResults(analysis_)) return ShowError(LoadString(kStrings, text::kNoResults));
  // Heat has no summary, so its map opens directly; for other tasks the map is opened from the
  // summary.
  if (analysis_.task == TaskType::kHeat) {
    ShowResultMap();
  } else {
    ShowResultsSummary(frame_, analysis_, [this] { ShowResultMap(); });
  }
}

void PlateProgram::ShowResultMap() { results_.Show(drawing_, analysis_, editor_.view); }

void PlateProgram::DropStaleResults() {
  // Without a record there is nothing to compare, and equal inputs mean that the results still
  // hold.
  if (!calculated_ || *calculated_ == InputsOf(drawing_, analysis_)) return;
  ClearResults(analysis_);
  calculated_.reset();
  results_.Hide();
}

}  // namespace kalvo::plate
