// Cursor tracking, keys and painting of the edit window.
#include "truss/ui/edit_window.h"

#include <algorithm>

#include "truss/ui/input_modes.h"
#include "truss/view/numbers.h"
#include "truss/view/symbols.h"

namespace kalvo::truss {
namespace {

// The timer inverts the mark once a period, so a full blink, on and off, takes two periods or 2 s.
constexpr int kBlinkPeriodMs = 1000;
// Shared by the system cursor and the picture that Paint draws in its place, so that both point at
// the same spot.
constexpr Point kCursorHotSpot{10, 10};

bool IsArrow(Key key) {
  return key == Key::kLeft || key == Key::kRight || key == Key::kUp || key == Key::kDown;
}

}  // namespace

EditWindow::EditWindow(Window& parent, TrussHost& host)
    : Window(parent), host_(host), workspace_(host.workspace) {
  SetTitle("Edit Window");
  SetBackground(kWhite);
  SetCursor(Picture(InfoOf(workspace_.input.mode).cursor), kCursorHotSpot);
  EDITWNDPROC();
}

void EditWindow::EDITWNDPROC() {
  on_paint = [this](Canvas& canvas) { Paint(canvas); };
  on_resize = [this] { ResizeView(workspace_.view, ClientSize().width, ClientSize().height); };
  on_key = [this](const KeyEvent& event) { return HandleKey(event); };
  on_mouse_move = [this](const MouseEvent& event) { FollowPointer(event.position); };
  on_mouse_down = [this](const MouseEvent& event) {
    // While the keyboard has the pointer hidden, a press acts at the drawn cursor and does not
    // make it jump to the mouse.
    if (pointer_shown_) FollowPointer(event.position);
    // The press that completes a double click is left out, so a double click does not act twice.
    if (event.button == MouseButton::kLeft && !event.double_click) Click();
    if (event.button == MouseButton::kRight && event.double_click &&
        workspace_.input.mode == InputMode::kNodes) {
      EditNodeAtCursor(host_);
    }
  };
}

void EditWindow::SetMode(InputMode mode) {
  // The mode is stored first because the click action and the cursor picture are looked up from
  // it.
  workspace_.input.mode = mode;
  if (mode == InputMode::kNodes) SnapCursor();
  // A hidden pointer stays blank; Paint then takes the new picture from the mode. DropPickedNode
  // below also asks for the repaint.
  if (pointer_shown_) SetCursor(Picture(InfoOf(mode).cursor), kCursorHotSpot);
  DropPickedNode();
}

void EditWindow::DropPickedNode() {
  // Reset before RestartBlinking, which stops the timer when it finds no picked node.
  workspace_.input.picked_node.reset();
  RestartBlinking();
  host_.Repaint();
}

bool EditWindow::HandleKey(const KeyEvent& event) {
  if (event.key == Key::kEnter) {
    Click();
  } else if (event.key == Key::kInsert) {
    EditNodeAtCursor(host_);
  } else if (!IsArrow(event.key)) {
    return false;
  } else if (workspace_.view.Visible().Contains(workspace_.view.ModelToLogical(StepFromCursor(event.key)))) {
    // Reached only if the step would stay in the visible area. At the edge the arrow does nothing,
    // yet still counts as handled.
    StepCursor(event.key);
    // Must follow the step, since CursorPixel reads the new cursor. With the pointer brought
    // there, the next mouse movement goes on from the same place.
    WarpPointer(CursorPixel());
  }
  return true;
}

void EditWindow::FollowPointer(Point pixel) {
  const TrussView& view = workspace_.view;
  // The pixel goes to logical and then to model coordinates, in which the cursor is kept, so
  // changing the view does not alter the stored position.
  workspace_.input.cursor = view.LogicalToModel(view.PixelToLogical({1.0 * pixel.x, 1.0 * pixel.y}));
  if (workspace_.input.mode == InputMode::kNodes) SnapCursor();
  moved_since_arrow_ = true;
  ShowPointer(true);
}

void EditWindow::MoveCursorTo(Position position) {
  workspace_.input.cursor = position;
  if (workspace_.input.mode == InputMode::kNodes) SnapCursor();
  // Counts as a movement, so the next arrow snaps before it steps, as after the mouse.
  moved_since_arrow_ = true;
  ShowPointer(false);
}

void EditWindow::StepCursor(Key arrow) {
  // The first arrow after a free movement just snaps the cursor to the grid, and the following
  // ones step. With a step of 10, a cursor that snaps to 20 needs a second press of the right
  // arrow to reach 30.
  if (!moved_since_arrow_) workspace_.input.cursor = StepFromCursor(arrow);
  SnapCursor();
  moved_since_arrow_ = false;
  ShowPointer(false);
}

void EditWindow::Click() {
  // Copied before the click action, which may change the picked node. Blinking restarts only on a
  // change, so other clicks do not disturb its rhythm.
  const std::optional<int> picked_before = workspace_.input.picked_node;
  InfoOf(workspace_.input.mode).click(host_);
  if (workspace_.input.picked_node != picked_before) RestartBlinking();
  host_.Repaint();
}

void EditWindow::KeepCursorInView() {
  const TrussView& view = workspace_.view;
  const Position low = view.LogicalToModel(view.Visible().min);
  const Position high = view.LogicalToModel(view.Visible().max);
  Position& cursor = workspace_.input.cursor;
  // std::clamp needs each low bound to be no greater than the high one, so LogicalToModel has to
  // keep the direction of both axes.
  cursor = {std::clamp(cursor.x, low.x, high.x), std::clamp(cursor.y, low.y, high.y)};
  if (workspace_.input.mode == InputMode::kNodes) SnapCursor();
}

void EditWindow::ShowPointer(bool shown) {
  // The system cursor is replaced only when the state changes, so this can run on each mouse move.
  // The test needs the old pointer_shown_, which is updated afterwards.
  if (shown && !pointer_shown_) SetCursor(Picture(InfoOf(workspace_.input.mode).cursor), kCursorHotSpot);
  if (!shown && pointer_shown_) SetCursor(StockCursor::kBlank);
  pointer_shown_ = shown;
  workspace_.input.cursor_placed = true;
  host_.Repaint();
}

void EditWindow::SnapCursor() {
  const double step = workspace_.view.grid_step;
  Position& cursor = workspace_.input.cursor;
  cursor = {SnapToGrid(step, cursor.x), SnapToGrid(step, cursor.y)};
}

Position EditWindow::StepFromCursor(Key arrow) const {
  const double step = workspace_.view.grid_step;
  const Position cursor = workspace_.input.cursor;
  // The differences of comparisons give 1, 0 or -1: right is 1 - 0 and left is 0 - 1, while up
  // increases y.
  return {cursor.x + step * ((arrow == Key::kRight) - (arrow == Key::kLeft)),
          cursor.y + step * ((arrow == Key::kUp) - (arrow == Key::kDown))};
}

Point EditWindow::CursorPixel() const {
  return PointAt(workspace_.view.LogicalToPixel(workspace_.LogicalCursor()));
}

void EditWindow::RestartBlinking() {
  // A newly picked node starts without inversion and is first inverted one period later.
  picked_node_inverted_ = false;
  if (!workspace_.input.picked_node) return blink_timer_.Stop();
  blink_timer_.Start(kBlinkPeriodMs, [this] {
    picked_node_inverted_ = !picked_node_inverted_;
    Invalidate();
  });
}

void EditWindow::Paint(Canvas& canvas) const {
  {
    // Ends the edit mapping and the XOR mode with the block, so that the cursor picture below is
    // placed in pixels and drawn normally.
    const Canvas::Guard guard(canvas);
    SetEditMapping(canvas, workspace_.view);
    if (workspace_.view.grid_shown) DrawGrid(canvas, workspace_.view);
    PaintTruss(canvas, {workspace_.model, workspace_.view, workspace_.results,
                        workspace_.display_mode.show_stresses, workspace_.input.picked_node});
    // Comes last in the block because XOR inverts what is already painted.
    PaintInvertedMarks(canvas);
  }
  // The picture stands in for a blank system cursor. It is left out when the crosshair marks the
  // place or the spot lies outside the window.
  if (!pointer_shown_ && !workspace_.input.CrosshairShown() && ClientRect().Contains(CursorPixel())) {
    const Picture cursor(InfoOf(workspace_.input.mode).cursor);
    canvas.Draw(cursor, Rect::At(CursorPixel() - kCursorHotSpot, cursor.NaturalSize()));
  }
}

void EditWindow::PaintInvertedMarks(Canvas& canvas) const {
  const InputState& input = workspace_.input;
  // White in XOR mode inverts the pixels beneath, so the marks show on both light and dark parts
  // of the drawing.
  canvas.SetMode(DrawMode::kXor);
  if (input.picked_node && picked_node_inverted_) {
    const Position node = workspace_.view.LogicalOf(workspace_.model.nodes[*input.picked_node]);
    canvas.SetPen(kNoPen);
    // Positions that IsDrawable rejects are skipped, here and for the crosshair, before they reach
    // the canvas.
    if (IsDrawable(node)) FillCircle(canvas, node, kPickRadius, kWhite);
  }
  const Position cursor = workspace_.LogicalCursor();
  if (input.CrosshairShown() && IsDrawable(cursor)) {
    const auto [low, high] = workspace_.view.Visible();
    canvas.SetPen({kWhite});
    DrawLine(canvas, {{cursor.x, low.y}, {cursor.x, high.y}});
    DrawLine(canvas, {{low.x, cursor.y}, {high.x, cursor.y}});
  }
}

}  // namespace kalvo::truss
