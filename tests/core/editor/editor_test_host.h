// The smallest program that hosts the editor: a frame with the editor's menus and buttons.
#pragma once

#include <vector>

#include "core/editor/windows/editor_windows.h"
#include "platform/ui/boxes.h"
#include "resources/common/editor_menus.h"

namespace kalvo {

// Supplies what the editor asks of its surroundings and records the calls instead of acting on
// them, so tests can read the help context and the number of load clearings.
class EditorTestHost : public EditorHost {
 public:
  static constexpr int kCrosshair = 28;
  static constexpr EditorColorStore kColorStore{"host.ini", true};

  EditorTestHost() {
    frame.SetMenu({ViewMenu(), SettingsMenu(kCrosshair), EditMenu(), AuxiliaryMenu(), ConstructionMenu(),
                   MenuItem("&Контур", ContourItems())});
    // Menu commands reach the editor only through this hook.
    frame.on_command = [this](int command) { windows.Execute(command); };
    LoadEditorColors(kColorStore, editor.colors);
    frame.Show();
    windows.ApplyEditorLayout();
  }

  Frame& EditorFrame() override { return frame; }
  void ShowHelp(const Widget&, int context) override { help_context = context; }
  void ShowError(std::string_view text) override { ShowMessage(frame, text, "Ошибка"); }
  bool ClearLoads() override {
    ++loads_cleared;
    return false;
  }

  int help_context = 0;
  int loads_cleared = 0;

  // Members are built in this order and destroyed in reverse: the editor refers to the drawing,
  // and the windows to the editor, so neither may come earlier.
  Frame frame{"Редактор"};
  Drawing drawing;
  Editor editor{*this, drawing};
  EditorWindows windows{editor, {kColorStore, kCrosshair, EditorButtons()}};
};

}  // namespace kalvo
