// What the editor needs of the program that it runs in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/editor/tool.h"
#include "core/geometry/contour/surface.h"

namespace kalvo {

class Frame;
class Widget;

class EditorHost {
 public:
  virtual ~EditorHost() = default;

  // The window that the editor fills, and the owner of its dialogs.
  virtual Frame& EditorFrame() = 0;
  virtual void ShowHelp(const Widget& owner, int context) = 0;
  // An error box under the program's own caption.
  virtual void ShowError(std::string_view text) = 0;

  // The rest concerns only a program that has tasks and loads.

  // For the last part of the status line.
  virtual std::string TaskName() const { return {}; }
  // The handlers of the force, load and fixing states. Asked once, when the editor's windows are made.
  virtual std::vector<Tool> LoadTools() { return {}; }
  // Paints over the drawing, under the edit view's mapping.
  virtual void PaintLoads(Canvas& /*canvas*/, const Editor& /*editor*/) {}
  // Drops every boundary load, boundary fixing and point fixing; true when there was any.
  virtual bool ClearLoads() { return false; }
  // After every click, drag and command of the editor: the drawing, its contours or its loads may have
  // changed, and results of the former ones no longer hold.
  virtual void EditorActed() {}
};

// What a dialog's Help button does: see ConnectHelp.
inline auto HostHelp(EditorHost& host, int context) {
  return [&host, context](const Widget& dialog) { host.ShowHelp(dialog, context); };
}

}  // namespace kalvo
