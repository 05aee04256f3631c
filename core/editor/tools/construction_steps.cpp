/*
 * Turns what lies near the cursor into the numbered picks of a construction, and derives lines and
 * points from those picks and the cursor. A successful take fills two slots of the same index, the
 * held pick and the click position, so later steps can read either the entity or its place.
 * PickThen drives the first click and moves the step from 0 to 1; later steps are advanced by the
 * tool's own handler. The functions that read a held line or circle need a pick of that type taken
 * beforehand.
 */
#include "core/editor/tools/construction_steps.h"

#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/distances.h"

namespace kalvo {
namespace {

// An empty pick returns before anything is written, so an earlier pick in the slot survives a
// miss. A node without a point of its own gets the cursor's position as its click.
bool Take(Editor& editor, int index, const Pick& pick) {
  if (!pick) return false;
  HoldPick(editor, index, pick.node());
  editor.input.click.at(index) = editor.drawing.NodePoint(pick.node()).value_or(editor.input.cursor);
  return true;
}

}  // namespace

bool TakeNode(Editor& editor, int index) {
  return Take(editor, index, PickNearestNode(editor.drawing, editor.input.cursor));
}

bool TakePointEntity(Editor& editor, int index, EntityHandle except) {
  return Take(editor, index, PickNearestPointEntity(editor.drawing, editor.input.cursor, except));
}

// Searches the auxiliary list alone, so an entity that is only in the main list is not taken,
// however near it is.
bool TakeAuxLine(Editor& editor, int index, EntityHandle except) {
  const Drawing& drawing = editor.drawing;
  return Take(editor, index,
              FindNearestInfiniteLine(drawing, drawing.AuxEntityList(), editor.input.cursor, except));
}

bool TakeCircle(Editor& editor, int index, EntityHandle except) {
  return Take(editor, index, PickNearestCircleEntity(editor.drawing, editor.input.cursor, except));
}

// With snapping, a miss is a failure and the cursor is not used instead. Without it the old pick
// is released first, or the slot would pair an earlier entity with the new position.
bool TakePosition(Editor& editor, int index, bool snap) {
  if (snap) return TakeNode(editor, index);
  ReleasePick(editor, index);
  editor.input.click.at(index) = editor.input.cursor;
  return true;
}

EntityHandle HeldEntity(const Editor& editor, int index) { return editor.context.picks.at(index).entity; }

// std::get throws when the held entity has another shape.
Line2D HeldLine(const Editor& editor, int index) {
  return std::get<Line2D>(editor.drawing[HeldEntity(editor, index)].shape);
}

Circle2D HeldCircle(const Editor& editor, int index) {
  return std::get<Circle2D>(editor.drawing[HeldEntity(editor, index)].shape);
}

// Turns the direction of the line by 90 degrees and sets it on the foot of the cursor. For the
// line (0,0)-(4,0) and the cursor (3,5) the foot is (3,0) and the result (3,4)-(3,0).
Line2D PerpendicularAtCursor(const Editor& editor) {
  const Line2D line = HeldLine(editor, 0);
  const Point2D along = line.p2 - line.p1;
  const Point2D foot = FootOnLine(line, editor.input.cursor);
  return {foot + Point2D{-along.y, along.x}, foot};
}

Line2D RadiusAtCursor(const Editor& editor) {
  const Circle2D circle = HeldCircle(editor, 0);
  return {NearestPointOnCircle(circle, editor.input.cursor), circle.centre};
}

// Carries the held line's own vector to the cursor: (0,0)-(4,2) with the cursor at (1,5) gives
// (1,5)-(5,7).
Line2D ParallelAtCursor(const Editor& editor) {
  const Line2D line = HeldLine(editor, 0);
  return {editor.input.cursor, editor.input.cursor + (line.p2 - line.p1)};
}

Point2D CursorOnLine(const Editor& editor) { return FootOnLine(HeldLine(editor, 0), editor.input.cursor); }

Point2D CursorOnCircle(const Editor& editor) {
  return NearestPointOnCircle(HeldCircle(editor, 0), editor.input.cursor);
}

RubberBand BandFor(const Editor& editor, Canvas& canvas, EntityFlags flags) {
  return (flags & kFinite ? SolidBand : DashedBand)(canvas, editor.view, editor.colors);
}

// A failed first pick leaves the step at 0, so the next click tries again. The click that succeeds
// does not also run `then`.
ToolHandler PickThen(std::function<bool(Editor&)> take_first, ToolHandler then) {
  return [take_first = std::move(take_first), then = std::move(then)](Editor& editor) {
    if (editor.context.step != 0) {
      then(editor);
    } else if (take_first(editor)) {
      editor.context.step = 1;
    }
  };
}

bool TakeFirstNode(Editor& editor) { return TakeNode(editor, 0); }
bool TakeFirstPointEntity(Editor& editor) { return TakePointEntity(editor, 0); }
bool TakeFirstAuxLine(Editor& editor) { return TakeAuxLine(editor, 0); }
bool TakeFirstCircle(Editor& editor) { return TakeCircle(editor, 0); }

ToolHandler ShowReadout(Readout readout, int from_step) {
  return [=](Editor& editor) {
    if (editor.context.step >= from_step) editor.readout = readout;
  };
}

}  // namespace kalvo
