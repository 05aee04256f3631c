// The window in which the truss is built with the mouse and the keyboard.
#pragma once

#include "platform/ui/application.h"
#include "platform/ui/window.h"
#include "truss/ui/host.h"

namespace kalvo::truss {

// The cursor is the program's own, kept in model millimetres. The mouse pointer stands for it until the
// keyboard or the demonstration moves it; the window then draws it, since not every system lets a
// program move the pointer.
class EditWindow : public Window {
 public:
  EditWindow(Window& parent, TrussHost& host);

  // Also drops the picked node.
  void SetMode(InputMode mode);
  void DropPickedNode();

  // Enter, Insert, and an arrow that does not take the cursor out of the window.
  bool HandleKey(const KeyEvent& event);

  // As a move of the mouse to that point of the model.
  void MoveCursorTo(Position position);
  // One grid step; but the first arrow after a move of the mouse only snaps the cursor to the grid.
  void StepCursor(Key arrow);
  // As the left button, at the cursor.
  void Click();
  // Brings the cursor back into a view that has changed.
  void KeepCursorInView();

 private:
  void EDITWNDPROC();
  void FollowPointer(Point pixel);
  void ShowPointer(bool shown);
  void SnapCursor();
  Position StepFromCursor(Key arrow) const;
  Point CursorPixel() const;
  void RestartBlinking();
  void Paint(Canvas& canvas) const;
  void PaintInvertedMarks(Canvas& canvas) const;

  TrussHost& host_;
  Workspace& workspace_;
  bool pointer_shown_ = true;
  bool moved_since_arrow_ = true;
  bool picked_node_inverted_ = false;
  Timer blink_timer_;
};

}  // namespace kalvo::truss
