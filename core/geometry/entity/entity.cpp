// Making entities, and reading and flagging them whatever their type.
#include "core/geometry/entity/entity.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/geometry/plane/spline.h"

namespace kalvo {
namespace {

// The flag bytes of the parts of a polyline or spline; the entity's own byte for the other types.
std::span<EntityFlags> PartFlags(Entity& entity) {
  // The span views the bytes inside the entity, so writing through it changes the entity, and it
  // must not outlive the vector.
  if (auto* polyline = entity.As<PolylineShape>()) return polyline->flags;
  if (auto* spline = entity.As<SplineShape>()) return spline->flags;
  return {&entity.flags, 1};
}

// Several bits may be passed at once; the result then tells whether at least one of them was set.
bool SetBit(EntityFlags& flags, EntityFlags bit, bool on) {
  const bool was_on = (flags & bit) != 0;
  flags = on ? flags | bit : flags & ~bit;
  return was_on;
}

bool SetPartBit(Entity& entity, int part, EntityFlags bit, bool on) {
  const std::span<EntityFlags> flags = PartFlags(entity);
  // Types without vertices have a single flag byte, so whatever part was asked for becomes part 0.
  if (!GetEntityVertices(entity)) part = 0;
  return part >= 0 && part < std::ssize(flags) && SetBit(flags[part], bit, on);
}

bool IsSelected(EntityFlags flags) { return (flags & kSelected) != 0; }

bool IsPolylineFullySelected(const PolylineShape& polyline) {
  const auto& flags = polyline.flags;
  // The last byte has no piece and is left out. Without the size test a polyline of one vertex
  // would pass, as all_of is true for an empty range.
  return flags.size() > 1 && std::all_of(flags.begin(), flags.end() - 1, IsSelected);
}

bool IsSplineFullySelected(const SplineShape& spline) {
  const auto& flags = spline.flags;
  // Index of the last vertex's byte, the trailing piece byte being skipped: 4 vertices have 8
  // bytes, and this gives 6. No vertices give -2, which is not selected, and one vertex gives 0
  // and is judged by its own byte.
  const int last_vertex = static_cast<int>(flags.size()) - 2;
  if (last_vertex <= 0) return last_vertex == 0 && IsSelected(flags[0]);
  // An end counts as selected when either its vertex or the piece next to it is.
  if (!IsSelected(flags[0] | flags[1]) || !IsSelected(flags[last_vertex] | flags[last_vertex - 1]))
    return false;
  // Slides a window of three bytes between the ends. With 4 vertices and bytes 0, 3 and 6
  // selected, each window from 1..3 to 4..6 holds byte 3 or 6, so the spline passes; without byte
  // 3 the window 1..3 fails.
  for (int i = 1; i + 2 <= last_vertex; ++i) {
    if (!IsSelected(flags[i] | flags[i + 1] | flags[i + 2])) return false;
  }
  return true;
}

}  // namespace

Entity NewPolylineEntity(std::vector<Point2D> vertices) {
  // Made before the vertices are moved away, while their size can still be read.
  std::vector<EntityFlags> flags(vertices.size(), kFinite);
  return {PolylineShape{std::move(vertices), std::move(flags)}};
}

Entity NewSplineEntity(std::vector<Point2D> vertices) {
  const size_t count = vertices.size();
  // The moments get their full length here, one a vertex, and hold zeros until the update below
  // fills them.
  SplineShape spline{std::move(vertices), std::vector<Point2D>(count),
                     std::vector<EntityFlags>(2 * count, kFinite)};
  UpdateSplineEntity(spline);
  return {std::move(spline)};
}

ArcShape ArcShapeBetween(const Circle2D& circle, Point2D start, Point2D end) {
  // Only the angles are derived from the circle; the end points are kept exactly as given, so that
  // they still compare equal to the ends of neighbouring entities.
  return {ArcOfCircle(circle, start, end), start, end};
}

namespace {

bool IsFinite(const Line2D& line) { return IsFinite(line.p1) && IsFinite(line.p2); }
bool IsFinite(const Circle2D& circle) { return IsFinite(circle.centre) && std::isfinite(circle.radius); }
bool IsFinite(const ArcShape& arc) {
  return IsFinite(arc.arc.Circle()) && std::isfinite(arc.arc.start_angle) &&
         std::isfinite(arc.arc.end_angle) && IsFinite(arc.start) && IsFinite(arc.end);
}
bool AreFinite(const std::vector<Point2D>& points) {
  // The lambda is needed because IsFinite is overloaded and cannot be passed by name. An empty
  // list counts as finite.
  return std::ranges::all_of(points, [](Point2D p) { return IsFinite(p); });
}
bool IsFinite(const PolylineShape& polyline) { return AreFinite(polyline.vertices); }
// The moments are tested as well, since they are computed and finite vertices alone do not prove
// them finite.
bool IsFinite(const SplineShape& spline) { return AreFinite(spline.vertices) && AreFinite(spline.moments); }

}  // namespace

bool HasFiniteShape(const Entity& entity) {
  // The visitor must compile for each alternative of the variant, so a new shape type needs its
  // own IsFinite overload.
  return std::visit([](const auto& shape) { return IsFinite(shape); }, entity.shape);
}

Entity CloneEntity(const Entity& entity) {
  // Links, code and the tool marks are copied along; only the selection is dropped.
  Entity clone = entity;
  SetEntitySelected(clone, false);
  return clone;
}

std::optional<Point2D> GetEntityEndPoint(const Entity& entity, int end) {
  if (const auto* point = entity.As<Point2D>()) return *point;
  if (const auto* line = entity.As<Line2D>()) return end == 0 ? line->p1 : line->p2;
  if (const auto* arc = entity.As<ArcShape>()) return end == 0 ? arc->start : arc->end;
  const auto* vertices = GetEntityVertices(entity);
  // Unlike the ends of a line or arc, a vertex index is checked on both sides, so a stale link to
  // a vertex yields nothing.
  if (vertices && end >= 0 && end < std::ssize(*vertices)) return (*vertices)[end];
  return std::nullopt;
}

std::optional<Circle2D> GetEntityCircle(const Entity& entity) {
  if (const auto* circle = entity.As<Circle2D>()) return *circle;
  if (const auto* arc = entity.As<ArcShape>()) return arc->arc.Circle();
  return std::nullopt;
}

const std::vector<Point2D>* GetEntityVertices(const Entity& entity) {
  if (const auto* polyline = entity.As<PolylineShape>()) return &polyline->vertices;
  if (const auto* spline = entity.As<SplineShape>()) return &spline->vertices;
  return nullptr;
}

// Expects one moment for each vertex, so code that adds or removes vertices must resize the
// moments and flags too.
void UpdateSplineEntity(SplineShape& spline) { ComputeSplineMoments(spline.vertices, spline.moments); }

bool IsEntitySelected(const Entity& entity) {
  if (const auto* polyline = entity.As<PolylineShape>()) return IsPolylineFullySelected(*polyline);
  if (const auto* spline = entity.As<SplineShape>()) return IsSplineFullySelected(*spline);
  return IsSelected(entity.flags);
}

bool SetEntitySelected(Entity& entity, bool on) {
  std::span<EntityFlags> parts = PartFlags(entity);
  // The last byte of a polyline or spline belongs to no piece.
  if (GetEntityVertices(entity) && !parts.empty()) parts = parts.first(parts.size() - 1);
  bool was_on = false;
  // Reports true when at least one part was selected before, which is weaker than the entity
  // counting as selected as a whole. The |= does not short-circuit, so each part is set.
  for (EntityFlags& flags : parts) was_on |= SetBit(flags, kSelected, on);
  return was_on;
}

bool SetEntityMark(Entity& entity, int part, bool on) { return SetPartBit(entity, part, kMarked, on); }

bool SetEntityEditMark(Entity& entity, int part, bool on) {
  // A polyline takes no edit mark: the call changes nothing and returns false.
  return !entity.As<PolylineShape>() && SetPartBit(entity, part, kEditMark, on);
}

void ClearEntityMarks(Entity& entity) {
  // Covers the last byte too, which selecting leaves alone, because a mark can be set on any byte
  // by its index.
  for (EntityFlags& flags : PartFlags(entity)) SetBit(flags, kMarked | kEditMark, false);
}

}  // namespace kalvo
