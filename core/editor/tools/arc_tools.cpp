// Arcs by their centre and two ends, and by their two ends and a centre.
#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/construction_tools.h"
#include "core/geometry/entity/arc_by_centre.h"
#include "core/geometry/entity/builders.h"

namespace kalvo {
namespace {

constexpr Readout kArcReadout = kShowRadius | kShowStartAngle | kShowAngle;

// Takes the first or the second point. A second point on top of the first is refused unless `may_repeat`.
void TakeLeadingPoint(Editor& editor, bool may_repeat) {
  int& step = editor.context.step;
  if (!TakePosition(editor, step, editor.node_snap.arc)) return;
  if (step == 1 && !may_repeat && editor.input.click[1] == editor.input.click[0]) {
    ReleasePick(editor, 1);
  } else {
    ++step;
  }
}

// Clicks 0 and 1 are the centre and the first end; click 2 trails the cursor by one move.
void ArcToolClick(Editor& editor) {
  auto& click = editor.input.click;
  const ToolContext& context = editor.context;
  if (context.step < 2) {
    TakeLeadingPoint(editor, !editor.node_snap.arc);
    click[2] = editor.input.cursor;
  } else if (TakePosition(editor, 2, editor.node_snap.arc)) {
    BuildArcCentreEnds(editor.drawing, click[0], click[1], click[2], context.arc_direction, context.picks[1],
                       context.picks[2]);
    EndConstruction(editor);
  }
}

void ArcToolMove(Editor& editor) {
  auto& click = editor.input.click;
  ToolContext& context = editor.context;
  if (context.step == 1) editor.readout = kShowRadius | kShowStartAngle;
  if (context.step != 2) return;
  context.arc_direction =
      TrackArcDirection(click[0], click[1], click[2], editor.input.cursor, context.arc_direction);
  click[2] = editor.input.cursor;
  editor.readout = kArcReadout;
}

void ArcToolPreview(Editor& editor, Canvas& canvas) {
  const RubberBand band = BandFor(editor, canvas, kFinite);
  const auto& [click, cursor] = editor.input;
  editor.measure = editor.context.step == 1
                       ? XorPreviewArcRadius(band, click[0], cursor)
                       : XorPreviewArc(band, click[0], click[1], cursor, editor.context.arc_direction);
}

// Clicks 0 and 1 are the ends. The centre is never snapped to a node.
void ArcByEndsToolClick(Editor& editor) {
  if (editor.context.step < 2) return TakeLeadingPoint(editor, false);
  const auto& [click, cursor] = editor.input;
  BuildArcEndsCentre(editor.drawing, {click[0], click[1]}, cursor, editor.context.picks[0],
                     editor.context.picks[1]);
  EndConstruction(editor);
}

// An end that is no node has no entity to mark, so it gets a marker.
void ArcByEndsToolPreview(Editor& editor, Canvas& canvas) {
  const RubberBand band = BandFor(editor, canvas, kFinite);
  const auto& [click, cursor] = editor.input;
  for (int end = 0; end < editor.context.step; ++end) {
    if (!HeldEntity(editor, end)) XorPreviewPoint(band, click[end]);
  }
  if (editor.context.step == 2) editor.measure = XorPreviewArcByEnds(band, {click[0], click[1]}, cursor);
}

}  // namespace

std::vector<Tool> ArcTools() {
  return {{.state = ToolState::kArc,
           .click = ArcToolClick,
           .move = ArcToolMove,
           .cancel = EndConstruction,
           .preview = ArcToolPreview},
          {.state = ToolState::kArcByEnds,
           .click = ArcByEndsToolClick,
           .move = ShowReadout(kArcReadout, 2),
           .cancel = EndConstruction,
           .preview = ArcByEndsToolPreview}};
}

}  // namespace kalvo
