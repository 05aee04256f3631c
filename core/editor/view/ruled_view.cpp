/*
 * Mouse events arrive through the window's handlers, turn into world positions in Track, move the
 * zoom rectangle and then reach the owner's callbacks. Scrolls reported by the rulers shift the
 * origin in the shared view, and Refresh carries any such change to the rulers and the screen. The
 * zoom rectangle is drawn in XOR, so a second drawing at the same corners erases it; whoever
 * changes its corners between repaints must first draw it at the old ones.
 */
#include "core/editor/view/ruled_view.h"

#include <algorithm>

#include "core/editor/view/view_changes.h"
#include "core/geometry/plane/scalars.h"
#include "core/geometry/view/previews.h"
#include "platform/system/text.h"
#include "platform/ui/application.h"

namespace kalvo {
namespace {

constexpr Point kCursorHotSpot{10, 10};

// Where a scroll takes the origin; `target` is in millimetres like the rest.
double ScrolledOrigin(double origin, double visible, const ViewExtents& extents, RulerScroll scroll,
                      double target) {
  switch (scroll) {
    case RulerScroll::kLineForward:
      origin += extents.line_step;
      break;
    case RulerScroll::kLineBack:
      origin -= extents.line_step;
      break;
    case RulerScroll::kPageForward:
      origin += extents.page_step;
      break;
    case RulerScroll::kPageBack:
      origin -= extents.page_step;
      break;
    case RulerScroll::kMoveTo:
      origin = target;
      break;
    case RulerScroll::kToEnd:
      origin = extents.maximum;
      break;
    case RulerScroll::kToStart:
      origin = extents.minimum;
      break;
  }
  // The end of the range is a limit for the far edge, not the origin: with extents 0 to 100 and 30
  // visible, kToEnd gives 70. The minimum is applied last and so wins when more is visible than
  // the range holds: with 150 visible the inner result is -50 and the origin becomes 0.
  return std::max(extents.minimum, std::min(origin, extents.maximum - visible));
}

}  // namespace

RuledView::RuledView(Window& parent, ViewTransform& view)
    : view_(view),
      top_ruler_(parent, Axis::kHorizontal),
      left_ruler_(parent, Axis::kVertical),
      window_(parent) {
  // No client size is known yet. The view keeps the size it has, raised to at least 1 mm, so that
  // conversions work before the first Move.
  FitViewToClient(view_, {}, ScreenSize());
  top_ruler_.on_scroll = [this](RulerScroll scroll, double to) { Scroll(Axis::kHorizontal, scroll, to); };
  left_ruler_.on_scroll = [this](RulerScroll scroll, double to) { Scroll(Axis::kVertical, scroll, to); };
  window_.on_paint = [this](Canvas& canvas) { Paint(canvas); };
  window_.on_mouse_move = [this](const MouseEvent& event) { Track(event); };
  window_.on_mouse_down = [this](const MouseEvent& event) {
    // Until the press the button was up: the move that leads to it is no drag.
    MouseEvent arrival = event;
    // A right press while the left button is held still counts as a drag.
    arrival.left_down = event.left_down && event.button != MouseButton::kLeft;
    WorldMouseEvent press = Track(arrival);
    press.left_down = event.left_down;
    if (event.button == MouseButton::kLeft) ZoomToolClick(press.cursor);
    if (on_mouse_down) on_mouse_down(press);
  };
  window_.on_mouse_up = [this](const MouseEvent& event) {
    // Track comes first because it brings the rectangle's second corner to the point of release.
    // The position handed to the owner was computed before the zoom changes the view.
    const WorldMouseEvent release = Track(event);
    if (event.button == MouseButton::kLeft) ZoomToolRelease();
    if (on_mouse_up) on_mouse_up(release);
  };
}

void RuledView::Move(Rect area, bool rulers_shown) {
  const int thickness = rulers_shown ? Ruler::kThickness : 0;
  const Point corner{area.left + thickness, area.top + thickness};
  // An area smaller than the rulers still leaves a window of one pixel each way, so the view gets
  // a positive size to fit.
  const Rect inner{corner.x, corner.y, std::max(area.right, corner.x + 1),
                   std::max(area.bottom, corner.y + 1)};
  top_ruler_.Move({inner.left, area.top, inner.right, inner.top});
  left_ruler_.Move({area.left, inner.top, inner.left, inner.bottom});
  top_ruler_.Show(rulers_shown);
  left_ruler_.Show(rulers_shown);
  FitViewToClient(view_, {inner.Width(), inner.Height()}, ScreenSize());
  window_.Move(inner);
  // Comes last, since the ruler scales are computed from the client size that the window has after
  // its move.
  Refresh();
}

void RuledView::Refresh() {
  UpdateRulers();
  window_.Invalidate();
}

// The viewport is in whole millimetres, the world window is not. Stretching the one over the client area
// exactly gives the other the same scale on both axes, and the one that the rulers show.
Mapping RuledView::EditorMapping() const {
  return Mapping::YUp({view_.viewport.width, view_.viewport.height}, window_.ClientSize());
}

Canvas RuledView::GetCanvas() {
  Canvas canvas = window_.GetCanvas();
  canvas.SetMapping(EditorMapping());
  return canvas;
}

// Goes through the mapping first, from pixels to viewport units, and then through the view to
// millimetres. ToPixel takes the same two steps in reverse, so a change to one needs its
// counterpart in the other.
Point2D RuledView::ToWorld(Point pixel) const {
  return DeviceToWorld(view_, EditorMapping().ToLogical(pixel));
}

Point RuledView::ToPixel(Point2D world) const {
  return EditorMapping().ToDevice(WorldToDevice(view_, world));
}

void RuledView::SetCursor(std::string_view name) {
  // Owners may call this after each action; the picture is only built again when the name differs.
  if (cursor_name_ == name) return;
  cursor_name_ = name;
  if (name.empty()) {
    window_.SetCursor(StockCursor::kArrow);
  } else {
    window_.SetCursor(Picture("common/cursors/" + cursor_name_), kCursorHotSpot);
  }
}

void RuledView::UpdateRulers() {
  const double unit = view_.mm_per_unit;
  // The zoom is in world millimetres to a millimetre of screen, so ticks are aimed at 10 mm of
  // screen or more. With a zoom of 2 and units of 10 mm, the step before rounding is 2 units.
  const double tick_step = RoundUpNiceStep(view_.zoom_x * 10 / unit);
  // Gives the origin in display units and the scale in pixels to a unit: 500 pixels showing 250
  // mm, at 10 mm to a unit, make 20.
  const auto scale = [&](double origin, int pixels, double visible) {
    return RulerScale{origin / unit, pixels / visible * unit, tick_step, CountDecimalPlaces(tick_step),
                      LengthUnitAt(view_.units_index).name};
  };
  const Size client = window_.ClientSize();
  top_ruler_.SetScale(scale(view_.world.x0, client.width, view_.world.width));
  left_ruler_.SetScale(scale(view_.world.y0, client.height, view_.world.height));
}

void RuledView::Scroll(Axis axis, RulerScroll scroll, double position) {
  WorldWindow& world = view_.world;
  // The rulers work in display units, the view in millimetres. Only kMoveTo uses the target.
  const double target = position * view_.mm_per_unit;
  if (axis == Axis::kHorizontal) {
    world.x0 = ScrolledOrigin(world.x0, world.width, view_.extents_x, scroll, target);
  } else {
    world.y0 = ScrolledOrigin(world.y0, world.height, view_.extents_y, scroll, target);
  }
  Refresh();
}

void RuledView::Paint(Canvas& canvas) {
  canvas.Clear(background);
  canvas.SetMapping(EditorMapping());
  if (on_paint) {
    const Canvas::Guard guard(canvas);
    on_paint(canvas);
  }
  // Drawn over the finished picture, so that the next drag finds the band on screen and its first
  // XOR removes it.
  XorZoomBand(canvas);
}

WorldMouseEvent RuledView::Track(const MouseEvent& event) {
  const Point2D free_cursor = ToWorld(event.position);
  // The comparison must precede the update of last_position_. On the first event that is still
  // empty, which counts as a move.
  const WorldMouseEvent world{event, SnapToStep(free_cursor, cursor_step), free_cursor,
                              last_position_ != event.position};
  last_position_ = event.position;
  top_ruler_.SetCursorMark(world.cursor.x / view_.mm_per_unit);
  left_ruler_.SetCursorMark(world.cursor.y / view_.mm_per_unit);
  ZoomToolDrag(world.cursor);
  if (on_mouse_move) on_mouse_move(world);
  return world;
}

void RuledView::SetZoomTool(bool on) {
  zoom_tool_ = on;
  // Switching the tool off during a drag gives up the rectangle without zooming, and the repaint
  // removes it.
  if (on || !zoom_diagonal_) return;
  zoom_diagonal_.reset();
  window_.Invalidate();
}

void RuledView::ZoomToolClick(Point2D cursor) {
  if (!zoom_tool_) return;
  // Both corners start at the press. Having a value here is what marks a drag as under way for the
  // other zoom methods.
  zoom_diagonal_ = Line2D{cursor, cursor};
  window_.Invalidate();
}

void RuledView::ZoomToolDrag(Point2D cursor) {
  if (!zoom_diagonal_) return;
  Canvas canvas = GetCanvas();
  // Erases the band at the old corner before the new one is stored; in the other order the old
  // outline would stay on screen.
  XorZoomBand(canvas);
  zoom_diagonal_->p2 = cursor;
  XorZoomBand(canvas);
}

void RuledView::ZoomToolRelease() {
  if (!zoom_diagonal_) return;
  // A click without a drag has no area, so the view stays as it is. The rectangle is dropped
  // before Refresh either way, or the repaint would draw it again.
  ZoomViewTo(view_, zoom_diagonal_->p1, zoom_diagonal_->p2);
  zoom_diagonal_.reset();
  Refresh();
}

void RuledView::XorZoomBand(Canvas& canvas) const {
  if (zoom_diagonal_) XorPreviewRectangle({canvas, view_, zoom_band}, zoom_diagonal_->p1, zoom_diagonal_->p2);
}

std::string CoordinatesText(const ViewTransform& view, Point2D point) {
  // %g keeps six significant digits and drops trailing zeros: 75 mm at 10 mm to a unit reads 7.5.
  return Format("X = %g  Y = %g", point.x / view.mm_per_unit, point.y / view.mm_per_unit);
}

}  // namespace kalvo
