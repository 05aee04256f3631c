// Distances from a point to entities, and the searches for the nearest one.
#include "core/geometry/entity/picking.h"

#include <limits>

#include "core/geometry/plane/distances.h"

namespace kalvo {
namespace {

using Measure = std::optional<PartDistance>;

// The nearest of `count` parts, the first of equals; infinitely far when there is none.
template <class SquaredDistanceOf>
PartDistance NearestPart(std::ptrdiff_t count, SquaredDistanceOf squared_distance_of) {
  PartDistance best{std::numeric_limits<double>::infinity()};
  for (int part = 0; part < count; ++part) {
    // The strict comparison keeps the first of equals and also passes over a distance that is not
    // a number.
    if (const double squared = squared_distance_of(part); squared < best.squared) best = {squared, part};
  }
  return best;
}

PartDistance NearestVertex(const std::vector<Point2D>& vertices, Point2D point) {
  return NearestPart(std::ssize(vertices), [&](int i) { return DistanceSquared(vertices[i], point); });
}

PartDistance NearestPiece(const std::vector<Point2D>& vertices, Point2D point) {
  // Piece i runs from vertex i to i + 1, so three vertices give pieces 0 and 1. The signed size
  // matters: an empty list gives a count of -1 and the loop does not run, where an unsigned size
  // would wrap round.
  return NearestPart(std::ssize(vertices) - 1, [&](int i) {
    return SegmentDistanceSquared({vertices[i], vertices[i + 1]}, point);
  });
}

PartDistance NearerEnd(Point2D first, Point2D second, Point2D point) {
  const double to_first = DistanceSquared(first, point);
  const double to_second = DistanceSquared(second, point);
  // A tie goes to the second end. Pick::node turns the part into the end index of a link, so this
  // numbering decides which end a new link names.
  return to_first < to_second ? PartDistance{to_first, 0} : PartDistance{to_second, 1};
}

// `measure` gives nothing for an entity that is no candidate.
template <class MeasureOf>
Pick Search(const Drawing& drawing, const HandleList& list, EntityHandle except, MeasureOf measure) {
  Pick best;
  for (const EntityHandle handle : list) {
    if (handle == except) continue;
    const Measure distance = measure(drawing[handle]);
    // The first candidate is taken whatever its distance, even an infinite one such as that of a
    // polyline with a single vertex. After that a candidate has to be strictly nearer.
    if (distance && (!best || distance->squared < best.distance_squared)) {
      best = {handle, distance->part, distance->squared};
    }
  }
  return best;
}

template <class Predicate>
Pick SearchWhere(const Drawing& drawing, const HandleList& list, Point2D point, EntityHandle except,
                 Predicate is_candidate) {
  // The predicate runs first, so an entity it turns down is not measured at all.
  return Search(drawing, list, except, [&](const Entity& entity) {
    return is_candidate(entity) ? Measure(DistanceToEntity(entity, point)) : std::nullopt;
  });
}

template <class SearchOf>
Pick SearchBothLists(const Drawing& drawing, SearchOf search) {
  const Pick main = search(drawing.MainEntityList());
  const Pick aux = search(drawing.AuxEntityList());
  // An empty pick carries the distance -1, which no squared distance can beat, so an empty main
  // pick needs its own test. With 4 in both lists the main pick stays.
  return aux && (!main || aux.distance_squared < main.distance_squared) ? aux : main;
}

}  // namespace

PartDistance DistanceToEntity(const Entity& entity, Point2D point) {
  if (const auto* line = entity.As<Line2D>()) {
    // A segment is measured up to its ends, an infinite line along its whole length.
    return {entity.finite() ? SegmentDistanceSquared(*line, point) : LineDistanceSquared(*line, point)};
  }
  if (const auto* circle = entity.As<Circle2D>()) return {CircleDistanceSquared(*circle, point)};
  if (const auto* arc = entity.As<ArcShape>()) return {ArcDistanceSquared(arc->arc, point)};
  if (const auto* polyline = entity.As<PolylineShape>()) return NearestPiece(polyline->vertices, point);
  if (const auto* spline = entity.As<SplineShape>()) return NearestVertex(spline->vertices, point);
  // What is left must be a point; std::get throws for any other shape.
  return {DistanceSquared(std::get<Point2D>(entity.shape), point)};
}

// An empty result makes Search skip the entity, which is how circles and infinite lines drop out
// of the node search.
std::optional<PartDistance> EntityNodeDistanceSquared(const Entity& entity, Point2D point) {
  if (const auto* own = entity.As<Point2D>()) return PartDistance{DistanceSquared(*own, point)};
  if (const auto* line = entity.As<Line2D>(); line && entity.finite())
    return NearerEnd(line->p1, line->p2, point);
  if (const auto* arc = entity.As<ArcShape>()) return NearerEnd(arc->start, arc->end, point);
  if (const auto* vertices = GetEntityVertices(entity)) return NearestVertex(*vertices, point);
  return std::nullopt;
}

Pick FindNearestEntity(const Drawing& drawing, const HandleList& list, Point2D point) {
  return SearchWhere(drawing, list, point, {}, [](const Entity&) { return true; });
}

Pick FindNearestLinearEntity(const Drawing& drawing, const HandleList& list, Point2D point) {
  // Takes segments and infinite lines alike, since finite() is not asked.
  return SearchWhere(drawing, list, point, {},
                     [](const Entity& entity) { return entity.As<Line2D>() || entity.As<PolylineShape>(); });
}

Pick FindNearestInfiniteLine(const Drawing& drawing, const HandleList& list, Point2D point,
                             EntityHandle except) {
  return SearchWhere(drawing, list, point, except,
                     [](const Entity& entity) { return entity.As<Line2D>() && !entity.finite(); });
}

Pick FindNearestPointEntity(const Drawing& drawing, const HandleList& list, Point2D point,
                            EntityHandle except) {
  return SearchWhere(drawing, list, point, except, [](const Entity& entity) { return entity.As<Point2D>(); });
}

Pick FindNearestCircleEntity(const Drawing& drawing, const HandleList& list, Point2D point,
                             EntityHandle except) {
  // An arc holds an ArcShape, not a Circle2D, so it does not pass.
  return SearchWhere(drawing, list, point, except,
                     [](const Entity& entity) { return entity.As<Circle2D>(); });
}

Pick PickNearestNode(const Drawing& drawing, Point2D point) {
  const auto measure = [&](const Entity& entity) { return EntityNodeDistanceSquared(entity, point); };
  return SearchBothLists(drawing, [&](const HandleList& list) { return Search(drawing, list, {}, measure); });
}

Pick PickNearestPointEntity(const Drawing& drawing, Point2D point, EntityHandle except) {
  return SearchBothLists(
      drawing, [&](const HandleList& list) { return FindNearestPointEntity(drawing, list, point, except); });
}

Pick PickNearestCircleEntity(const Drawing& drawing, Point2D point, EntityHandle except) {
  return SearchBothLists(
      drawing, [&](const HandleList& list) { return FindNearestCircleEntity(drawing, list, point, except); });
}

Pick PickEntityForEdit(const Drawing& drawing, Point2D point) {
  const auto measure = [&](const Entity& entity) {
    const auto* vertices = GetEntityVertices(entity);
    // Here the part is the index of a vertex, not of a piece. For a polyline from (0, 0) to (10,
    // 0) and the point (5, 1), the squared distance is 26 to a vertex, where DistanceToEntity
    // gives 1; a line at a squared distance of 4 therefore wins over it.
    return vertices ? NearestVertex(*vertices, point) : DistanceToEntity(entity, point);
  };
  return SearchBothLists(drawing, [&](const HandleList& list) { return Search(drawing, list, {}, measure); });
}

// Handles the shapes that have ends and leaves the rest to NearestPointOnEntity. For the segment
// from (0, 0) to (10, 0) and the point (14, 3), the result is (10, 0), while the whole line would
// give (14, 0).
std::optional<Point2D> FootOnEntity(const Entity& entity, Point2D point) {
  if (const auto* line = entity.As<Line2D>(); line && entity.finite())
    return NearestPointOnSegment(*line, point);
  if (const auto* arc = entity.As<ArcShape>()) return NearestPointOnArc(arc->arc, point);
  return NearestPointOnEntity(entity, point);
}

std::optional<Point2D> NearestPointOnEntity(const Entity& entity, Point2D point) {
  if (const auto* own = entity.As<Point2D>()) return *own;
  if (const auto* line = entity.As<Line2D>()) return FootOnLine(*line, point);
  // Circles and arcs share this branch; shapes without a circle, such as polylines, end with no
  // result.
  if (const auto circle = GetEntityCircle(entity)) return NearestPointOnCircle(*circle, point);
  return std::nullopt;
}

}  // namespace kalvo
