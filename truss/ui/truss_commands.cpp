// What each command of the main window does.
#include "platform/ui/printing.h"
#include "truss/demo/demonstration.h"
#include "truss/model/archive.h"
#include "truss/solver/checks.h"
#include "truss/solver/solver.h"
#include "truss/ui/dialogs/about_dialog.h"
#include "truss/ui/dialogs/element_dialogs.h"
#include "truss/ui/dialogs/print_dialog.h"
#include "truss/ui/dialogs/settings_dialogs.h"
#include "truss/ui/input_modes.h"
#include "truss/ui/truss_program.h"

namespace kalvo::truss {
namespace {

// Carries out the commands of the menu and the toolbar. Execute offers a command to the result
// windows, then to the input modes, and then to its switch. New, Load, Exit and Demo go through
// MayDropTruss before the open truss is given up. Load, Save and Demo end by handing saved_ the
// bytes of the truss as it then stands, the state that later changes are measured against.
// Calculate checks and solves the model, fills workspace.results, and only then opens the result
// windows.
constexpr FileType kArchiveType{"Dolgar archive (*.dgx)", "dgx"};

std::optional<std::string> AskOpenArchiveName(Owner owner) {
  return AskFileToOpen(owner, kArchiveType, "Загрузить файл");
}

std::optional<std::string> AskSaveArchiveName(Owner owner) {
  return AskFileToSave(owner, kArchiveType, "Сохранить файл");
}

void Refuse(Owner owner, StringId reason) {
  ShowMessageById(owner, reason, kWarningCaption, MessageIcon::kError);
}

}  // namespace

void TrussProgram::Execute(int command) {
  // A command that the result windows handle goes no further.
  if (result_windows_.HandleCommand(command)) return;
  for (const ModeInfo& each : InputModes()) {
    // The values of InputMode are command numbers themselves, so a plain comparison finds the
    // mode.
    if (command == static_cast<int>(each.mode)) return SetInputMode(each.mode);
  }
  // clang-format off
  switch (command) {
    case kLoad:         return Load();
    case kSave:         return void(Save());
    case kNew:          return New();
    case kPrint:        return PrintResults(*this, printer_);
    case kPrinterSetup: return ShowPrinterSetup(frame_, printer_);
    case kExit:         return Exit();
    case kZoomOut:      return Zoom(2);
    case kZoomIn:       return Zoom(0.5);
    case kUnits:        return OpenDialog(UnitsDlg(), UNITSWNDPROC);
    case kScale:        return OpenDialog(ScaleDlg(), SCALEWNDPROC);
    case kGrid:         return OpenDialog(GridDlg(), GRIDWNDPROC);
    case kSameSection:  return OpenDialog(CrossSectionDlg(), SAMECROSSSECTIONWNDPROC);
    case kSameModulus:  return OpenDialog(YoungModulusDlg(), SAMEYOUNGMODULUSWNDPROC);
    case kCalculate:    return Calculate();
    case kResultsMode:  return OpenDialog(ResultsModeDlg(), RESULTSMODEWNDPROC);
    case kHelpIndex:    return ShowHelp(frame_, HelpTopic::kContents);
    case kDemo:         return Demo();
    case kAbout:        return ShowAboutDialog(frame_);
  }
  // clang-format on
}

void TrussProgram::OpenDialog(const DialogTemplate& dialog_template, void (*procedure)(Dialog&, TrussHost&)) {
  OpenDialog(dialog_template, [&](Dialog& dialog) { procedure(dialog, *this); });
}

void TrussProgram::New() {
  if (!MayDropTruss()) return;
  // The picked node is an index into the model's nodes, so it is dropped before they are cleared;
  // otherwise CoordinateOrigin could look up a node that is gone.
  edit_window_.DropPickedNode();
  workspace.results = {};
  if (ClearTruss(workspace.model)) ResetViewOrigin(workspace.view);
  ForgetFile();
  edit_window_.KeepCursorInView();
  HideResults();
}

void TrussProgram::Load(bool drop_rod_end) {
  if (!MayDropTruss()) return;
  // Dropped before the file dialog, so cancelling that dialog does not bring the rod end back.
  if (drop_rod_end && workspace.input.PendingRodEnd()) edit_window_.DropPickedNode();
  const std::optional<std::string> path = AskOpenArchiveName(frame_);
  if (!path) return;
  // From the menu the rod end goes only once a file is chosen, but it goes even if reading that
  // file then fails.
  if (workspace.input.PendingRodEnd()) edit_window_.DropPickedNode();
  std::string refusal;
  if (!ReadTrussArchive(*path, workspace.model, &refusal)) {
    // The reader's own explanation is shown if it gave one; otherwise the general message about
    // the format.
    if (refusal.empty()) {
      ShowMessageById(frame_, kBadFileFormat, kWarningCaption, MessageIcon::kWarning);
    } else {
      ShowMessage(frame_, refusal, LoadString(kTrussStrings, kWarningCaption), MessageIcon::kWarning);
    }
    return;
  }
  workspace.results = {};
  HideResults();
  // Node mode may still hold a picked node, which the check for a pending rod end passes over. Its
  // index belongs to the old truss.
  edit_window_.DropPickedNode();
  SetTrussTitle(*path);
  // The bytes are made from the model just read, not taken from the file, so MayDropTruss later
  // compares two results of the same function.
  saved_.Remember(*path, TrussArchiveBytes(workspace.model));
  // The scale stays the same, but the call is needed: SetScale resets the scrolling, centres the
  // new truss and repaints.
  SetScale(workspace.view.scale);
}

// Returns true only after the archive is written; a cancelled name or a refusal gives false. An
// empty truss is refused before a name is asked for. Refuse returns nothing, so the comma after it
// supplies the false.
bool TrussProgram::Save(const std::string& known_path) {
  if (workspace.model.nodes.empty()) return Refuse(frame_, kNothingToSave), false;
  const std::optional<std::string> path = known_path.empty() ? AskSaveArchiveName(frame_) : known_path;
  if (!path) return false;
  if (!CheckDiskForSave(*path, workspace.model)) return Refuse(frame_, kDiskFull), false;
  if (!WriteTrussArchive(*path, workspace.model)) return Refuse(frame_, kWriteFailed), false;
  // The title and saved_ change only after a successful write, so after a failed one the truss is
  // still compared with its earlier saved state.
  SetTrussTitle(*path);
  saved_.Remember(*path, TrussArchiveBytes(workspace.model));
  return true;
}

void TrussProgram::Exit() {
  // Cancelling this question ends the test at once, so the question about saving does not appear.
  if (ShowMessageById(frame_, kConfirmExit, kWarningCaption, MessageIcon::kQuestion,
                      MessageButtons::kOkCancel) &&
      MayDropTruss()) {
    frame_.Close();
  }
}

// The demonstration builds its own truss in place of the open one. What it leaves has no file, and counts
// as unchanged until the user changes it.
void TrussProgram::Demo() {
  if (!MayDropTruss()) return;
  StartDemo(*this);
  SetTrussTitle({});
  // With no path remembered, a later save has to ask for a name.
  saved_.Remember({}, TrussArchiveBytes(workspace.model));
}

void TrussProgram::Calculate() {
  TrussModel& model = workspace.model;
  if (const std::optional<TrussDefect> defect = CheckTrussForCalculation(model)) {
    // The defect's value is also the number of its message text. An empty truss is captioned as a
    // warning, any other defect as an error.
    const StringId caption = *defect == TrussDefect::kEmpty ? kWarningCaption : kErrorCaption;
    ShowMessageById(frame_, static_cast<int>(*defect), caption, MessageIcon::kWarning);
    return;
  }
  if (!CheckMemoryForSolve(model)) return Refuse(frame_, kTooLargeToSolve);
  if (!SolveTruss(model)) {
    ShowMessageById(frame_, kSolverFailed, kErrorCaption, MessageIcon::kWarning);
    return;
  }
  // Filled only after a successful solve, because the largest displacement and the colour bounds
  // are computed from the solved model. It is set before the result windows open and the repaint
  // is requested.
  workspace.results = {.show_results_in_editor = true,
                       .displacements_valid = true,
                       .stress_labels_on_rods = workspace.display_mode.stresses_on_rods,
                       .max_displacement = MaxAbsDisplacement(model),
                       .bounds = ComputeStressColourBounds(model)};
  EnablePrinting(true);
  result_windows_.ShowAfterCalculation();
  Repaint();
  // The windows that have just opened leave the keyboard where it was; where the system hands it to them
  // all the same, it goes back to the menu and the edit window as soon as they have appeared. During the
  // demonstration its own dialog keeps the keyboard.
  if (!dialog_presenter) focus_return_.StartOnce(0, [this] { edit_window_.SetFocus(); });
}

void TrussProgram::Zoom(double factor) {
  const double scale = factor * workspace.view.scale;
  // A step that would leave the range is ignored, not cut to the limit: if kMaxScale were 100,
  // zooming out from 60 would ask for 120 and change nothing.
  if (scale >= kMinScale && scale <= kMaxScale) SetScale(scale);
}

}  // namespace kalvo::truss
