// Distances from a point to entities, and the searches for the nearest one.
//
// No search has a distance limit. The first of equals wins within a list, and the main list wins over
// the auxiliary list.
#pragma once

#include <optional>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// A distance together with the piece, vertex or end that it was measured to (0 where there is no choice).
struct PartDistance {
  double squared = 0;
  int part = 0;
};

// To the nearest piece of a polyline and the nearest vertex of a spline.
PartDistance DistanceToEntity(const Entity& entity, Point2D point);

// To the nearest node: a point, an end of a segment or arc (the second of equals), a vertex. Circles and
// infinite lines have none.
std::optional<PartDistance> EntityNodeDistanceSquared(const Entity& entity, Point2D point);

// The result of a search; false when there was no candidate.
struct Pick {
  EntityHandle entity;
  int part = -1;
  double distance_squared = -1;

  explicit operator bool() const { return static_cast<bool>(entity); }
  Link node() const { return entity ? Link{entity, part} : Link(); }
};

// Searches of one list of the drawing.
Pick FindNearestEntity(const Drawing& drawing, const HandleList& list, Point2D point);
// Lines and polylines.
Pick FindNearestLinearEntity(const Drawing& drawing, const HandleList& list, Point2D point);
Pick FindNearestInfiniteLine(const Drawing& drawing, const HandleList& list, Point2D point,
                             EntityHandle except = {});
Pick FindNearestPointEntity(const Drawing& drawing, const HandleList& list, Point2D point,
                            EntityHandle except = {});
// Whole circles only.
Pick FindNearestCircleEntity(const Drawing& drawing, const HandleList& list, Point2D point,
                             EntityHandle except = {});

// Searches of both lists.
Pick PickNearestNode(const Drawing& drawing, Point2D point);
Pick PickNearestPointEntity(const Drawing& drawing, Point2D point, EntityHandle except = {});
Pick PickNearestCircleEntity(const Drawing& drawing, Point2D point, EntityHandle except = {});
// Any entity; a polyline by its nearest vertex.
Pick PickEntityForEdit(const Drawing& drawing, Point2D point);

// The nearest point of a point, line, circle or arc, within the ends of a segment or arc.
std::optional<Point2D> FootOnEntity(const Entity& entity, Point2D point);

// The same on the whole line of a segment and the whole circle of an arc.
std::optional<Point2D> NearestPointOnEntity(const Entity& entity, Point2D point);

}  // namespace kalvo
