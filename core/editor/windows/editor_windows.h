// The editor as it fills a frame: toolbar, status line, rulers and edit window, and the commands on them.
//
//   frame.SetMenu(...);  // with the menus of resources/common/editor_menus.h
//   EditorWindows windows(editor, profile);
//   frame.on_command = [&](int command) { if (!windows.Execute(command)) { ...; windows.Refresh(); } };
#pragma once

#include <vector>

#include "core/editor/view/editor_color_schemes.h"
#include "core/editor/windows/command_bars.h"
#include "core/editor/windows/edit_window.h"
#include "platform/controls/status_bar.h"

namespace kalvo {

// How the editor differs from one program to another.
struct EditorProfile {
  EditorColorStore color_store;
  int crosshair_command = 0;
  std::vector<ToolButton> buttons;
  std::vector<PaletteTemplate> palettes = EditorPalettes();
  Color EditorColors::*zoom_band = &EditorColors::dynamic;
};

// Which strips are shown.
struct EditorLayout {
  bool toolbar = true;
  bool rulers = true;
  bool status_bar = true;
};

class EditorWindows {
 public:
  // Made in the host's frame, whose on_resize it sets to ApplyEditorLayout. The Editor's colours, view and
  // settings are taken as they are.
  EditorWindows(Editor& editor, const EditorProfile& profile, const EditorLayout& layout = {});

  // Carries out a tool, palette, settings, View, delete or surface command; false for any other.
  bool Execute(int command);

  // Shares the frame between the windows and refits the view, keeping origin, zoom and units.
  void ApplyEditorLayout();
  // Shows whatever the host has changed in the Editor, its drawing or its loads.
  void Refresh();

  const EditorLayout& layout() const { return layout_; }
  CommandBars& bars() { return bars_; }
  RuledView& area() { return edit_window_.area(); }
  const RuledView& area() const { return edit_window_.area(); }

 private:
  bool ToggleStrip(int command);
  bool ToggleOption(int command);
  bool OpenSettingsDialog(int command);
  void ShowMeasure();
  void ShowChecks();

  Editor& editor_;
  Frame& frame_;
  EditorColorStore color_store_;
  int crosshair_command_;
  EditorLayout layout_;
  CommandBars bars_;
  StatusBar status_bar_;
  EditWindow edit_window_;
};

}  // namespace kalvo
