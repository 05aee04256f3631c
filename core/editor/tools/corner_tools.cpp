// Rounds or cuts the corner between two segments. A corner that was made drops the surface and its loads.
#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/construction_tools.h"
#include "core/geometry/entity/corners.h"
#include "core/geometry/entity/picking.h"

namespace kalvo {
namespace {

// Arcs, circles and polylines can be picked too, though no fillet comes of them.
Pick PickNearestFilletElement(const Drawing& drawing, Point2D point, EntityHandle except) {
  HandleList candidates = drawing.MainEntityList();
  std::erase_if(candidates, [&](EntityHandle handle) {
    return handle == except || drawing.ShapeOf<Point2D>(handle) || drawing.ShapeOf<SplineShape>(handle);
  });
  return FindNearestEntity(drawing, candidates, point);
}

void FinishCorner(Editor& editor, EntityHandle made) {
  EndConstruction(editor);
  if (made) ClearSurfaceAndLoads(editor);
}

// Two clicks pick the segments, and a third chooses the corner.
void FilletToolClick(Editor& editor) {
  const Point2D cursor = editor.input.cursor;
  if (editor.context.step == 2) {
    FinishCorner(editor, FilletSegments(editor.drawing, HeldEntity(editor, 0), HeldEntity(editor, 1),
                                        editor.settings.fillet_radius, cursor));
  } else if (const Pick pick = PickNearestFilletElement(editor.drawing, cursor, HeldEntity(editor, 0))) {
    HoldPick(editor, editor.context.step++, pick.node());
  }
}

// The tool waits at its second click until that picks another segment.
void ChamferToolClick(Editor& editor) {
  Drawing& drawing = editor.drawing;
  const Pick pick = FindNearestLinearEntity(drawing, drawing.MainEntityList(), editor.input.cursor);
  const EntityHandle first = HeldEntity(editor, 0);
  if (!pick) return;
  if (editor.context.step == 0) {
    HoldPick(editor, editor.context.step++, pick.node());
  } else if (pick.entity != first && drawing.ShapeOf<Line2D>(first) && drawing.ShapeOf<Line2D>(pick.entity)) {
    const auto [length, angle] = editor.settings.chamfer;
    FinishCorner(editor, ChamferSegments(drawing, first, pick.entity, angle, length));
  }
}

}  // namespace

std::vector<Tool> CornerTools() {
  return {{.state = ToolState::kFillet, .click = FilletToolClick, .cancel = EndConstruction},
          {.state = ToolState::kChamfer, .click = ChamferToolClick, .cancel = EndConstruction}};
}

}  // namespace kalvo
