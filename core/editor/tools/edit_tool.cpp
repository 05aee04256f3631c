// The edit tool: one click picks an entity, the next may choose one of its handles, the last applies the
// new shape together with everything that depends on it.
#include "core/editor/tools/construction_steps.h"
#include "core/editor/tools/edit_rules.h"
#include "core/editor/tools/editing_tools.h"
#include "core/geometry/entity/arc_by_centre.h"
#include "core/geometry/entity/edit_transaction.h"
#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/distances.h"
#include "resources/common/editor_strings.h"

namespace kalvo {
namespace {

using namespace edit_step;

const Entity& EditedEntity(const Editor& editor) { return editor.drawing[editor.context.edit_entity.entity]; }

// Picking.

// The parents are held as the tool that built the entity held them.
void HoldParents(Editor& editor, const Entity& entity) {
  if (entity.code == ConstructionCode::kCircleOnDiameter ||
      entity.code == ConstructionCode::kPointAtLineCircleCrossing)
    return;
  for (int role = 0; role < kRoleCount; ++role) {
    HoldPick(editor, role, entity.links[role]);
    editor.input.click[role] = editor.drawing.NodePoint(entity.links[role]).value_or(Point2D());
  }
}

int FirstStep(const Entity& entity, ToolState kind) {
  if (kind != ToolState::kNone) return entity.links[1] ? 2 : 1;
  const bool has_handles = GetEntityCircle(entity) || (entity.As<Line2D>() && entity.finite());
  return has_handles ? kChooseHandle : 1;
}

void PickEditedEntity(Editor& editor) {
  const Pick pick = PickEntityForEdit(editor.drawing, editor.input.cursor);
  if (!pick) return;
  Entity& entity = editor.drawing[pick.entity];
  SetEntityMark(entity, pick.part, true);
  SetEntityEditMark(entity, pick.part, true);
  HoldParents(editor, entity);
  ToolContext& context = editor.context;
  context.edit_entity = pick.node();
  context.edit_kind =
      HasSoundConstruction(editor.drawing, entity) ? EditKindOfCode(entity) : ToolState::kEdit;
  context.step = FirstStep(entity, context.edit_kind);
}

// The nearest of the start, the end and the centre, the first of equals. A linked end is no handle.
int NearestArcHandle(const Entity& entity, const ArcShape& arc, Point2D cursor) {
  int handle = kMoveCentre;
  double nearest = DistanceSquared(arc.arc.centre, cursor);
  for (const int end : {1, 0}) {
    const double distance = DistanceSquared(end == 0 ? arc.start : arc.end, cursor);
    if (entity.links[end] || distance > nearest) continue;
    handle = end == 0 ? kMoveStart : kMoveEnd;
    nearest = distance;
  }
  return handle;
}

// While an end of an arc is moved, click 2 trails the cursor by one move.
void EditPickHandle(Editor& editor) {
  const Entity& entity = EditedEntity(editor);
  const Point2D cursor = editor.input.cursor;
  ToolContext& context = editor.context;
  if (const auto* arc = entity.As<ArcShape>()) {
    context.step = NearestArcHandle(entity, *arc, cursor);
    context.arc_direction = context.step == kMoveStart ? 1 : -1;
    editor.input.click[2] = cursor;
  } else if (entity.As<Line2D>()) {
    context.step = EntityNodeDistanceSquared(entity, cursor)->part == 0 ? kMoveStart : kMoveEnd;
  } else if (entity.code == ConstructionCode::kFree) {
    const Circle2D circle = *GetEntityCircle(entity);
    context.step = DistanceSquared(circle.centre, cursor) <= CircleDistanceSquared(circle, cursor)
                       ? kMoveCentre
                       : kMoveStart;
  }
}

// Applying.

// Returns the string that says why the edit was refused, or 0.
int ApplyDraft(Editor& editor, const Draft& draft) {
  if (draft.error != 0) return draft.error;
  const EntityHandle entity = editor.context.edit_entity.entity;
  const EditResult result = draft.reversed ? ApplyReversingArcEdit(editor.drawing, entity, draft.entity)
                                           : ApplyEntityEdit(editor.drawing, entity, draft.entity);
  if (result == EditResult::kApplied) ClearSurfaceAndLoads(editor);
  return result == EditResult::kNoSolution ? editor_string::kDependantsFail : 0;
}

void EditToolClick(Editor& editor) {
  if (editor.context.step == 0) return PickEditedEntity(editor);
  if (editor.context.step == kChooseHandle) return EditPickHandle(editor);
  const int error = ApplyDraft(editor, RebuildEditedEntity(editor));
  EndConstruction(editor);
  if (error != 0) editor.host.ShowError(LoadString(kEditorStrings, error));
}

// The readout and the rubber band of an entity that is changed by its handles.

void FreeEntityMove(Editor& editor) {
  const Entity& entity = EditedEntity(editor);
  ToolContext& context = editor.context;
  if (entity.As<Line2D>()) editor.readout = kShowLength | kShowAngle;
  if (entity.As<Circle2D>()) editor.readout = kShowRadius;
  const auto* arc = entity.As<ArcShape>();
  if (!arc) return;
  editor.readout = kShowRadius | kShowStartAngle | kShowAngle;
  if (context.step == kMoveCentre) return;
  auto& [click, cursor] = editor.input;
  context.arc_direction = TrackArcDirection(arc->arc.centre, KeptArcEnd(*arc, context.step), click[2], cursor,
                                            context.arc_direction);
  click[2] = cursor;
}

StatusMeasure XorMovedArc(const RubberBand& band, const ArcShape& arc, const Editor& editor) {
  const ToolContext& context = editor.context;
  if (context.step == kMoveCentre)
    return XorPreviewArcByEnds(band, {arc.start, arc.end}, editor.input.cursor);
  return XorPreviewArc(band, arc.arc.centre, KeptArcEnd(arc, context.step), editor.input.cursor,
                       context.arc_direction);
}

// A point, a vertex of a spline, or a vertex of a polyline with its two pieces.
void XorMovedVertex(const RubberBand& band, const Entity& entity, int vertex, Point2D cursor) {
  XorPreviewPoint(band, cursor);
  if (!entity.As<PolylineShape>()) return;
  for (const int neighbour : {vertex - 1, vertex + 1}) {
    if (const auto point = GetEntityEndPoint(entity, neighbour)) XorPreviewSegment(band, {*point, cursor});
  }
}

void DrawEditRubber(Editor& editor, Canvas& canvas) {
  const Entity& entity = EditedEntity(editor);
  const RubberBand band = BandFor(editor, canvas, entity.flags);
  if (const auto* arc = entity.As<ArcShape>()) {
    editor.measure = XorMovedArc(band, *arc, editor);
  } else if (entity.As<Circle2D>()) {
    editor.measure = XorCircle(band, std::get<Circle2D>(RebuildEditedEntity(editor).entity.shape));
  } else if (entity.As<Line2D>()) {
    Line2D line = std::get<Line2D>(RebuildEditedEntity(editor).entity.shape);
    if (editor.context.step == kMoveStart) std::swap(line.p1, line.p2);
    editor.measure = entity.finite() ? XorPreviewSegment(band, line) : XorInfiniteRubberLine(band, line);
  } else {
    XorMovedVertex(band, entity, editor.context.edit_entity.end, editor.input.cursor);
  }
}

// The tools whose move handler and preview serve the kinds of edit.
std::vector<Tool> ToolsByKind(std::vector<Tool> tools) {
  for (Tool& tool : tools) {
    if (tool.state == ToolState::kSegment) tool.state = ToolState::kSegmentFromNode;
    // An edit keeps to the angle that holds the cursor, which need not be the one that a new circle takes.
    if (tool.state == ToolState::kCircleToTwoLines || tool.state == ToolState::kAuxCircleToTwoLines)
      tool.preview = DrawEditRubber;
  }
  tools.push_back({.state = ToolState::kNone, .move = FreeEntityMove, .preview = DrawEditRubber});
  return tools;
}

// Null while nothing follows the cursor.
const Tool* ServingTool(const std::vector<Tool>& tools, const ToolContext& context) {
  if (context.step == 0 || context.step == kChooseHandle) return nullptr;
  const auto found = std::ranges::find(tools, context.edit_kind, &Tool::state);
  return found == tools.end() ? nullptr : &*found;
}

}  // namespace

Tool EditTool(const std::vector<Tool>& construction_tools) {
  const std::vector<Tool> tools = ToolsByKind(construction_tools);
  const auto move = [tools](Editor& editor) {
    if (const Tool* tool = ServingTool(tools, editor.context); tool && tool->move) tool->move(editor);
  };
  const auto preview = [tools](Editor& editor, Canvas& canvas) {
    if (const Tool* tool = ServingTool(tools, editor.context)) tool->preview(editor, canvas);
  };
  return {.state = ToolState::kEdit,
          .click = EditToolClick,
          .move = move,
          .cancel = EndConstruction,
          .preview = preview};
}

}  // namespace kalvo
