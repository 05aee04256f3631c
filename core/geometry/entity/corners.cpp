// Rounding and cutting the corner between two segments.
#include "core/geometry/entity/corners.h"

#include <algorithm>

#include "core/geometry/entity/edit_transaction.h"
#include "core/geometry/entity/links.h"
#include "core/geometry/plane/corners.h"

namespace kalvo {
namespace {

// One end of a segment goes to a new place. It is named by its point, since cutting a link may turn the
// segment round.
struct Trim {
  EntityHandle segment;
  Point2D from;
  Point2D to;
};

int TrimmedEnd(const Drawing& drawing, const Trim& trim) {
  return drawing.ShapeOf<Line2D>(trim.segment)->p1 == trim.from ? 0 : 1;
}

// An end that leaves its node must not stay linked, or the next edit would pull it back there.
void ReleaseTrimmedEnd(Drawing& drawing, const Trim& trim) {
  const Entity& segment = drawing[trim.segment];
  if (trim.from == trim.to || !LinkLayoutOf(segment.code).nodes) return;
  DetachFromParent(drawing, trim.segment, segment.links[TrimmedEnd(drawing, trim)].entity);
}

bool ApplyTrim(Drawing& drawing, EntityHandle segment, int end, Point2D to) {
  Entity trimmed = CloneEntity(drawing[segment]);
  Line2D& line = std::get<Line2D>(trimmed.shape);
  (end == 0 ? line.p1 : line.p2) = to;
  return line.p1 != line.p2 && ApplyEntityEdit(drawing, segment, trimmed) == EditResult::kApplied;
}

// Trims both segments and adds the piece that joins them, or changes nothing.
EntityHandle ReplaceCorner(Drawing& drawing, const Trim& a, const Trim& b, Entity joint) {
  if (!HasFiniteShape(joint) || !IsFinite(a.to) || !IsFinite(b.to)) return {};
  const Drawing untouched = drawing;
  DetachFromParent(drawing, a.segment, b.segment);
  DetachFromParent(drawing, b.segment, a.segment);
  ReleaseTrimmedEnd(drawing, a);
  ReleaseTrimmedEnd(drawing, b);
  const int end_a = TrimmedEnd(drawing, a);
  const int end_b = TrimmedEnd(drawing, b);
  if (ApplyTrim(drawing, a.segment, end_a, a.to) && ApplyTrim(drawing, b.segment, end_b, b.to)) {
    return drawing.Add(std::move(joint));
  }
  drawing = untouched;
  return {};
}

// The end that gives way to the fillet: the one on the crossing's side of the touching point, or, for a
// segment that does not reach that point, the one nearer to the crossing.
Point2D EndTowards(const Line2D& segment, Point2D touch, Point2D crossing) {
  const auto [p1, p2] = segment;
  if (Dot2(p1 - touch, p2 - touch) < 0) return Dot2(p1 - touch, touch - crossing) < 0 ? p1 : p2;
  return DistanceSquared(p1, crossing) <= DistanceSquared(p2, crossing) ? p1 : p2;
}

// Why two entities make no corner at all, whatever its size: nothing when they are two segments at an angle.
std::optional<CornerFailure> WhyNoCorner(const Line2D* first, const Line2D* second, EntityHandle a,
                                         EntityHandle b) {
  if (!first || !second || a == b) return CornerFailure::kNotSegments;
  if (Cross2(first->p2 - first->p1, second->p2 - second->p1) == 0) return CornerFailure::kParallel;
  return std::nullopt;
}

}  // namespace

EntityHandle FilletSegments(Drawing& drawing, EntityHandle a, EntityHandle b, double radius, Point2D corner) {
  const auto* first = drawing.ShapeOf<Line2D>(a);
  const auto* second = drawing.ShapeOf<Line2D>(b);
  if (!first || !second || !(radius > 0)) return {};
  const auto fillet = FilletArc(*first, *second, radius, corner);
  if (!fillet || fillet->arc.start_angle == fillet->arc.end_angle) return {};

  ArcShape arc{fillet->arc, fillet->on_first, fillet->on_second};
  if (!fillet->starts_on_first) std::swap(arc.start, arc.end);
  return ReplaceCorner(drawing, {a, EndTowards(*first, fillet->on_first, fillet->crossing), fillet->on_first},
                       {b, EndTowards(*second, fillet->on_second, fillet->crossing), fillet->on_second},
                       NewArcEntity(arc));
}

EntityHandle ChamferSegments(Drawing& drawing, EntityHandle a, EntityHandle b, double angle, double length) {
  const auto* first = drawing.ShapeOf<Line2D>(a);
  const auto* second = drawing.ShapeOf<Line2D>(b);
  if (!first || !second || !(length > 0) || angle == 0) return {};
  const auto cut = ChamferCutPoints(*first, *second, angle, length);
  if (!cut || cut->on_first == cut->on_second) return {};
  return ReplaceCorner(drawing, {a, cut->vertex, cut->on_first}, {b, cut->vertex, cut->on_second},
                       NewSegmentEntity({cut->on_first, cut->on_second}));
}

CornerFailure WhyNoFillet(const Drawing& drawing, EntityHandle a, EntityHandle b, double radius,
                          Point2D corner) {
  const auto* first = drawing.ShapeOf<Line2D>(a);
  const auto* second = drawing.ShapeOf<Line2D>(b);
  if (const auto failure = WhyNoCorner(first, second, a, b)) return *failure;
  const auto fillet = radius > 0 ? FilletArc(*first, *second, radius, corner) : std::nullopt;
  if (!fillet || fillet->arc.start_angle == fillet->arc.end_angle) return CornerFailure::kTooLarge;
  return CornerFailure::kDependants;
}

CornerFailure WhyNoChamfer(const Drawing& drawing, EntityHandle a, EntityHandle b, double angle,
                           double length) {
  const auto* first = drawing.ShapeOf<Line2D>(a);
  const auto* second = drawing.ShapeOf<Line2D>(b);
  if (const auto failure = WhyNoCorner(first, second, a, b)) return *failure;
  const Point2D ends[] = {first->p1, first->p2};
  if (std::ranges::none_of(ends, [&](Point2D end) { return end == second->p1 || end == second->p2; })) {
    return CornerFailure::kNoCommonEnd;
  }
  const auto cut = length > 0 && angle != 0 ? ChamferCutPoints(*first, *second, angle, length) : std::nullopt;
  if (!cut || cut->on_first == cut->on_second) return CornerFailure::kTooLarge;
  return CornerFailure::kDependants;
}

}  // namespace kalvo
