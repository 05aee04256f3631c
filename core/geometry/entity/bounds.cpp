// World bounding boxes of entities.
#include "core/geometry/entity/bounds.h"

#include <span>

#include "core/geometry/plane/spline.h"

namespace kalvo {
namespace {

// The box starts from the first point, not from a zero box, which would draw the origin in: (5, 5)
// and (7, 6) must give a box from (5, 5) to (7, 6).
Box2D BoxOfPoints(std::span<const Point2D> points) {
  if (points.empty()) return {};
  Box2D box = BoxAround(points[0], points[0]);
  for (const Point2D point : points) box = BoxUnion(box, BoxAround(point, point));
  return box;
}

// The points that outline an entity other than a circle or an arc.
std::vector<Point2D> OutlinePoints(const Entity& entity) {
  const auto* vertices = GetEntityVertices(entity);
  // An entity without a vertex list must have both end points, since they are read unchecked.
  if (!vertices) return {*GetEntityEndPoint(entity, 0), *GetEntityEndPoint(entity, 1)};
  std::vector<Point2D> points = *vertices;
  // A spline can swing out past its vertices, so points sampled on each piece are added. Four
  // vertices have the pieces 0, 1 and 2. The box is as close as the samples are.
  if (const auto* spline = entity.As<SplineShape>()) {
    for (int piece = 0; piece + 1 < std::ssize(*vertices); ++piece) {
      const std::vector<Point2D> samples = SampleSplinePiece(*vertices, spline->moments, piece);
      points.insert(points.end(), samples.begin(), samples.end());
    }
  }
  return points;
}

// Starts from the first entity's box for the same reason as BoxOfPoints, and returns early when
// there is no first entity.
template <class BoxOf>
Box2D UnionOver(const Drawing& drawing, const HandleList& entities, BoxOf box_of) {
  if (entities.empty()) return {};
  Box2D box = box_of(drawing[entities[0]]);
  for (size_t i = 1; i < entities.size(); ++i) box = BoxUnion(box, box_of(drawing[entities[i]]));
  return box;
}

}  // namespace

Box2D EntityBounds(const Entity& entity) {
  if (const auto* circle = entity.As<Circle2D>()) return CircleBounds(*circle);
  if (const auto* arc = entity.As<ArcShape>()) return ArcBounds(arc->arc);
  return BoxOfPoints(OutlinePoints(entity));
}

Box2D EntitiesBounds(const Drawing& drawing, const HandleList& entities) {
  return UnionOver(drawing, entities, EntityBounds);
}

bool EntityInsideBox(const Entity& entity, const Box2D& box) {
  // The box of an infinite line spans just its two stored points and could fit by chance, so the
  // line is ruled out before the box is asked.
  const bool infinite = entity.As<Line2D>() && !entity.finite();
  return !infinite && box.Contains(EntityBounds(entity));
}

Box2D RotatedEntityExtents(const Entity& entity, double angle) {
  if (const auto* circle = entity.As<Circle2D>()) {
    return CircleBounds({RotateToAxes(angle, circle->centre), circle->radius});
  }
  if (const auto* shape = entity.As<ArcShape>()) {
    const Arc2D& arc = shape->arc;
    // Turning the axes forward lowers every polar angle by the same amount: in axes turned by 30
    // degrees, an arc from 90 to 180 runs from 60 to 150.
    return ArcBounds(
        {RotateToAxes(angle, arc.centre), arc.radius, arc.start_angle - angle, arc.end_angle - angle});
  }
  // The points are turned first and boxed afterwards. Turning the finished box would give too
  // much: the segment from (0, 0) to (1, 1) at 45 degrees has no height in the turned axes, but
  // its turned box has a height of 1.41.
  std::vector<Point2D> points = OutlinePoints(entity);
  for (Point2D& point : points) point = RotateToAxes(angle, point);
  return BoxOfPoints(points);
}

Box2D RotatedEntitiesExtents(const Drawing& drawing, const HandleList& entities, double angle) {
  return UnionOver(drawing, entities,
                   [&](const Entity& entity) { return RotatedEntityExtents(entity, angle); });
}

}  // namespace kalvo
