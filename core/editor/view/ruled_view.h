// A window onto the world with a ruler along its top and its left side, scrolled by them and zoomed by a
// dragged rectangle. The section editor, the beam editor and the results windows each have their own.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/geometry/view/editor_colors.h"
#include "core/geometry/view/view_transform.h"
#include "platform/controls/ruler.h"

namespace kalvo {

struct WorldMouseEvent : MouseEvent {
  Point2D cursor;       // in millimetres, snapped to the cursor step
  Point2D free_cursor;  // the same before snapping
  bool moved = true;    // false when the pointer stands where the last event found it
};

class RuledView {
 public:
  // The view outlives this object; call Refresh after changing it.
  RuledView(Window& parent, ViewTransform& view);

  Window& window() { return window_; }
  const Window& window() const { return window_; }
  ViewTransform& view() { return view_; }
  const Ruler& ruler(Axis axis) const { return axis == Axis::kHorizontal ? top_ruler_ : left_ruler_; }

  // Shares an area of the parent between the rulers and the window, and fits the view to the window.
  // Origin, zoom and units stay.
  void Move(Rect area, bool rulers_shown = true);
  // Brings the rulers up to date and asks for a repaint.
  void Refresh();

  // For drawing between repaints, under the view's mapping.
  Canvas GetCanvas();
  Point2D ToWorld(Point pixel) const;
  Point ToPixel(Point2D world) const;

  // While it is on, the left button drags the rectangle to magnify. The owner sees the events too.
  void SetZoomTool(bool on);
  // A picture of resources/common/cursors; the arrow for an empty name.
  void SetCursor(std::string_view name);

  Color background = EditorColors().background;
  Color zoom_band = EditorColors().dynamic;
  double cursor_step = 1;

  // The canvas is cleared and carries the view's mapping.
  std::function<void(Canvas&)> on_paint;
  // A button event always follows a move to its position.
  std::function<void(const WorldMouseEvent&)> on_mouse_move;
  std::function<void(const WorldMouseEvent&)> on_mouse_down;
  std::function<void(const WorldMouseEvent&)> on_mouse_up;

 private:
  Mapping EditorMapping() const;
  void UpdateRulers();
  void Scroll(Axis axis, RulerScroll scroll, double position);
  void Paint(Canvas& canvas);
  WorldMouseEvent Track(const MouseEvent& event);

  void ZoomToolClick(Point2D cursor);
  void ZoomToolDrag(Point2D cursor);
  void ZoomToolRelease();
  void XorZoomBand(Canvas& canvas) const;

  ViewTransform& view_;
  Ruler top_ruler_;
  Ruler left_ruler_;
  Window window_;
  std::string cursor_name_;
  bool zoom_tool_ = false;
  std::optional<Line2D> zoom_diagonal_;  // between a press and its release
  std::optional<Point> last_position_;
};

// "X = 12  Y = 7.5", in the view's units.
std::string CoordinatesText(const ViewTransform& view, Point2D point);

}  // namespace kalvo
