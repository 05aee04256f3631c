/*
 * Ties the main window to the document: menu and tool bar commands arrive in Execute, which runs
 * the matching dialog, calculation or file action. After a command ShowInputState enables what the
 * document now allows and repaints the panels. The saved state is kept as archive bytes, against
 * which the document is compared before it is dropped.
 */
#include "bearing/ui/bearing_program.h"

#include "beam/materials/start_up.h"
#include "bearing/model/archive.h"
#include "bearing/ui/about_dialog.h"
#include "bearing/ui/calculate_command.h"
#include "bearing/ui/file_commands.h"
#include "bearing/ui/help.h"
#include "bearing/ui/input_dialogs.h"
#include "bearing/ui/oil_dialog.h"
#include "bearing/ui/panels.h"
#include "bearing/ui/result_dialogs.h"
#include "bearing/ui/summary.h"
#include "platform/ui/application.h"
#include "resources/common/file_strings.h"
#include "resources/lisbrok/commands.h"

namespace kalvo::bearing {
namespace {

constexpr char kTitle[] = "Lisbroke";

}  // namespace

// The callbacks capture `this`, so the object must stay in place while the frame or the tool bar
// can call them.
BearingProgram::BearingProgram() : frame_(kTitle), tools_(frame_, MainTools()) {
  frame_.SetMenu(LisbrokMenu());
  frame_.SetAccelerators(LisbrokAccel());
  frame_.SetMinimumClientSize({900, 560});
  frame_.on_resize = [this] { tools_.Move({0, 0, frame_.ClientSize().width, kToolBarHeight}); };
  frame_.on_paint = [this](Canvas& canvas) { DrawPanels(canvas, frame_.ClientSize(), document_); };
  // Menu and tool bar share one handler, so the refresh follows a command from either.
  frame_.on_command = tools_.on_command = [this](int command) {
    Execute(command);
    ShowInputState();
  };
  frame_.can_close = [this] { return MayDropDocument(); };
  // Print starts disabled; ShowInputState turns it on once a section of input is present.
  tools_.EnableButton(kPrintCommand, false);
  ShowInputState();
  saved_.Remember({}, WriteBearingArchive(document_));
}

// False means that the database did not open, and the window is then not shown.
bool BearingProgram::Start() {
  // The calculations read no materials, so the database need not stay open.
  if (!beam::OpenKalvoDBOrReport()) return false;
  frame_.ShowMaximized();
  RunAboutDialog(frame_);
  return true;
}

void BearingProgram::Execute(int command) {
  switch (command) {
    case kSaveCommand:
      return void(Save());
    case kLoadCommand:
      return Load();
    case kPrintCommand:
      return PrintSummary(frame_, printer_, document_);
    case kPrinterSetupCommand:
      return ShowPrinterSetup(frame_, printer_);
    case kExitCommand:
      if (MayDropDocument()) frame_.Close();
      return;
    case kKindCommand:
      Beep();
      return EditBearingType(frame_, document_);
    case kGeometryCommand:
      return EditGeometry(frame_, document_);
    case kConditionsCommand:
      return EditConditions(frame_, document_);
    case kOilCommand:
      return EditOil(frame_, document_, oil_curve_);
    case kCalculateCommand:
      return RunCalculation(frame_, document_, random_);
    case kResultsCommand:
      return ShowResults(frame_, document_);
    case kHelpCommand:
      return ShowHelp(frame_, HelpTopic::kContents);
    case kAboutCommand:
      return RunAboutDialog(frame_);
  }
}

bool BearingProgram::MayDropDocument() {
  // Changes are found by comparing archives and not by a flag, so edits that end in the same bytes
  // raise no question.
  return kalvo::MayDropDocument(frame_, !saved_.Holds(WriteBearingArchive(document_)), kSaveChangesQuestion,
                                kTitle, [this] { return Save(saved_.path()); });
}

bool BearingProgram::Save(const std::string& known_path) {
  const std::optional<std::string> path = SaveBearingArchive(frame_, document_, known_path);
  // Without a path nothing counts as saved: the remembered state stays, and the caller gets false.
  if (path) saved_.Remember(*path, WriteBearingArchive(document_));
  return path.has_value();
}

void BearingProgram::Load() {
  // Must come before the load, which replaces the document.
  if (!MayDropDocument()) return;
  // The document is written out again rather than keeping the file's bytes, since reading can
  // leave out stored results.
  if (const std::optional<std::string> path = LoadBearingArchive(frame_, document_))
    saved_.Remember(*path, WriteBearingArchive(document_));
}

void BearingProgram::ShowInputState() {
  // Editing needs a kind, calculation needs geometry, conditions and oil, and showing results
  // needs some that no later input has discarded.
  const std::pair<Command, bool> states[] = {{kGeometryCommand, document_.HasKind()},
                                             {kConditionsCommand, document_.HasKind()},
                                             {kOilCommand, document_.HasKind()},
                                             {kCalculateCommand, document_.CanCalculate()},
                                             {kResultsCommand, document_.has.results}};
  for (const auto& [command, enabled] : states) {
    frame_.EnableItem(command, enabled);
    tools_.EnableButton(command, enabled);
  }
  const InputFlags& has = document_.has;
  if (has.geometry || has.conditions || has.oil) tools_.EnableButton(kPrintCommand, true);
  frame_.Invalidate();
}

}  // namespace kalvo::bearing
