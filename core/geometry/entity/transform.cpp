// Moving and mirroring entities.
#include "core/geometry/entity/transform.h"

#include "core/geometry/entity/links.h"
#include "core/geometry/plane/distances.h"

namespace kalvo {
namespace {

// Replaces every stored point of the entity by its image.
template <class Mapping>
void MapPoints(Entity& entity, Mapping image) {
  // Assigns in place through references, so one lambda serves both a fixed set of points and
  // for_each over vertices.
  const auto map = [&](auto&... points) { ((points = image(points)), ...); };
  if (auto* point = entity.As<Point2D>()) map(*point);
  if (auto* line = entity.As<Line2D>()) map(line->p1, line->p2);
  if (auto* circle = entity.As<Circle2D>()) map(circle->centre);
  // Radii and the arc's angles are not touched. The mapping must therefore preserve lengths, and
  // one that turns or flips directions must have the arc rebuilt afterwards, as MirrorEntity does.
  if (auto* arc = entity.As<ArcShape>()) map(arc->arc.centre, arc->start, arc->end);
  if (auto* polyline = entity.As<PolylineShape>()) std::ranges::for_each(polyline->vertices, map);
  if (auto* spline = entity.As<SplineShape>()) std::ranges::for_each(spline->vertices, map);
}

}  // namespace

void TranslateEntity(Entity& entity, Point2D offset) {
  MapPoints(entity, [&](Point2D point) { return point + offset; });
}

void TranslateAllEntities(Drawing& drawing, const HandleList& entities, Point2D offset) {
  for (const EntityHandle entity : entities) TranslateEntity(drawing[entity], offset);
}

void MirrorEntity(Entity& entity, const Line2D& axis) {
  MapPoints(entity, [&](Point2D point) { return ReflectPoint(point, axis); });
  if (auto* spline = entity.As<SplineShape>()) UpdateSplineEntity(*spline);
  if (auto* arc = entity.As<ArcShape>()) {
    *arc = ArcShapeBetween(arc->arc.Circle(), arc->end, arc->start);
    std::swap(entity.links[0], entity.links[1]);
  }
}

void MirrorEntityList(Drawing& drawing, const HandleList& entities, const Line2D& axis) {
  for (const EntityHandle entity : entities) {
    MirrorEntity(drawing[entity], axis);
    // MirrorEntity sees only the arc itself, so entities that refer to its start or end are
    // switched over here.
    if (drawing.ShapeOf<ArcShape>(entity)) SwapDependantEnds(drawing, entity);
  }
}

}  // namespace kalvo
