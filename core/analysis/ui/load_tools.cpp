// The tools that fix and load a plate. A run takes two clicks on a contour, and goes the way that the cursor
// first moves after the first of them.
#include "core/analysis/ui/load_tools.h"

#include "core/analysis/ui/boundary_painter.h"
#include "core/analysis/ui/force_painter.h"
#include "core/analysis/ui/load_dialog.h"
#include "core/geometry/entity/picking.h"
#include "platform/ui/boxes.h"
#include "platform/ui/frame.h"
#include "resources/common/analysis_strings.h"

namespace kalvo {
namespace {

// Slots of the click buffer; the first entity is pick 0.
constexpr int kFirstClick = 0;
constexpr int kFirstFoot = 2;
constexpr int kDirection = 5;  // null until the cursor has moved along the first entity

// Runs at step 0, when no run is begun. On failure nothing is stored and the step stays 0, so the
// next click starts again.
void TakeFirstPoint(Editor& editor) {
  const Point2D click = editor.input.cursor;
  const Contour* contour = NearestSurfaceContour(editor.drawing, click);
  const auto foot = contour ? NearestContourEntity(editor.drawing, *contour, click) : std::nullopt;
  if (!foot) return editor.host.ShowError(analysis_text::kNoSurface);
  editor.input.click[kFirstClick] = click;
  editor.input.click[kFirstFoot] = foot->point;
  // A direction left over from the last run would keep ChooseDirection from setting a new one.
  editor.input.click[kDirection] = {};
  editor.context.picks[0] = {foot->entity};
  editor.context.step = 1;
}

// A first point on a corner lies on two entities: the run starts on the one that the cursor follows.
void TakeEntityUnderCursor(Editor& editor) {
  // The contour comes from the first click, not from the cursor, so that passing near another
  // contour cannot move the run there.
  const Contour* contour = NearestSurfaceContour(editor.drawing, editor.input.click[kFirstClick]);
  const auto under =
      contour ? NearestContourEntity(editor.drawing, *contour, editor.input.cursor) : std::nullopt;
  if (!under) return;
  for (const int end : {0, 1}) {
    // Only an entity that ends in the foot may take over. With the foot in the corner (0, 0) of a
    // plate and the cursor moving up the left edge, the left edge replaces the bottom one; with
    // the foot inside an edge neither end matches and the pick stays.
    if (editor.drawing.NodePoint({under->entity, end}) == editor.input.click[kFirstFoot]) {
      editor.context.picks[0] = {under->entity};
    }
  }
}

void ChooseDirection(Editor& editor) {
  // The first movement that counts settles the direction; later ones return here until a new first
  // point clears it.
  if (editor.context.step == 0 || !IsNull(editor.input.click[kDirection])) return;
  TakeEntityUnderCursor(editor);
  const Entity* entity = editor.drawing.Find(editor.context.picks[0].entity);
  if (!entity) return;
  const Point2D foot = editor.input.click[kFirstFoot];
  // Measured from the click, which may lie beyond the entity's end and so away from its foot.
  const auto along = [&](Point2D point) { return NearestPointOnEntity(*entity, point).value_or(foot); };
  // Both positions are projected on the entity, so only movement along it counts. Moving at right
  // angles away from a straight edge gives no difference, and the direction stays null until a
  // later move.
  const Point2D moved = along(editor.input.cursor) - along(editor.input.click[kFirstClick]);
  const Point2D normal = EntityNormalAtPoint(*entity, foot);
  // The sign tells which of the two tangents at the foot the cursor follows; the size matters only
  // for the rounding check. The direction is taken from the tangent and not from the movement,
  // which on an arc is a chord.
  const double side = Cross2(normal, moved);
  constexpr double kRounding = 1e-9;
  if (std::abs(side) > kRounding)
    editor.input.click[kDirection] = UnitNormal(normal) * std::copysign(1.0, side);
}

void PreviewDirection(Editor& editor, Canvas& canvas) {
  const Point2D direction = editor.input.click[kDirection];
  if (IsNull(direction)) return;
  XorDrawLoadArrow(canvas, editor.view, editor.colors.dynamic, editor.input.click[kFirstFoot], direction);
}

// Ends the construction with the run that create(contour, picks) makes up to the second click.
void AddRun(Editor& editor, Point2D click, auto& runs, auto create) {
  // The run stays on the contour of the first click, even if the second click is nearer to
  // another.
  const Contour* contour = NearestSurfaceContour(editor.drawing, editor.input.click[kFirstClick]);
  if (const auto to = contour ? NearestContourEntity(editor.drawing, *contour, click) : std::nullopt) {
    const ContourPoint from = {editor.context.picks[0].entity, editor.input.click[kFirstFoot]};
    auto run = create(*contour, ContourPicks{from, editor.input.click[kDirection], *to});
    // An empty run is dropped, and the construction ends in that case too.
    if (!run.empty()) runs.push_back(std::move(run));
  }
  EndConstruction(editor);
}

void AddFixingRun(Editor& editor, Loading& loading) {
  AddRun(editor, editor.input.cursor, loading.boundary_fixings,
         [&](const Contour& contour, const ContourPicks& picks) {
           return CreateBoundaryFixingRun(editor.drawing, contour, picks, FixingKind::kBoth);
         });
}

// After Cancel the first point stays, and the next click tries again.
void AddLoadRun(Editor& editor, Analysis& analysis) {
  // Read before the dialog opens, since the cursor may be elsewhere once it closes.
  const Point2D click = editor.input.cursor;
  const std::optional<double> value = AskDistributedLoad(editor.host, analysis.task);
  if (!value) return;
  AddRun(editor, click, analysis.loading.boundary_loads,
         [&](const Contour& contour, const ContourPicks& picks) {
           return CreateBoundaryLoadRun(editor.drawing, contour, picks, *value);
         });
}

void DeleteFixingRun(Editor& editor, BoundaryFixingList& runs, std::string_view caption) {
  const auto nearest = FindNearestBoundaryFixing(editor.drawing, runs, editor.input.cursor);
  if (nearest && ShowMessage(editor.host.EditorFrame(), analysis_text::kDeleteFixing, caption,
                             MessageIcon::kQuestion, MessageButtons::kOkCancel)) {
    runs.erase(runs.begin() + nearest->run);
  }
}

Tool RunTool(ToolState state, ToolHandler add, ToolHandler edit_nearest) {
  const auto by_step = [](ToolHandler idle, ToolHandler started) {
    // The handlers are copied into the closure, as these parameters end with the call. At step 0 a
    // left click starts a run and a right click edits or deletes the nearest one; after that they
    // finish the run and abandon it.
    return [=](Editor& editor) { (editor.context.step == 0 ? idle : started)(editor); };
  };
  return {.state = state,
          .move = ChooseDirection,
          .release = by_step(TakeFirstPoint, add),
          .right_release = by_step(edit_nearest, EndConstruction),
          .preview = PreviewDirection};
}

Tool PointFixingTool(PointFixingList& fixings) {
  return {.state = ToolState::kPointFixing,
          .release =
              [&](Editor& editor) {
                fixings.push_back({FixingKind::kBoth, editor.input.cursor});
              },
          .right_release =
              [&](Editor& editor) {
                // Erased at once, without the question that precedes the deletion of a boundary
                // run.
                const std::optional<int> nearest = FindNearestPointFixing(fixings, editor.input.cursor);
                if (nearest) fixings.erase(fixings.begin() + *nearest);
              }};
}

}  // namespace

std::vector<Tool> FixingAndLoadTools(Analysis& analysis, const std::string& warning_caption) {
  // The load and temperature tools share these handlers and differ only in their state;
  // analysis.task decides which dialog opens.
  const auto add_load = [&](Editor& editor) { AddLoadRun(editor, analysis); };
  const auto edit_load = [&](Editor& editor) { EditDistributedLoad(editor, analysis); };
  const auto add_fixing = [&](Editor& editor) { AddFixingRun(editor, analysis.loading); };
  // The caption is copied because the tool outlives the call that passed it in. The analysis stays
  // a reference, so that the tools change the caller's loading.
  const auto delete_fixing = [&analysis, warning_caption](Editor& editor) {
    DeleteFixingRun(editor, analysis.loading.boundary_fixings, warning_caption);
  };
  return {PointFixingTool(analysis.loading.point_fixings),
          RunTool(ToolState::kBoundaryFixing, add_fixing, delete_fixing),
          RunTool(ToolState::kDistributedLoad, add_load, edit_load),
          RunTool(ToolState::kBoundaryTemperature, add_load, edit_load)};
}

void PaintLoading(Canvas& canvas, const Editor& editor, const Analysis& analysis) {
  const Loading& loading = analysis.loading;
  const ViewTransform& view = editor.view;
  DrawPointFixings(canvas, view, loading.point_fixings, editor.colors.fixing,
                   editor.symbols.point_fixing_size);
  // The kind of each force, not the list it comes from, decides its symbol. What is painted later
  // covers what came before.
  DrawForceList(canvas, view, editor.colors, loading.normal_forces);
  DrawForceList(canvas, view, editor.colors, loading.tangential_forces);
  DrawBoundaryFixings(canvas, view, editor.drawing, loading.boundary_fixings, editor.colors.fixing,
                      editor.symbols.fixing_tick_length);
  DrawBoundaryLoads(canvas, view, editor.drawing, loading.boundary_loads, analysis.task, editor.colors.force,
                    editor.symbols.load_arrow_length);
}

}  // namespace kalvo
