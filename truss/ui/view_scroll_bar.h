// A scroll bar of the edit view, with two marks that show where the truss begins and ends.
#pragma once

#include <array>

#include "platform/ui/window.h"
#include "truss/ui/workspace.h"

namespace kalvo::truss {

class ViewScrollBar : public ScrollBar {
 public:
  // `scrolled` follows every move of the view.
  ViewScrollBar(Window& parent, Axis axis, Workspace& workspace, std::function<void()> scrolled);

  // Takes the range, the position and the marks from the workspace.
  void Synchronise();

 private:
  ViewAxis& GetViewAxis();
  // The pixel along the bar of the thumb's middle at a scroll position.
  int ThumbPixel(double position);
  void MarkTrussExtentOnScrollBars();

  bool horizontal_;
  Workspace& workspace_;
  std::array<Window, 2> marks_;
};

}  // namespace kalvo::truss
