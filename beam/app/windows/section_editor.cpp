// The section editor's frame: its own commands, and what goes into and comes out of a run.
#include "beam/app/windows/section_editor.h"

#include <utility>

#include "beam/app/dialogs/about_box.h"
#include "beam/app/dialogs/file_commands.h"
#include "beam/app/dialogs/messages.h"
#include "beam/app/files/section_format.h"
#include "beam/app/files/unit_code.h"
#include "beam/app/windows/frame_layout.h"
#include "beam/calc/windows/calculate_command.h"
#include "core/editor/drawing_commands.h"
#include "core/editor/windows/editor_windows.h"
#include "core/geometry/contour/contour.h"
#include "platform/system/text.h"
#include "platform/ui/frame.h"
#include "platform/ui/saved_document.h"
#include "resources/common/editor_strings.h"
#include "resources/common/file_strings.h"
#include "resources/marvek/commands.h"
#include "resources/marvek/menus.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

constexpr EditorColorStore kColorStore{kMarvekSettingsFile};

// Serves a new segment: everything but the colours keeps its default. An existing segment brings
// its own stored state instead.
SectionEditorState FreshEditorState() {
  SectionEditorState state;
  LoadEditorColors(kColorStore, state.colors);
  return state;
}

// Works on the workspace's own drawing, not on a copy, so edits stay there even when the user
// cancels; `accepted_` alone decides whether they reach the segment. The frame is declared before
// the editor, so EditorFrame() has a built frame to return by the time the editor receives its
// host.
class SectionEditor : public EditorHost {
 public:
  SectionEditor(Owner owner, SectionWorkspace& workspace, const SectionEditorState& state);

  // True when the user has accepted the section.
  bool Run();
  SectionEditorState State();

  Frame& EditorFrame() override { return frame_; }
  void ShowHelp(const Widget& owner, int context) override { beam::ShowHelp(owner, context); }
  void ShowError(std::string_view message) override { beam::ShowError(frame_, message); }
  void EditorActed() override;

 private:
  void SectionEditorFrameProc(int id);
  void Accept();
  void WriteSectionBody(ByteWriter& out) const;
  // The section file as Сохранить would write it now.
  std::optional<Bytes> SectionFileBytes() const;
  // Asks to save a changed drawing first; true when it may be dropped.
  bool MayDropDrawing();
  void NewDocument();
  void Load();
  bool Save(const std::string& known_path = {});
  void SetFrameTitle(const std::string& path);

  SectionWorkspace& workspace_;
  SurfaceShapes opened_;  // the section whose results may be on show
  // This number and the flag below pass through the run untouched: State() hands them back as they
  // came, so that the segment does not lose them.
  int palette_number_;
  int fourth_layout_flag_;
  bool accepted_ = false;
  // The drawing that the editor opened with counts as saved: the segment keeps it.
  SavedDocument saved_;
  Frame frame_;
  Editor editor_;
  std::optional<EditorWindows> windows_;  // made once the menu and the editor's state are in place
};

SectionEditor::SectionEditor(Owner owner, SectionWorkspace& workspace, const SectionEditorState& state)
    : workspace_(workspace),
      opened_(ShapesOfSurface(workspace.drawing)),
      palette_number_(state.palette_number),
      fourth_layout_flag_(state.fourth_layout_flag),
      frame_(owner, "Cross section edit"),
      editor_(*this, workspace.drawing) {
  editor_.view = state.view;
  editor_.colors = state.colors;
  // The grid and the cursor step belong to the segment's state, the fillet radius carries over
  // from the last run through the workspace, and the chamfer starts at its default.
  editor_.settings = {state.grid, state.cursor_step, workspace.settings.fillet_radius, ChamferSetting{}};
  frame_.SetMenu(SectionEditorMenu());
  // The zoom window is drawn in the colour of selected objects.
  windows_.emplace(editor_,
                   EditorProfile{.color_store = kColorStore,
                                 .crosshair_command = command::kCrosshair,
                                 .buttons = SectionEditorButtons(),
                                 .zoom_band = &EditorColors::selected},
                   EditorLayout{state.toolbar_shown, state.rulers_shown, state.status_shown});
  // Both handlers dereference `windows_`, so they are set only after it has been made.
  frame_.on_command = [this](int id) { SectionEditorFrameProc(id); };
  frame_.on_resize = [this] {
    ResetViewOnResize(frame_, editor_.view);
    windows_->ApplyEditorLayout();
  };
  // Comes last, as the bytes include the view and the steps set above. The empty path stands for a
  // drawing that has no file yet.
  saved_.Remember({}, SectionFileBytes());
}

// Blocks until the frame closes. The settings go back to the workspace whether or not the section
// was accepted, so a cancelled run also passes on its fillet radius.
bool SectionEditor::Run() {
  frame_.RunModal();
  EndTool(editor_);
  workspace_.settings = editor_.settings;
  return accepted_;
}

SectionEditorState SectionEditor::State() {
  const EditorLayout& shown = windows_->layout();
  const RuledView& area = windows_->area();
  const Rect toolbar = shown.toolbar ? windows_->bars().toolbar().Place() : Rect{};
  const Rect top_ruler = area.ruler(Axis::kHorizontal).Place();
  // The status strip's place is worked out from its neighbours: with a toolbar ending at 30 and a
  // top ruler starting at 52 it runs from 30 to 52. A hidden toolbar counts as an empty rectangle,
  // which moves the strip's top to 0.
  const Rect status{0, toolbar.bottom, top_ruler.right, top_ruler.top};
  return {.palette_number = palette_number_,
          .colors = editor_.colors,
          .toolbar_shown = shown.toolbar,
          .rulers_shown = shown.rulers,
          .status_shown = shown.status_bar,
          .fourth_layout_flag = fourth_layout_flag_,
          .layout = {frame_.ClientRect(), toolbar, area.ruler(Axis::kVertical).Place(), top_ruler, status,
                     area.window().Place()},
          .view = editor_.view,
          .grid = editor_.settings.grid,
          .cursor_step = editor_.settings.cursor_step};
}

void SectionEditor::SectionEditorFrameProc(int id) {
  switch (id) {
    case command::kAcceptSection:
      return Accept();
    case command::kCancelSection:
      // Leaves `accepted_` false, so Run() reports a cancel. Nothing is asked about saving here,
      // and the drawing stays in the workspace.
      return frame_.Close();
    case cmd::kNew:
      return NewDocument();
    case cmd::kLoad:
      return Load();
    case cmd::kSave:
      // Passes no path even when the file is known; the known one is passed only by the question
      // before a drawing is dropped.
      Save();
      return;
    case command::kHelpContents:
      return ShowHelp(frame_, editor_help::kContents);
    case command::kAbout:
      return ShowAboutBox(frame_);
    default:
      windows_->Execute(id);
  }
}

// When no properties can be computed the editor stays open and the workspace keeps its old ones.
// Otherwise they are stored before the frame closes, because RunSectionEditor copies them into the
// segment once Run() has returned.
void SectionEditor::Accept() {
  // An edit under way must not count half done.
  CancelToolByState(editor_);
  windows_->Refresh();
  const std::optional<SectionProperties> properties = ComputeSectionGeometry(frame_, workspace_.drawing);
  if (!properties) return;
  workspace_.properties = *properties;
  accepted_ = true;
  frame_.Close();
}

// A change is found by comparing the bytes that a save would write now with the remembered ones,
// so no edit has to set a flag.
bool SectionEditor::MayDropDrawing() {
  return MayDropDocument(frame_, !saved_.Holds(SectionFileBytes()), kSaveChangesQuestion, kProgramTitle,
                         [this] { return Save(saved_.path()); });
}

// Calls `on_section_changed` without comparing contours, unlike EditorActed(). The bytes are
// remembered last, so that the emptied drawing counts as saved and the old file's path is
// forgotten.
void SectionEditor::NewDocument() {
  if (!MayDropDrawing()) return;
  ReplaceDrawing(editor_, {});
  workspace_.properties = {};
  windows_->bars().CloseToolPalette();
  windows_->Refresh();
  SetFrameTitle({});
  if (workspace_.on_section_changed) workspace_.on_section_changed();
  saved_.Remember({}, SectionFileBytes());
}

// Compares the contours with those last noted here, not with those at the opening. Going from
// shape A to B and back to A therefore reports twice, while an edit that leaves the contours alone
// reports nothing.
void SectionEditor::EditorActed() {
  if (ShapesOfSurface(workspace_.drawing) == opened_) return;
  opened_ = ShapesOfSurface(workspace_.drawing);
  if (workspace_.on_section_changed) workspace_.on_section_changed();
}

void SectionEditor::Load() {
  if (!MayDropDrawing()) return;
  std::optional<SectionFile> file;
  // The code below dereferences `file` on the strength of the returned path alone, so it relies on
  // LoadArchiveFile giving a path only when `read` returned true. Without a path the method leaves
  // before it touches the drawing.
  const auto read = [&file](ByteReader& in) { return (file = ReadSectionFile(in)).has_value(); };
  const std::optional<std::string> path = LoadArchiveFile(frame_, kSectionFileType, read);
  if (!path) return;
  const StoredView& stored = file->view;
  // Only the drawing is moved out; `stored` still refers to the view inside `file`, which lives to
  // the end of the method.
  ReplaceDrawing(editor_, std::move(file->drawing));
  workspace_.properties = file->properties;
  editor_.surface_shown = stored.surface_shown;
  editor_.settings.grid.step = stored.grid_step;
  editor_.settings.cursor_step = stored.cursor_step;
  SetViewState(editor_.view, UnitsIndexOf(stored.units), stored.zoom_x, stored.zoom_x, stored.origin);
  windows_->bars().CloseToolPalette();
  windows_->Refresh();
  // Has to follow ReplaceDrawing(), since it looks at the workspace's drawing. A file with the
  // same contours reports nothing.
  EditorActed();
  // Да to the question before the drawing is dropped writes this file: the title says which.
  SetFrameTitle(*path);
  saved_.Remember(*path, SectionFileBytes());
}

// Serves both the real save and SectionFileBytes(), so the check for changes looks at just what a
// file would hold.
void SectionEditor::WriteSectionBody(ByteWriter& out) const {
  const ViewTransform& view = editor_.view;
  const StoredView stored{editor_.surface_shown,
                          editor_.settings.grid.step,
                          editor_.settings.cursor_step,
                          UnitCodeOf(view.units_index),
                          view.zoom_x,
                          view.zoom_y,
                          {view.world.x0, view.world.y0}};
  WriteSectionFile(out, {workspace_.drawing, workspace_.properties, stored});
}

std::optional<Bytes> SectionEditor::SectionFileBytes() const {
  return ArchiveFileBytes([this](ByteWriter& out) { WriteSectionBody(out); });
}

// The tool is cancelled before the file is dealt with, so it stays cancelled even when no file is
// written. In that case the title and the remembered bytes are left as they were.
bool SectionEditor::Save(const std::string& known_path) {
  CancelToolByState(editor_);
  windows_->Refresh();
  const auto write = [this](ByteWriter& out) { WriteSectionBody(out); };
  const std::optional<std::string> path = SaveArchiveFile(frame_, kSectionFileType, write, known_path);
  if (!path) return false;
  SetFrameTitle(*path);
  saved_.Remember(*path, SectionFileBytes());
  return true;
}

// The path is shown in lower case: "D:\Box" adds " [d:\box]" to the program's title, and an empty
// path leaves the title alone.
void SectionEditor::SetFrameTitle(const std::string& path) {
  frame_.SetTitle(kProgramTitle + (path.empty() ? "" : " [" + ToLower(path) + "]"));
}

}  // namespace

// `section` is written only after acceptance. An existing one is first copied over the workspace,
// and that copy stays there after a cancel. The state may be a temporary, which is enough because
// the constructor copies what it needs from it.
bool RunSectionEditor(Owner owner, SectionWorkspace& workspace, SegmentSection& section, bool existing) {
  if (existing) {
    workspace.drawing = section.drawing;
    workspace.properties = section.properties;
  }
  SectionEditor editor(owner, workspace, existing ? section.editor : FreshEditorState());
  if (!editor.Run()) return false;
  CopySectionFromEditor(section, workspace.drawing, workspace.properties, editor.State());
  return true;
}

}  // namespace kalvo::beam
