/*
 * Mouse events from the ruled view are written into the shared Editor and passed to the handler of
 * the tool whose state is the editor's current one. Moves update the screen at once by erasing and
 * redrawing the XOR overlay, whereas button actions ask for a full repaint. FollowTool then fits
 * the cursor and the zoom rectangle to whatever state the handler left behind.
 */
#include "core/editor/windows/edit_window.h"

#include <algorithm>

#include "core/editor/view/grid.h"
#include "core/geometry/contour/contour.h"
#include "core/geometry/contour/surface_painter.h"
#include "core/geometry/view/painters.h"
#include "core/geometry/view/previews.h"

namespace kalvo {
namespace {

void DrawCrosshair(Canvas& canvas, const ViewTransform& view, Point2D point) {
  // Drawing in white XOR inverts what lies beneath, so a second call with the same point restores
  // it.
  const RubberBand inverting{canvas, view, kWhite};
  XorHorizontalRubberLine(inverting, point);
  XorVerticalRubberLine(inverting, point);
}

double SurfaceExtent(const Drawing& drawing) {
  // A drawing without contours counts as extent 0, for which UpdateSymbolSizes leaves the arrow
  // and tick lengths as they were.
  const Box2D box = ContoursBoundingBox(drawing).value_or(Box2D());
  return std::max(box.Width(), box.Height());
}

}  // namespace

EditWindow::EditWindow(Window& parent, Editor& editor)
    : editor_(editor), tools_(StandardTools()), area_(parent, editor.view) {
  // The host's tools follow the standard ones. ActiveTool takes the first match, so a standard
  // tool wins where both have the same state.
  for (Tool& tool : editor.host.LoadTools()) tools_.push_back(std::move(tool));

  area_.window().SetTitle("Чертёж");
  area_.on_paint = [this](Canvas& canvas) { Paint(canvas); };
  area_.on_mouse_move = [this](const WorldMouseEvent& event) { OnToolMove(event); };
  area_.on_mouse_down = [this](const WorldMouseEvent& event) {
    const bool left = event.button == MouseButton::kLeft;
    area_.window().SetFocus();
    // Any button other than the left cancels. The readout is cleared by such a press and by the
    // release of the left button, but kept through a left press.
    OnToolButton(left ? &Tool::click : &Tool::cancel, !left);
  };
  area_.on_mouse_up = [this](const WorldMouseEvent& event) {
    const bool left = event.button == MouseButton::kLeft;
    OnToolButton(left ? &Tool::release : &Tool::right_release, left);
  };
  // Escape gives up the construction under way as the right button does; with none it is the frame's.
  area_.window().on_key = [this](const KeyEvent& event) {
    if (event.key != Key::kEscape || editor_.context.step == 0) return false;
    OnToolButton(&Tool::cancel, true);
    return true;
  };
  area_.window().on_focus = [this](bool gained) {
    if (!gained) OnFocusLost();
  };
}

void EditWindow::Refresh() {
  // The coming repaint leaves the crosshair out until the next mouse move.
  crosshair_erased_ = true;
  // The area holds its own copies of these values, so a change in the Editor shows only after this
  // call.
  area_.background = editor_.colors.background;
  area_.zoom_band = editor_.colors.*zoom_band;
  area_.cursor_step = editor_.settings.cursor_step;
  FollowTool();
  area_.Refresh();
}

const Tool* EditWindow::ActiveTool() const {
  const auto found = std::ranges::find(tools_, editor_.state, &Tool::state);
  return found == tools_.end() ? nullptr : &*found;
}

// Does nothing when no tool has the current state or the tool leaves this handler empty.
void EditWindow::Dispatch(ToolHandler Tool::*handler) {
  const Tool* tool = ActiveTool();
  if (tool && tool->*handler) (tool->*handler)(editor_);
}

void EditWindow::OnToolMove(const WorldMouseEvent& event) {
  {
    Canvas canvas = area_.GetCanvas();
    // Takes the old overlay off, which works only while the cursor, the tool's data and
    // crosshair_erased_ are still those it was drawn with. Everything below may change them, and
    // the second call draws the new overlay.
    DrawOverlay(canvas);
    editor_.input.cursor = event.cursor;
    editor_.free_cursor = event.free_cursor;
    editor_.pointer_moved = event.moved;
    // Cleared only after the first DrawOverlay: earlier, that call would draw a crosshair that was
    // not on screen instead of erasing one.
    crosshair_erased_ = false;
    // With the left button held, a tool gets its drag first and then the move as well.
    if (event.left_down) Dispatch(&Tool::drag);
    Dispatch(&Tool::move);
    DrawOverlay(canvas);
  }
  if (on_cursor_moved) on_cursor_moved();
}

void EditWindow::OnToolButton(ToolHandler Tool::*handler, bool clears_readout) {
  if (clears_readout) editor_.readout = kNoReadout;
  // A button up ends the click that made the notice.
  if (handler == &Tool::click || handler == &Tool::cancel) editor_.notice.clear();
  Dispatch(handler);
  FollowTool();
  // The handler may have changed the drawing or ended the preview, so all is painted anew instead
  // of undone in XOR.
  area_.window().Invalidate();
  if (on_tool_acted) on_tool_acted();
}

// The two lines of the cross tool stand in for the pointer, which has gone elsewhere.
void EditWindow::OnFocusLost() {
  if (editor_.state != ToolState::kAuxCross) return;
  EndConstruction(editor_);
  area_.window().Invalidate();
}

void EditWindow::FollowTool() {
  area_.SetZoomTool(editor_.state == ToolState::kZoom);
  // The crosshair's lines take the place of the pointer picture.
  area_.SetCursor(CrosshairShown() ? "blank" : ToolCursorName(editor_.state));
}

bool EditWindow::CrosshairShown() const { return editor_.crosshair_option && UsesCrosshair(editor_.state); }

void EditWindow::Paint(Canvas& canvas) {
  const ViewTransform& view = editor_.view;
  const EditorColors& colors = editor_.colors;
  const Drawing& drawing = editor_.drawing;
  // The fill goes down first so that the grid and the lines stay visible on it.
  if (editor_.surface_shown) canvas.Fill(SurfaceRegion(canvas, view, drawing), colors.surface);
  DrawEditorGrid(canvas, view, editor_.settings.grid, colors.grid);
  DrawAuxEntityList(canvas, view, colors, drawing);
  DrawEntityList(canvas, view, colors, drawing, drawing.MainEntityList());
  DrawSurfaceContours(canvas, view, colors, drawing);
  // Must precede PaintLoads, which receives the editor with these sizes in it.
  UpdateSymbolSizes(editor_.symbols, SurfaceExtent(drawing), view.zoom_x);
  editor_.host.PaintLoads(canvas, editor_);
  DrawOverlay(canvas);
}

void EditWindow::DrawOverlay(Canvas& canvas) {
  if (CrosshairShown() && !crosshair_erased_) DrawCrosshair(canvas, editor_.view, editor_.input.cursor);
  const Tool* tool = ActiveTool();
  // At step 0 no construction is under way and there is nothing to preview.
  if (tool && tool->preview && editor_.context.step != 0) tool->preview(editor_, canvas);
}

}  // namespace kalvo
