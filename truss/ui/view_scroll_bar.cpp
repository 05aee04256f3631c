// Scrolling the edit view, and marking the truss's extent on the bar.
#include "truss/ui/view_scroll_bar.h"

#include <algorithm>
#include <cstdlib>

namespace kalvo::truss {
namespace {

// Ties a scroll bar to one axis of the edit view. A scroll stores its position in the workspace's
// ViewAxis and then calls the scrolled handler. Synchronise works the other way and takes the
// range, the position and the marks from the workspace, so it must run after the view, the truss
// or the layout changes. The marks are thin black windows placed over the bar.
constexpr int kStepsPerPage = 5;

}  // namespace

ViewScrollBar::ViewScrollBar(Window& parent, Axis axis, Workspace& workspace, std::function<void()> scrolled)
    : ScrollBar(parent, axis),
      horizontal_(axis == Axis::kHorizontal),
      workspace_(workspace),
      marks_{Window(parent), Window(parent)} {
  ReportDragAtRelease();
  for (Window& mark : marks_) mark.SetBackground(kBlack);
  on_scroll = [this, scrolled = std::move(scrolled)](ScrollAction, int position) {
    // Stored before the handler runs, because the handler repaints from it.
    GetViewAxis().scroll_position = position;
    scrolled();
  };
}

void ViewScrollBar::Synchronise() {
  const ViewAxis& axis = GetViewAxis();
  // The range is symmetrical, so position 0 is the middle. It is set before the position, which
  // has to fit in it.
  SetRange(-axis.ScrollHalfRange(), axis.ScrollHalfRange(), 1, kStepsPerPage);
  SetPosition(axis.scroll_position);
  MarkTrussExtentOnScrollBars();
}

ViewAxis& ViewScrollBar::GetViewAxis() {
  return horizontal_ ? workspace_.view.horizontal : workspace_.view.vertical;
}

int ViewScrollBar::ThumbPixel(double position) {
  const int length = horizontal_ ? Place().Width() : Place().Height();
  const double share = std::clamp(position / GetViewAxis().ScrollHalfRange(), -1.0, 1.0);
  // Keeps one and a half thicknesses free at each end. On a bar 200 long and 16 thick, shares of
  // -1, 0 and 1 give pixels 24, 100 and 176.
  return ToCoordinate((length + share * (length - 3 * Thickness())) / 2);
}

// Each mark stands where the thumb would if the view were centred on that end of the truss.
void ViewScrollBar::MarkTrussExtentOnScrollBars() {
  const Bounds truss = NodeBounds(workspace_.model);
  const ViewAxis& axis = GetViewAxis();
  const Rect bar = Place();
  for (Window& mark : marks_) {
    const auto end = workspace_.view.ModelToLogical(&mark == &marks_.front() ? truss.min : truss.max);
    // The sign is turned for the vertical bar, so the end with the larger logical y is marked
    // nearer the top.
    const double from_centre = horizontal_ ? end.x - axis.Extent() / 2 : axis.Extent() / 2 - end.y;
    const int pixel = ThumbPixel(from_centre / kScrollStep);
    mark.Move(horizontal_ ? Rect::At({bar.left + pixel, bar.top}, {1, bar.Height()})
                          : Rect::At({bar.left, bar.top + pixel}, {bar.Width(), 1}));
    // A mark within half a thickness of the thumb's middle is hidden, as are both marks of an
    // empty truss.
    const bool under_thumb = std::abs(pixel - ThumbPixel(axis.scroll_position)) <= Thickness() / 2;
    mark.Show(!workspace_.model.nodes.empty() && !under_thumb);
  }
}

}  // namespace kalvo::truss
