// Chains of segments, and rectangles by their diagonal or half of it.
#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/construction_tools.h"
#include "core/geometry/entity/builders.h"

namespace kalvo {
namespace {

// The chain goes on from the end of the new segment, also when that segment had no length.
void SegmentToolClick(Editor& editor) {
  // The step, the start and its node must be read before TakePosition, which puts the new position
  // into role 0. Read later, both ends of the segment would be the same point.
  const bool starting = editor.context.step == 0;
  const Point2D start = editor.input.click[0];
  const Link start_node = editor.context.picks[0];
  if (!TakePosition(editor, 0, editor.node_snap.segment)) return;
  // The step stays at 1 after each click, so the next one adds another segment. The first click
  // only sets the start.
  editor.context.step = 1;
  if (starting) return;
  BuildSegmentBetweenNodes(editor.drawing, {start, editor.input.click[0]}, start_node,
                           editor.context.picks[0]);
}

void SegmentToolPreview(Editor& editor, Canvas& canvas) {
  editor.measure =
      XorPreviewSegment(BandFor(editor, canvas, kFinite), {editor.input.click[0], editor.input.cursor});
}

// Each side is linked to the one before it, and the two corners to their optional nodes.
void BuildRectangleByDiagonal(Drawing& drawing, Point2D p, Point2D q, const Link& p_node,
                              const Link& q_node) {
  // A rectangle with no width or no height is not built. The comparison is exact, so a very thin
  // one still is.
  if (p.x == q.x || p.y == q.y) return;
  // For p (0, 0) and q (4, 3) the other corners are (4, 0) and (0, 3), and the sides run p,
  // second, q, fourth and back to p.
  const Point2D second{q.x, p.y};
  const Point2D fourth{p.x, q.y};
  const EntityHandle s1 = BuildSegmentBetweenNodes(drawing, {p, second}, p_node, {});
  // Node 1 of a side is its end and node 0 its start. Each side must exist before the next can
  // link to it, and the last one closes the outline on the start of the first.
  const EntityHandle s2 = BuildSegmentBetweenNodes(drawing, {second, q}, {s1, 1}, q_node);
  const EntityHandle s3 = BuildSegmentBetweenNodes(drawing, {q, fourth}, {s2, 1}, {});
  BuildSegmentBetweenNodes(drawing, {fourth, p}, {s3, 1}, {s1, 0});
}

void BuildRectangleByHalfDiagonal(Drawing& drawing, Point2D centre, Point2D corner, const Link& corner_node) {
  // The opposite corner is the mirror image of the given one: centre (5, 5) and corner (8, 7) give
  // (2, 3). That corner gets no node, since nothing was picked there.
  BuildRectangleByDiagonal(drawing, 2 * centre - corner, corner, {}, corner_node);
}

void RectangleToolClick(Editor& editor) {
  // The step doubles as the role: the first click fills role 0, the second role 1. A refused
  // position leaves the step as it was.
  if (!TakePosition(editor, editor.context.step, editor.node_snap.rectangle)) return;
  if (++editor.context.step < 2) return;
  const auto& click = editor.input.click;
  const auto& picks = editor.context.picks;
  if (editor.state == ToolState::kRectangle) {
    BuildRectangleByDiagonal(editor.drawing, click[0], click[1], picks[0], picks[1]);
  } else {
    // The node picked for the centre is not passed on, because no corner lies there.
    BuildRectangleByHalfDiagonal(editor.drawing, click[0], click[1], picks[1]);
  }
  EndConstruction(editor);
}

void RectangleToolPreview(Editor& editor, Canvas& canvas) {
  // The choice must match the one in RectangleToolClick, or the rubber band would show another
  // rectangle than the click builds.
  const auto preview =
      editor.state == ToolState::kRectangle ? XorPreviewRectangle : XorPreviewCenteredRectangle;
  editor.measure = preview(BandFor(editor, canvas, kFinite), editor.input.click[0], editor.input.cursor);
}

Tool RectangleTool(ToolState state) {
  return {.state = state,
          .click = RectangleToolClick,
          .move = ShowReadout(kShowLength),
          .cancel = EndConstruction,
          .preview = RectangleToolPreview};
}

}  // namespace

std::vector<Tool> SegmentTools() {
  // The segment tool shows an angle as well as a length, while both rectangles show the length
  // alone and share their handlers, which tell them apart by the editor's state.
  return {{.state = ToolState::kSegment,
           .click = SegmentToolClick,
           .move = ShowReadout(kShowLength | kShowAngle),
           .cancel = EndConstruction,
           .preview = SegmentToolPreview},
          RectangleTool(ToolState::kRectangle),
          RectangleTool(ToolState::kHalfDiagonalRectangle)};
}

}  // namespace kalvo
