// The window in which the drawing is shown, and whose mouse events drive the active tool.
#pragma once

#include <functional>
#include <vector>

#include "core/editor/editor.h"
#include "core/editor/view/ruled_view.h"

namespace kalvo {

class EditWindow {
 public:
  EditWindow(Window& parent, Editor& editor);

  RuledView& area() { return area_; }
  const RuledView& area() const { return area_; }

  // After anything in the Editor has been changed from outside the mouse events.
  void Refresh();

  // The mouse has moved; a button has been handled.
  std::function<void()> on_cursor_moved;
  std::function<void()> on_tool_acted;
  // Which of the editor's colours draws the zoom window.
  Color EditorColors::*zoom_band = &EditorColors::dynamic;

 private:
  const Tool* ActiveTool() const;
  void Dispatch(ToolHandler Tool::*handler);
  void OnToolMove(const WorldMouseEvent& event);
  void OnToolButton(ToolHandler Tool::*handler, bool clears_readout);
  void OnFocusLost();

  void FollowTool();
  bool CrosshairShown() const;
  void Paint(Canvas& canvas);
  // The crosshair and the tool's preview, in XOR.
  void DrawOverlay(Canvas& canvas);

  Editor& editor_;
  std::vector<Tool> tools_;
  RuledView area_;
  bool crosshair_erased_ = true;  // from a command until the mouse is back
};

}  // namespace kalvo
