// Free points, and points on a line, on a circle or at a crossing. Each pick makes one point, and the
// follow-ups for crossings then return to the tool that they came from.
#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/construction_tools.h"
#include "core/geometry/entity/builders.h"
#include "core/geometry/plane/intersections.h"

namespace kalvo {
namespace {

// A free point needs no earlier pick, so this handler touches neither the step nor the picks, and
// each click adds another point at the cursor.
void PointToolClick(Editor& editor) { editor.drawing.Add(NewPointEntity(editor.input.cursor)); }

void PointOnLineToolClick(Editor& editor) {
  // The point goes where CursorOnLine puts it, not at the raw cursor, so it lands where the
  // preview of OnLineTool has just shown it.
  BuildPointOnLine(editor.drawing, CursorOnLine(editor), HeldEntity(editor, 0));
  EndConstruction(editor);
}

void PointOnCircleToolClick(Editor& editor) {
  BuildPointOnCircle(editor.drawing, CursorOnCircle(editor), HeldEntity(editor, 0));
  EndConstruction(editor);
}

// After a parallel line the tool waits for another.
void LineLineIntersectionToolClick(Editor& editor) {
  // Role 0 was filled by the pick that PickThen puts before this handler, so only role 1 is taken
  // here. If that fails, nothing is built.
  if (!TakeAuxLine(editor, 1, HeldEntity(editor, 0))) return;
  const auto crossing = IntersectLines(HeldLine(editor, 0), HeldLine(editor, 1));
  // Parallel lines give no crossing. Only role 1 is released, so the first line stays held and
  // another click can supply a new second line.
  if (!crossing) return ReleasePick(editor, 1);
  BuildPointAtLinesCrossing(editor.drawing, *crossing, HeldEntity(editor, 0), HeldEntity(editor, 1));
  CancelToolByState(editor);
}

void LineCircleIntersectionToolClick(Editor& editor) {
  if (!TakeCircle(editor, 1)) return;
  // A line can cut a circle twice, so the cursor is passed along with the two entities, unlike two
  // lines, whose single crossing is computed beforehand.
  BuildPointAtLineCircleCrossing(editor.drawing, editor.input.cursor, HeldEntity(editor, 0),
                                 HeldEntity(editor, 1));
  CancelToolByState(editor);
}

void CircleLineIntersectionToolClick(Editor& editor) {
  if (!TakeAuxLine(editor, 1)) return;
  // The circle was picked first here and the line second. The builder takes the line before the
  // circle, so the roles are swapped in the call.
  BuildPointAtLineCircleCrossing(editor.drawing, editor.input.cursor, HeldEntity(editor, 1),
                                 HeldEntity(editor, 0));
  CancelToolByState(editor);
}

void CircleCircleIntersectionToolClick(Editor& editor) {
  // Both picks are circles, so the one already held is handed to the pick as well, as with two
  // lines. The mixed crossings have no need of it.
  if (!TakeCircle(editor, 1, HeldEntity(editor, 0))) return;
  BuildPointAtCirclesCrossing(editor.drawing, editor.input.cursor, HeldEntity(editor, 0),
                              HeldEntity(editor, 1));
  CancelToolByState(editor);
}

// Serves each tool whose first pick is a line. The given click handler runs after that pick and
// can rely on role 0, as the preview does.
Tool OnLineTool(ToolState state, ToolHandler click) {
  const auto preview = [](Editor& editor, Canvas& canvas) {
    XorPreviewPoint(BandFor(editor, canvas, kFinite), CursorOnLine(editor));
  };
  return {.state = state,
          .click = PickThen(TakeFirstAuxLine, std::move(click)),
          .cancel = CancelToolByState,
          .preview = preview};
}

// From the centre every point of the circle is equally near, so none is shown.
Tool OnCircleTool(ToolState state, ToolHandler click) {
  const auto preview = [](Editor& editor, Canvas& canvas) {
    const Point2D point = CursorOnCircle(editor);
    const Point2D radius = point - HeldCircle(editor, 0).centre;
    if (!IsNull(radius)) XorPreviewPoint(BandFor(editor, canvas, kFinite), point);
    // The angle shown is the direction of the vector from the centre to the point. It is written
    // even when that vector is null and no point is drawn.
    editor.measure = {.angle = DirectionInDegrees(radius)};
  };
  return {.state = state,
          .click = PickThen(TakeFirstCircle, std::move(click)),
          .move = ShowReadout(kShowAngle),
          .cancel = CancelToolByState,
          .preview = preview};
}

}  // namespace

std::vector<Tool> PointTools() {
  using enum ToolState;
  // The two crossings of a line with a circle differ in which is picked first, and that decides
  // which wrapper, and so which first pick and preview, each one gets.
  return {
      {.state = kPoint, .click = PointToolClick},
      OnLineTool(kPointOnLine, PointOnLineToolClick),
      OnLineTool(kLineLineCrossing, LineLineIntersectionToolClick),
      OnLineTool(kLineCircleCrossing, LineCircleIntersectionToolClick),
      OnCircleTool(kPointOnCircle, PointOnCircleToolClick),
      OnCircleTool(kCircleCircleCrossing, CircleCircleIntersectionToolClick),
      OnCircleTool(kCircleLineCrossing, CircleLineIntersectionToolClick),
  };
}

}  // namespace kalvo
