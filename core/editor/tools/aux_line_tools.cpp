// The infinite lines that a drawing is laid out on. A tool that picks a node, a line or a circle keeps it:
// every further click adds another line.
#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/construction_tools.h"
#include "core/geometry/entity/builders.h"
#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/distances.h"

namespace kalvo {
namespace {

RubberBand AuxBand(const Editor& editor, Canvas& canvas) { return BandFor(editor, canvas, kAuxiliary); }

// Vertical and horizontal lines.

enum Axes { kVertical = 1, kHorizontal = 2 };

// The rubber band comes back with the next move.
void AuxAxisToolClick(Editor& editor, int axes) {
  // The axes are bits: kAuxCross passes 1 | 2 = 3 and passes both tests below, the other tools
  // pass just one of them.
  const Point2D at = editor.input.cursor;
  const EntityHandle vertical = axes & kVertical ? BuildVerticalAuxLine(editor.drawing, at) : EntityHandle();
  const EntityHandle horizontal =
      axes & kHorizontal ? BuildHorizontalAuxLine(editor.drawing, at) : EntityHandle();
  // A tool for a single axis leaves the other handle empty, so the crossing point is built only
  // where two lines were.
  if (vertical && horizontal) BuildCrossPoint(editor.drawing, at, vertical, horizontal);
  // Step 0 also makes WhileBandShown ignore further clicks, so a second click on the spot does not
  // add the same line again.
  editor.context.step = 0;
}

void AuxAxisThroughNodeToolClick(Editor& editor, int axes) {
  // With no node found the click builds nothing, and the tool stays ready for another try.
  const Pick node = PickNearestNode(editor.drawing, editor.input.cursor);
  if (!node) return;
  // Only the vertical bit is tested, so this handler expects exactly one axis; given both it would
  // build just the vertical line.
  const auto build = axes & kVertical ? BuildVerticalLineThroughNode : BuildHorizontalLineThroughNode;
  build(editor.drawing, editor.input.cursor, node.node());
}

// Step 0 means that no band is on the screen, and the wrapped handler then does nothing. The
// lambda owns the handler, because the Tool outlives this call.
ToolHandler WhileBandShown(ToolHandler handler) {
  return [handler = std::move(handler)](Editor& editor) {
    if (editor.context.step != 0) handler(editor);
  };
}

// These tools show their rubber band before any click, and the right button ends them altogether. After a
// click the band, and with it the right button, waits for the pointer to move.
Tool AuxAxisTool(ToolState state, int axes, void (*click)(Editor&, int)) {
  // Captures the axes by value, since the preview runs long after this function has returned.
  const auto preview = [axes](Editor& editor, Canvas& canvas) {
    if (axes & kVertical) XorVerticalRubberLine(AuxBand(editor, canvas), editor.input.cursor);
    if (axes & kHorizontal) XorHorizontalRubberLine(AuxBand(editor, canvas), editor.input.cursor);
  };
  return {.state = state,
          .click = WhileBandShown([=](Editor& editor) { click(editor, axes); }),
          .move =
              [](Editor& editor) {
                // The move reported before each button event has pointer_moved false. Without the
                // test it would set the step back to 1 just ahead of a click, and the wait after
                // the previous click would have no effect.
                if (editor.pointer_moved) editor.context.step = 1;
              },
          .cancel = WhileBandShown(EndTool),
          .preview = preview};
}

// Lines through nodes.

Line2D FromNodeToCursor(const Editor& editor) { return {editor.input.click[0], editor.input.cursor}; }

void AuxLineToolClick(Editor& editor) {
  // The empty link says that the cursor end lies on no entity. Pick 0 is not released, so the next
  // click draws another line through the same node.
  BuildLineThroughPoints(editor.drawing, FromNodeToCursor(editor), editor.context.picks[0], {});
}

void AuxLineThroughNodesToolClick(Editor& editor) {
  if (!TakeNode(editor, 1)) return;
  BuildLineThroughPoints(editor.drawing, {editor.input.click[0], editor.input.click[1]},
                         editor.context.picks[0], editor.context.picks[1]);
  // Lets go of the second node alone. The first stays held and marked, ready for the next line.
  ReleasePick(editor, 1);
}

// Serves kAuxLineThroughNodes as well, where the band follows the cursor although the line will be
// built through the node taken by the click.
void AuxLineToolPreview(Editor& editor, Canvas& canvas) {
  editor.measure = XorInfiniteRubberLine(AuxBand(editor, canvas), FromNodeToCursor(editor));
}

// Lines that the cursor places against a line or a circle.

void AuxPerpendicularToolClick(Editor& editor) {
  // Uses the same PerpendicularAtCursor as the preview, so the line appears where the band showed
  // it. The circle and parallel tools pair up their click and preview in the same way; keep both
  // sides on one helper.
  BuildPerpendicularToLine(editor.drawing, PerpendicularAtCursor(editor), HeldEntity(editor, 0));
}

void AuxPerpendicularToolPreview(Editor& editor, Canvas& canvas) {
  XorInfiniteRubberLine(AuxBand(editor, canvas), PerpendicularAtCursor(editor));
}

void AuxCirclePerpendicularToolClick(Editor& editor) {
  BuildPerpendicularToCircle(editor.drawing, RadiusAtCursor(editor), HeldEntity(editor, 0));
}

void AuxCirclePerpendicularToolPreview(Editor& editor, Canvas& canvas) {
  editor.measure = XorInfiniteRubberLine(AuxBand(editor, canvas), RadiusAtCursor(editor));
}

void AuxParallelToolClick(Editor& editor) {
  BuildParallelToLine(editor.drawing, ParallelAtCursor(editor), HeldEntity(editor, 0));
}

void AuxParallelToolPreview(Editor& editor, Canvas& canvas) {
  XorInfiniteRubberLine(AuxBand(editor, canvas), ParallelAtCursor(editor));
  // Only the first value is given, the distance from the held line to the cursor, which is what
  // kShowLength prints. The result of the rubber line is dropped because this tool shows no angle.
  editor.measure = {DistanceToLine(HeldLine(editor, 0), editor.input.cursor)};
}

void AuxTangentLineToolClick(Editor& editor) {
  BuildLineTangentToCircle(editor.drawing, editor.input.cursor, HeldEntity(editor, 0));
}

// Built or not, the tangents from the cursor to the first circle go on afterwards.
void AuxCommonTangentToolClick(Editor& editor) {
  // Pick 0 is the circle that kAuxTangentLine took: this state is entered only as its follow-up,
  // at step 1.
  const EntityHandle first = HeldEntity(editor, 0);
  if (const Pick second = PickNearestCircleEntity(editor.drawing, editor.input.cursor, first)) {
    BuildLineTangentToTwoCircles(editor.drawing, kAuxiliary, editor.input.cursor, first, second.entity);
  }
  // Changes the state but neither step nor picks, which is how the first circle remains held for
  // kAuxTangentLine.
  ReturnToOrigin(editor);
}

// Also the preview of kAuxCommonTangent, so until the second circle is clicked the band still runs
// from the cursor to the first.
void AuxTangentLineToolPreview(Editor& editor, Canvas& canvas) {
  editor.measure =
      XorPreviewTangentFromPoint(AuxBand(editor, canvas), HeldCircle(editor, 0), editor.input.cursor);
}

// By default the right button drops the pick and leaves the tool active. A follow-up that passes
// ReturnToOrigin instead keeps the pick and only goes back one tool.
Tool PickingTool(ToolState state, bool (*take)(Editor&), void (*click)(Editor&),
                 void (*preview)(Editor&, Canvas&), Readout readout,
                 void (*cancel)(Editor&) = EndConstruction) {
  return {.state = state,
          .click = PickThen(take, click),
          .move = ShowReadout(readout),
          .cancel = cancel,
          .preview = preview};
}

}  // namespace

std::vector<Tool> AuxLineTools() {
  using enum ToolState;
  // kAuxLine and kAuxLineThroughNodes both keep their first node as pick 0 and in click 0, so
  // switching between them at step 1 needs no conversion. A follow-up added here must likewise
  // accept the step and picks of its origin.
  return {
      AuxAxisTool(kAuxVertical, kVertical, AuxAxisToolClick),
      AuxAxisTool(kAuxHorizontal, kHorizontal, AuxAxisToolClick),
      AuxAxisTool(kAuxCross, kVertical | kHorizontal, AuxAxisToolClick),
      AuxAxisTool(kAuxVerticalThroughNode, kVertical, AuxAxisThroughNodeToolClick),
      AuxAxisTool(kAuxHorizontalThroughNode, kHorizontal, AuxAxisThroughNodeToolClick),
      PickingTool(kAuxLine, TakeFirstNode, AuxLineToolClick, AuxLineToolPreview, kShowAngle),
      PickingTool(kAuxLineThroughNodes, TakeFirstNode, AuxLineThroughNodesToolClick, AuxLineToolPreview,
                  kShowAngle),
      PickingTool(kAuxPerpendicular, TakeFirstAuxLine, AuxPerpendicularToolClick, AuxPerpendicularToolPreview,
                  kNoReadout),
      PickingTool(kAuxCirclePerpendicular, TakeFirstCircle, AuxCirclePerpendicularToolClick,
                  AuxCirclePerpendicularToolPreview, kShowAngle),
      PickingTool(kAuxParallel, TakeFirstAuxLine, AuxParallelToolClick, AuxParallelToolPreview, kShowLength),
      PickingTool(kAuxTangentLine, TakeFirstCircle, AuxTangentLineToolClick, AuxTangentLineToolPreview,
                  kShowAngle),
      PickingTool(kAuxCommonTangent, TakeFirstCircle, AuxCommonTangentToolClick, AuxTangentLineToolPreview,
                  kShowAngle, ReturnToOrigin),
  };
}

}  // namespace kalvo
