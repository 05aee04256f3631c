// What the edit tool makes of an entity at the cursor's position: a constructed entity keeps its
// construction and changes its free parameter, a free one follows the chosen handle.
#include "core/editor/tools/edit_rules.h"

#include "core/editor/tools/construction_steps.h"
#include "core/geometry/entity/arc_by_centre.h"
#include "core/geometry/entity/builders.h"
#include "core/geometry/plane/circle_constructions.h"
#include "resources/common/editor_strings.h"

namespace kalvo {
namespace {

using namespace edit_step;
using namespace editor_string;

// The shape is stored even when both ends coincide, so the draft shows the failed state along with
// its error. The caller chooses the message.
void SetLine(Draft& draft, const Line2D& line, int error = kUndefinedLine) {
  draft.entity.shape = line;
  if (line.p1 == line.p2) draft.error = error;
}

// Without a circle the entity stays as it is.
void SetCircle(Draft& draft, const std::optional<Circle2D>& circle) {
  // A missing circle is no error here, unlike a missing arc in SetArc.
  if (!circle) return;
  draft.entity.shape = *circle;
  // Written as a negation so that a radius that is not a number is refused too, along with zero.
  if (!(circle->radius > 0)) draft.error = kZeroRadius;
}

// Without an arc the draft keeps its old shape and reports the error.
void SetArc(Draft& draft, const std::optional<ArcShape>& arc) {
  if (arc) {
    draft.entity.shape = *arc;
  } else {
    draft.error = kZeroSweep;
  }
}

// Free entities.

void MoveLine(Draft& draft, Line2D line, const Editor& editor) {
  const Point2D cursor = editor.input.cursor;
  // An infinite line has no end to drag, so it moves as a whole and keeps its direction. For
  // (0,0)-(4,2) and the cursor (10,10) it becomes (6,8)-(10,10).
  if (!draft.entity.finite()) return SetLine(draft, {cursor + (line.p1 - line.p2), cursor}, kZeroLength);
  (editor.context.step == kMoveStart ? line.p1 : line.p2) = cursor;
  SetLine(draft, line, kZeroLength);
}

// Dragging the centre keeps the radius; any other step keeps the centre and takes the radius from
// the cursor. With the centre at (0,0), the cursor (3,4) gives radius 5.
void MoveCircle(Draft& draft, Circle2D circle, const Editor& editor) {
  const Point2D cursor = editor.input.cursor;
  SetCircle(draft, editor.context.step == kMoveCentre ? Circle2D{cursor, circle.radius}
                                                      : CircleAround(circle.centre, cursor));
}

void MoveArc(Draft& draft, ArcShape arc, const Editor& editor) {
  const ToolContext& context = editor.context;
  // Both ends stay, and the cursor shapes the arc between them. The arc direction and the reversed
  // mark play no part here.
  if (context.step == kMoveCentre) return SetArc(draft, ArcByEnds({arc.start, arc.end}, editor.input.cursor));
  const Point2D kept = KeptArcEnd(arc, context.step);
  SetArc(draft, ArcByCentre(arc.arc.centre, kept, editor.input.cursor, context.arc_direction));
  // Must follow SetArc, whose zero-sweep error it replaces: with the kept end on the centre, the
  // radius is what is wrong.
  if (kept == arc.arc.centre) draft.error = kZeroRadius;
  // True for a positive direction when the end is dragged, and for a direction that is not
  // positive when the start is dragged; false in the other two cases.
  draft.reversed = (context.arc_direction > 0) != (context.step == kMoveStart);
}

// Lines, circles and arcs are handed on by value, because the setters overwrite the very shape
// that these pointers point into. The remaining shapes are changed in place and set no error.
void MoveHandle(Draft& draft, const Editor& editor) {
  Entity& entity = draft.entity;
  // Used for polylines and splines only, where `at` throws on an index outside the vertices.
  const int vertex = editor.context.edit_entity.end;
  if (const auto* line = entity.As<Line2D>()) return MoveLine(draft, *line, editor);
  if (const auto* circle = entity.As<Circle2D>()) return MoveCircle(draft, *circle, editor);
  if (const auto* arc = entity.As<ArcShape>()) return MoveArc(draft, *arc, editor);
  if (auto* point = entity.As<Point2D>()) *point = editor.input.cursor;
  if (auto* polyline = entity.As<PolylineShape>()) polyline->vertices.at(vertex) = editor.input.cursor;
  if (auto* spline = entity.As<SplineShape>()) {
    spline->vertices.at(vertex) = editor.input.cursor;
    // Has to come after the vertex is changed, so that the spline is updated from its new
    // position.
    UpdateSplineEntity(*spline);
  }
}

// Constructed entities. The parents are the picks, and click i is the position of pick i.

void MoveConstructedLine(Draft& draft, const Editor& editor) {
  using enum ToolState;
  const auto& [click, cursor] = editor.input;
  switch (editor.context.edit_kind) {
    case kAuxVertical:
      // The span only gives the line a second point and with it a direction; the line passes
      // through the cursor.
      return SetLine(draft, {cursor, cursor + Point2D{0, kAuxLineSpan}});
    case kAuxHorizontal:
      return SetLine(draft, {cursor, cursor + Point2D{kAuxLineSpan, 0}});
    case kAuxLine:
      return SetLine(draft, {click[0], cursor});
    case kSegmentFromNode:
      // Same ends as kAuxLine, but a segment whose ends coincide is reported as having zero
      // length, not as an undefined line.
      return SetLine(draft, {click[0], cursor}, kZeroLength);
    case kAuxPerpendicular:
      return SetLine(draft, PerpendicularAtCursor(editor));
    case kAuxCirclePerpendicular:
      return SetLine(draft, RadiusAtCursor(editor));
    case kAuxParallel:
      return SetLine(draft, ParallelAtCursor(editor));
    case kAuxTangentLine: {
      const auto tangent = TangentFromPoint(HeldCircle(editor, 0), cursor);
      // From inside the circle there is no tangent. Both ends then become the cursor, which makes
      // SetLine report an undefined line.
      return SetLine(draft, {tangent ? tangent->p2 : cursor, cursor});
    }
    default:
      return;
  }
}

// Goes by the construction code and not by the edit kind, since one code covers both the finite
// and the auxiliary circle. A code without a case gives no circle, and SetCircle then leaves the
// entity as it is.
std::optional<Circle2D> ConstructedCircle(ConstructionCode code, const Editor& editor) {
  using enum ConstructionCode;
  const auto& [click, cursor] = editor.input;
  switch (code) {
    case kCircleAroundPoint:
      return CircleAround(click[0], cursor);
    case kCircleFromDiameterEnd:
      return CircleOnDiameter(click[0], cursor);
    case kCircleThroughTwoPoints:
      return CircleThrough3Points(click[0], click[1], cursor);
    case kCircleTangentToLine:
      return CircleOnDiameterToLine(HeldLine(editor, 0), cursor);
    case kCircleTangentToTwoLines:
      return CircleTangentToTwoLines(HeldLine(editor, 0), HeldLine(editor, 1), cursor);
    case kCircleTangentToCircle:
      return CircleOnDiameterToCircle(HeldCircle(editor, 0), cursor);
    default:
      return std::nullopt;
  }
}

// With the cursor exactly on the centre no point of the circle is nearest, so the point stays
// where it was.
void MoveConstructedPoint(Point2D& point, const Editor& editor) {
  if (editor.context.edit_kind == ToolState::kPointOnLine) {
    point = CursorOnLine(editor);
  } else if (editor.input.cursor != HeldCircle(editor, 0).centre) {
    point = CursorOnCircle(editor);
  }
}

// The tool state under which an entity with this code is edited, for its finite and its auxiliary
// form.
struct EditKind {
  ConstructionCode code;
  ToolState finite;
  // Rows that name one state use it for both forms. The default reads `finite`, which must
  // therefore be declared before it.
  ToolState auxiliary = finite;
};

using Code = ConstructionCode;

// A row with kNone makes the entity follow its handles like a free one, whatever its parents. That
// differs from a code with parents and no row, which gets kEdit and is left unchanged. The first
// matching row counts, so give a code one row only.
constexpr EditKind kEditKinds[] = {
    {Code::kParallelToLine, ToolState::kAuxParallel},
    {Code::kPerpendicularToLine, ToolState::kAuxPerpendicular},
    {Code::kHorizontalLine, ToolState::kAuxHorizontal},
    {Code::kVerticalLine, ToolState::kAuxVertical},
    {Code::kLineTangentToCircle, ToolState::kAuxTangentLine},
    {Code::kLineThroughNode, ToolState::kAuxLine},
    {Code::kLineThroughCentre, ToolState::kAuxCirclePerpendicular},
    {Code::kSegmentFromNode, ToolState::kSegmentFromNode},
    {Code::kCircleTangentToLine, ToolState::kCircleToLine, ToolState::kAuxCircleToLine},
    {Code::kCircleTangentToTwoLines, ToolState::kCircleToTwoLines, ToolState::kAuxCircleToTwoLines},
    {Code::kCircleTangentToCircle, ToolState::kCircleToCircle, ToolState::kAuxCircleToCircle},
    {Code::kCircleAroundPoint, ToolState::kCircle, ToolState::kAuxCircle},
    {Code::kCircleFromDiameterEnd, ToolState::kDiameterCircle, ToolState::kAuxDiameterCircle},
    {Code::kCircleThroughTwoPoints, ToolState::kThreePointCircle, ToolState::kAuxThreePointCircle},
    {Code::kPointOnLine, ToolState::kPointOnLine},
    {Code::kPointOnCircle, ToolState::kPointOnCircle},
    {Code::kCircleOnDiameter, ToolState::kNone},
    {Code::kArcWithOneNode, ToolState::kNone},
    {Code::kArcBetweenNodes, ToolState::kNone},
};

}  // namespace

// A line without parents still goes through the table if its code has a row; other entities
// without parents are treated as free. The test for the end of the table comes before the row is
// read.
ToolState EditKindOfCode(const Entity& entity) {
  const auto* kind = std::ranges::find(kEditKinds, entity.code, &EditKind::code);
  const bool has_parents = LinkLayoutOf(entity.code).roles > 0;
  // Nothing vouches for the type of an entity without parents.
  if (kind == std::end(kEditKinds) || (!has_parents && !entity.As<Line2D>())) {
    return has_parents ? ToolState::kEdit : ToolState::kNone;
  }
  return entity.finite() ? kind->finite : kind->auxiliary;
}

// Works on a clone, so the entity in the drawing is not touched and a draft with an error can be
// dropped. The kinds kEdit and kNone are settled first; after them the shape chooses the rule, and
// whatever is neither a point nor a line is rebuilt as a circle.
Draft RebuildEditedEntity(const Editor& editor) {
  Draft draft{CloneEntity(editor.drawing[editor.context.edit_entity.entity])};
  if (editor.context.edit_kind == ToolState::kEdit) return draft;
  if (editor.context.edit_kind == ToolState::kNone) {
    MoveHandle(draft, editor);
  } else if (auto* point = draft.entity.As<Point2D>()) {
    MoveConstructedPoint(*point, editor);
  } else if (draft.entity.As<Line2D>()) {
    MoveConstructedLine(draft, editor);
  } else {
    SetCircle(draft, ConstructedCircle(draft.entity.code, editor));
  }
  return draft;
}

// Any step other than kMoveStart keeps the start, so a caller must deal with kMoveCentre before,
// as MoveArc does.
Point2D KeptArcEnd(const ArcShape& arc, int step) { return step == kMoveStart ? arc.end : arc.start; }

}  // namespace kalvo
