/*
 * Commands enter through Execute, mouse actions through the edit window's callbacks, and both lead
 * to the same end: the host is told, then the status line and the check marks are derived afresh
 * from the editor's state. The strips and the drawing area are placed from the top of the frame
 * downwards, again at each resize and whenever a strip is switched.
 */
#include "core/editor/windows/editor_windows.h"

#include <algorithm>

#include "core/editor/drawing_commands.h"
#include "core/editor/tools/coordinates_dialog.h"
#include "core/editor/view/view_dialogs.h"
#include "core/editor/windows/corner_dialogs.h"
#include "resources/common/editor_commands.h"
#include "resources/common/editor_strings.h"

namespace kalvo {
namespace {

// The last name is the number of parts, so a new part goes before it.
enum StatusPart { kCoordinatesPart, kMeasurePart, kTaskPart, kStatusParts };

// A command whose check mark is a flag.
struct Toggle {
  int command;
  // Refers to the flag in the layout or the editor itself, so flipping it through a temporary list
  // changes the real setting.
  bool& flag;
};

using Toggles = std::vector<Toggle>;

Toggles StripToggles(EditorLayout& layout) {
  return {{cmd::kToggleToolbar, layout.toolbar},
          {cmd::kToggleRulers, layout.rulers},
          {cmd::kToggleStatusBar, layout.status_bar}};
}

Toggles OptionToggles(Editor& editor, int crosshair_command) {
  return {{crosshair_command, editor.crosshair_option},
          {cmd::kRectangleNodeSnap, editor.node_snap.rectangle},
          {cmd::kArcNodeSnap, editor.node_snap.arc}};
}

// False means that the command is not in the list, not that the flag is now off.
bool Flip(const Toggles& toggles, int command) {
  const auto found = std::ranges::find(toggles, command, &Toggle::command);
  if (found == toggles.end()) return false;
  found->flag = !found->flag;
  return true;
}

}  // namespace

EditorWindows::EditorWindows(Editor& editor, const EditorProfile& profile, const EditorLayout& layout)
    : editor_(editor),
      frame_(editor.host.EditorFrame()),
      color_store_(profile.color_store),
      crosshair_command_(profile.crosshair_command),
      layout_(layout),
      bars_(frame_, profile.buttons, profile.palettes),
      status_bar_(frame_, kStatusParts),
      edit_window_(frame_, editor) {
  // A pointer to a member, not a colour, so the zoom rectangle follows a change of colour scheme.
  edit_window_.zoom_band = profile.zoom_band;
  edit_window_.on_cursor_moved = [this] {
    status_bar_.SetText(kCoordinatesPart, CoordinatesText(editor_.view, editor_.input.cursor));
    ShowMeasure();
  };
  edit_window_.on_tool_acted = [this] {
    // Told first, so that a notice or a state which the host changes is already in the texts and
    // checks below.
    editor_.host.EditorActed();
    ShowMeasure();
    ShowChecks();
  };
  frame_.on_resize = [this] { ApplyEditorLayout(); };
  ApplyEditorLayout();
}

bool EditorWindows::Execute(int command) {
  // Opening a palette ends here: the notice stays and the host is not told.
  if (bars_.OpenToolPalette(command)) return true;
  editor_.notice.clear();
  // The first function that knows the command handles it and the rest are not asked, so the order
  // decides if two of them share one. The notice is gone by now even for an unknown command.
  const bool known = ActivateTool(editor_, command) || ExecuteDrawingCommand(editor_, command) ||
                     ToggleStrip(command) || ToggleOption(command) || OpenSettingsDialog(command);
  if (!known) return false;
  editor_.host.EditorActed();
  Refresh();
  return true;
}

void EditorWindows::ApplyEditorLayout() {
  Rect rest = frame_.ClientRect();
  const auto place_strip = [&rest](Widget& strip, bool shown, int height) {
    strip.Show(shown);
    // A hidden strip takes no height, and what follows moves up.
    if (!shown) return;
    strip.Move({rest.left, rest.top, rest.right, rest.top + height});
    rest.top += height;
  };
  place_strip(bars_.toolbar(), layout_.toolbar, bars_.toolbar().Height());
  // The height grows with the frame: a bottom edge at 800 gives 800 / 25 + 1 = 33 pixels, unless
  // the bar's own minimum is more.
  place_strip(status_bar_, layout_.status_bar, std::max(rest.bottom / 25 + 1, StatusBar::kHeight));
  // Comes after the strips, as it takes all that they leave, and before the palette position,
  // which reads where the window has been put.
  area().Move(rest, layout_.rulers);
  // A palette's title bar then lies on the ruler and leaves the status line free.
  bars_.SetPalettePosition(
      frame_.ClientToScreen({area().window().Place().left, rest.top + Ruler::kThickness}));
  // The old coordinates are blanked until the mouse moves again.
  status_bar_.SetText(kCoordinatesPart, "");
  Refresh();
}

void EditorWindows::Refresh() {
  edit_window_.Refresh();
  status_bar_.SetText(kTaskPart, editor_.host.TaskName());
  ShowMeasure();
  ShowChecks();
}

bool EditorWindows::ToggleStrip(int command) {
  if (!Flip(StripToggles(layout_), command)) return false;
  // Showing or hiding a strip changes the room for the others, so a repaint would not be enough.
  ApplyEditorLayout();
  return true;
}

bool EditorWindows::ToggleOption(int command) {
  // The flag alone is changed; Execute refreshes the window and the check marks afterwards.
  return Flip(OptionToggles(editor_, crosshair_command_), command);
}

// True says that the command was recognised, even if the user cancelled the dialog, so Execute
// refreshes in either case.
bool EditorWindows::OpenSettingsDialog(int command) {
  const auto help = [this](int context) { return HostHelp(editor_.host, context); };
  EditorSettings& settings = editor_.settings;
  switch (command) {
    case cmd::kColorSchemes:
      EditColorSchemes(frame_, color_store_, editor_.colors);
      return true;
    case cmd::kUnits:
      OpenUnitsDialog(area(), help(editor_help::kUnits));
      return true;
    case cmd::kScale:
      OpenScaleDialog(area(), help(editor_help::kScale));
      return true;
    case cmd::kGrid:
      OpenGridDialog(area(), settings.grid, help(editor_help::kGrid));
      return true;
    case cmd::kCursorStep:
      OpenCursorStepDialog(area(), settings.cursor_step, help(editor_help::kCursorStep));
      return true;
    case cmd::kFilletRadius:
      OpenFilletRadiusDialog(editor_);
      return true;
    case cmd::kChamferSize:
      OpenChamferDialog(editor_);
      return true;
    case cmd::kPointByCoordinates:
      // Hands over Refresh because points entered there change the drawing without a mouse event.
      ShowCoordDialog(editor_, [this] { Refresh(); });
      return true;
    default:
      return false;
  }
}

// A notice gives way to a measure while a tool shows one.
void EditorWindows::ShowMeasure() {
  const std::string measure = FormatMeasureText(editor_.measure, editor_.readout, editor_.view.mm_per_unit);
  status_bar_.SetText(kMeasurePart, measure.empty() ? editor_.notice : measure);
}

// A follow-up keeps the command of the tool that it came from checked as well.
void EditorWindows::ShowChecks() {
  // A set, so a state and its predecessor with the same command give one entry. SetChecked drops a
  // 0.
  std::set<int> checked{ToolStateCommand(editor_.state, editor_.node_snap.segment),
                        ToolStateCommand(editor_.previous_state)};
  for (const Toggles& toggles : {StripToggles(layout_), OptionToggles(editor_, crosshair_command_)}) {
    for (const Toggle& toggle : toggles) {
      if (toggle.flag) checked.insert(toggle.command);
    }
  }
  bars_.SetChecked(std::move(checked));
}

}  // namespace kalvo
