// The main window's layout and commands.
#include "beam/app/windows/main_window.h"

#include <algorithm>

#include "beam/app/dialogs/about_box.h"
#include "beam/app/dialogs/calc_type_dialog.h"
#include "beam/app/dialogs/file_commands.h"
#include "beam/app/dialogs/messages.h"
#include "beam/app/windows/frame_layout.h"
#include "beam/calc/report/report.h"
#include "beam/calc/windows/calculate_command.h"
#include "beam/calc/windows/results_dialog.h"
#include "core/editor/view/view_dialogs.h"
#include "platform/ui/printing.h"
#include "resources/common/editor_strings.h"
#include "resources/common/file_strings.h"
#include "resources/marvek/menus.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {

// Joins the beam document, its editor, the stress map and the bars in one window and carries out
// their commands. MainWndProc offers a command to the editor tools first, then to the file,
// settings and beam commands, and afterwards brings the check marks and the picture up to date.
// Replacing the beam or its results also hides the stress map, which was drawn from the old ones.
// saved_ holds the bytes of the document as last saved, loaded or begun, and comparing them with
// the present bytes shows whether there is anything to save.
MainWindow::MainWindow(MaterialDatabase& materials)
    : materials_(materials),
      frame_(kProgramTitle),
      toolbar_(frame_, MainToolbar()),
      status_(frame_, BeamEdWnd::kStatusParts),
      editor_(frame_, status_, document_.beam, settings_, sections_),
      stress_map_(frame_) {
  document_.calc_type = ReadCalcType();
  ReadEditorSettings(settings_, sections_.settings.cursor_step);

  frame_.SetMenu(MainMenu());
  frame_.on_command = toolbar_.on_command = [this](int id) { MainWndProc(id); };
  frame_.on_resize = [this] {
    // The view is reset first, because the layout ends by refreshing the editor with it.
    ResetViewOnResize(frame_, settings_.view);
    LayoutMainChildren();
  };
  frame_.can_close = [this] { return MayDropDocument(); };
  frame_.on_close = [this] {
    stress_map_.Hide();
    WriteCalcType(document_.calc_type);
    WriteEditorSettings(settings_, sections_.settings.cursor_step);
  };
  // Results of a beam or section that is no longer drawn go.
  editor_.on_segments_changed = [this] {
    // The map is drawn from the results that the next line clears.
    stress_map_.Hide();
    document_.results = {};
    UpdateCommands();
  };
  sections_.on_section_changed = [this] { stress_map_.Hide(); };
  editor_.on_stress_click = [this](double x) {
    stress_map_.ShowSectionStressAt(x, document_.beam, document_.results.statics);
  };
  LayoutMainChildren();
  UpdateCommands();
  frame_.ShowMaximized();
  // Comes last because the archive includes the view, which showing and laying out the window may
  // change.
  saved_.Remember({}, DocumentBytes());
}

void MainWindow::MainWndProc(int id) {
  // Commands that choose no tool give kNone and go on down the chain.
  if (const EditMode mode = ModeOfCommand(id); mode != EditMode::kNone) {
    editor_.SetMode(mode);
  } else if (!RunFileCommand(id) && !RunSettingsCommand(id)) {
    RunBeamCommand(id);
  }
  // Runs after each command, even a cancelled one, so the handlers need not update marks or
  // picture themselves.
  UpdateCommands();
  editor_.Refresh();
}

// The result tells whether the command belongs here, not whether it succeeded: a cancelled load
// also returns true and ends the search.
bool MainWindow::RunFileCommand(int id) {
  switch (id) {
    case cmd::kNew:
      NewBeam();
      return true;
    case cmd::kLoad:
      LoadBeam();
      return true;
    case cmd::kSave:
      SaveBeam();
      return true;
    case command::kPrint:
      PrintBeamReport(frame_, printer_, document_.beam, document_.results, settings_.palette);
      return true;
    case command::kPrinterSetup:
      ShowPrinterSetup(frame_, printer_);
      return true;
    case command::kExit:
      Exit();
      return true;
    default:
      return false;
  }
}

bool MainWindow::RunSettingsCommand(int id) {
  switch (id) {
    case cmd::kToggleToolbar:
      ToggleBar(layout_.toolbar);
      return true;
    case cmd::kToggleRulers:
      ToggleBar(layout_.rulers);
      return true;
    case cmd::kToggleStatusBar:
      ToggleBar(layout_.status_line);
      return true;
    case cmd::kColorSchemes:
      EditBeamColorSchemes(frame_, settings_.palette);
      return true;
    case cmd::kUnits:
      OpenUnitsDialog(area(), HelpOn(editor_help::kUnits));
      return true;
    case cmd::kScale:
      OpenScaleDialog(area(), HelpOn(editor_help::kScale));
      return true;
    case cmd::kGrid:
      OpenGridDialog(area(), settings_.grid, HelpOn(editor_help::kGrid));
      return true;
    case cmd::kCursorStep:
      OpenCursorStepDialog(area(), area().cursor_step, HelpOn(editor_help::kCursorStep));
      return true;
    default:
      return false;
  }
}

// The last link of the chain: a command that it does not know is ignored.
void MainWindow::RunBeamCommand(int id) {
  Beam& beam = document_.beam;
  switch (id) {
    case command::kClampLeft:
      beam.clamped_left = !beam.clamped_left;
      return;
    case command::kClampRight:
      beam.clamped_right = !beam.clamped_right;
      return;
    case command::kMaterial:
      RunMaterialDialog(frame_, materials_, beam.material);
      return;
    case command::kCalculate:
      return Calculate();
    case command::kResults:
      return ShowResultsDialog(frame_, beam, document_.calc_type, document_.results);
    case command::kHelpContents:
      return ShowHelp(frame_, help::kContents);
    case command::kAbout:
      return ShowAboutBox(frame_);
  }
}

// Saving and the comparison with saved_ both go through here, so they see the same bytes.
void MainWindow::WriteDocument(ByteWriter& out) const { WriteBeamArchive(out, document_, settings_.view); }

std::optional<Bytes> MainWindow::DocumentBytes() const {
  return ArchiveFileBytes([this](ByteWriter& out) { WriteDocument(out); });
}

// Changes are found by comparing bytes, not by a flag. Undoing an edit by hand therefore counts as
// no change, while a new zoom counts as one. For a beam without segments the archive body is
// empty, and a zoom asks nothing.
bool MainWindow::MayDropDocument() {
  return kalvo::MayDropDocument(frame_, !saved_.Holds(DocumentBytes()), kSaveChangesQuestion, kProgramTitle,
                                [this] { return SaveBeam(saved_.path()); });
}

bool MainWindow::SaveBeam(const std::string& known_path) {
  const auto write = [this](ByteWriter& out) { WriteDocument(out); };
  const std::optional<std::string> path = SaveArchiveFile(frame_, kBeamArchiveType, write, known_path);
  // Runs after a successful save only, so a cancelled or failed one leaves the document marked as
  // changed.
  if (path) saved_.Remember(*path, DocumentBytes());
  return path.has_value();
}

void MainWindow::Exit() {
  if (MayDropDocument()) frame_.Close();
}

// The calculation type, the palette and the view are kept. The bytes are remembered after the
// clearing, so the empty beam counts as unchanged.
void MainWindow::NewBeam() {
  if (!MayDropDocument()) return;
  stress_map_.Hide();
  ClearBeam(document_.beam);
  document_.results = {};
  editor_.Reset();
  saved_.Remember({}, DocumentBytes());
}

void MainWindow::LoadBeam() {
  if (!MayDropDocument()) return;
  bool empty_file = false;
  const std::optional<std::string> path = LoadArchiveFile(frame_, kBeamArchiveType, [&](ByteReader& in) {
    // Saved from an empty beam: there is nothing to load, and the beam that stays is not what the file holds.
    if (in.Remaining() == 0) return empty_file = true;
    ViewTransform& view = settings_.view;
    // A failed read changes nothing, which is why the map is hidden and the half-drawn band
    // dropped only after it succeeds.
    if (!ReadBeamArchive(in, document_, view)) return false;
    stress_map_.Hide();
    // The horizontal zoom is used for both axes: a file with zooms 2 and 3 opens at 2 in both.
    SetViewState(view, view.units_index, view.zoom_x, view.zoom_x, {view.world.x0, view.world.y0});
    editor_.Reset();
    return true;
  });
  // Taken after the view was adjusted, so the adjustment does not count as a change. After an
  // empty file the bytes of an empty archive are remembered, and the beam that stayed counts as
  // unsaved.
  if (path) saved_.Remember(*path, empty_file ? ArchiveFileBytes([](ByteWriter&) {}) : DocumentBytes());
}

void MainWindow::Calculate() {
  // Cancelling here keeps the old results and leaves the map on screen.
  if (!AskCalculationType(frame_, document_.calc_type)) return;
  stress_map_.Hide();
  CalculateBeam(frame_, document_.beam, document_.calc_type, document_.results);
}

void MainWindow::ToggleBar(bool& shown) {
  shown = !shown;
  LayoutMainChildren();
}

// Stacks the toolbar, the status line and the editor from the top. The rectangles take edges, not
// heights, so each part begins at the edge where the one before it ends, and a hidden bar adds
// nothing. With a client height of 1000 the status line gets 40 pixels, or StatusBar::kHeight if
// that is more.
void MainWindow::LayoutMainChildren() {
  const Size client = frame_.ClientSize();
  const int status_top = layout_.toolbar ? toolbar_.Height() : 0;
  const int editor_top =
      status_top + (layout_.status_line ? std::max(client.height / 25, StatusBar::kHeight) : 0);
  toolbar_.Show(layout_.toolbar);
  toolbar_.Move({0, 0, client.width, status_top});
  status_.Show(layout_.status_line);
  status_.Move({0, status_top, client.width, editor_top});
  area().Move({0, editor_top, client.width, client.height}, layout_.rulers);
  editor_.Refresh();
}

void MainWindow::UpdateCommands() {
  const auto check = [this](int id, bool checked) {
    frame_.CheckItem(id, checked);
    toolbar_.CheckButton(id, checked);
  };
  for (const ModeTraits& mode : kModeTraits) {
    // The entry for kNone has command 0 and no button. While no tool is chosen, ModeCommand gives
    // 0 too, so no tool is checked.
    if (mode.command != 0) check(mode.command, mode.command == ModeCommand(editor_.mode()));
  }
  check(cmd::kToggleToolbar, layout_.toolbar);
  check(cmd::kToggleRulers, layout_.rulers);
  check(cmd::kToggleStatusBar, layout_.status_line);
  check(command::kClampLeft, document_.beam.clamped_left);
  check(command::kClampRight, document_.beam.clamped_right);
  // The clamps can be used only while the beam is defined. That can change by a mouse click,
  // without a command, so on_segments_changed calls this method as well.
  for (int id : {command::kClampLeft, command::kClampRight}) {
    frame_.EnableItem(id, BeamIsDefined(document_.beam));
    toolbar_.EnableButton(id, BeamIsDefined(document_.beam));
  }
}

}  // namespace kalvo::beam
