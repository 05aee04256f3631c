// Rounds or cuts the corner between two segments. A corner that was made drops the surface and its loads;
// one that cannot be made says why.
#include <functional>

#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/construction_tools.h"
#include "core/geometry/entity/corners.h"
#include "core/geometry/entity/picking.h"
#include "resources/common/editor_strings.h"

namespace kalvo {
namespace {

// Arcs, circles and polylines can be picked too, though no fillet comes of them.
Pick PickNearestFilletElement(const Drawing& drawing, Point2D point) {
  HandleList candidates = drawing.MainEntityList();
  std::erase_if(candidates, [&](EntityHandle handle) {
    return drawing.ShapeOf<Point2D>(handle) || drawing.ShapeOf<SplineShape>(handle);
  });
  return FindNearestEntity(drawing, candidates, point);
}

// By CornerFailure.
constexpr int kCornerMessages[][2] = {
    {editor_string::kCornerNotSegments, editor_string::kCornerNotSegments},
    {editor_string::kCornerParallel, editor_string::kCornerParallel},
    {editor_string::kChamferNoCommonEnd, editor_string::kChamferNoCommonEnd},
    {editor_string::kFilletTooLarge, editor_string::kChamferTooLarge},
    {editor_string::kDependantsFail, editor_string::kDependantsFail},
};

// A corner that cannot be made says why.
void FinishCorner(Editor& editor, EntityHandle made, const std::function<CornerFailure()>& why, bool fillet) {
  EndConstruction(editor);
  if (made) return ClearSurfaceAndLoads(editor);
  const int message = kCornerMessages[static_cast<int>(why())][fillet ? 0 : 1];
  editor.host.ShowError(LoadString(kEditorStrings, message));
}

// Two clicks pick the segments, and a third chooses the corner.
void FilletToolClick(Editor& editor) {
  Drawing& drawing = editor.drawing;
  const Point2D cursor = editor.input.cursor;
  const EntityHandle first = HeldEntity(editor, 0), second = HeldEntity(editor, 1);
  const double radius = editor.settings.fillet_radius;
  if (editor.context.step == 2) {
    const EntityHandle made = FilletSegments(drawing, first, second, radius, cursor);
    FinishCorner(
        editor, made, [&] { return WhyNoFillet(drawing, first, second, radius, cursor); }, true);
    return;
  }
  const Pick pick = PickNearestFilletElement(drawing, cursor);
  if (!pick) return;
  // The first segment stays held for another try.
  if (editor.context.step == 1 && pick.entity == first) {
    return editor.host.ShowError(LoadString(kEditorStrings, editor_string::kFilletSameSegment));
  }
  HoldPick(editor, editor.context.step++, pick.node());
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
    const EntityHandle second = pick.entity;
    const EntityHandle made = ChamferSegments(drawing, first, second, angle, length);
    FinishCorner(
        editor, made, [&] { return WhyNoChamfer(drawing, first, second, angle, length); }, false);
  }
}

}  // namespace

std::vector<Tool> CornerTools() {
  return {{.state = ToolState::kFillet, .click = FilletToolClick, .cancel = EndConstruction},
          {.state = ToolState::kChamfer, .click = ChamferToolClick, .cancel = EndConstruction}};
}

}  // namespace kalvo
