// Which contour, and which of its entities, lies nearest to a point. The first of equals wins, and outer
// contours come before inner ones.
#pragma once

#include <optional>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// Squared; infinite for an empty contour.
double ContourDistance(const Drawing& drawing, const Contour& contour, Point2D point);

struct ContourIndex {
  bool outer = true;
  int index = 0;

  bool operator==(const ContourIndex&) const = default;
};

std::optional<ContourIndex> NearestContourIndex(const Drawing& drawing, Point2D point);

// Null when the surface has no contour.
const Contour* NearestSurfaceContour(const Drawing& drawing, Point2D point);

struct ContourPoint {
  EntityHandle entity;
  Point2D point;
};

std::optional<ContourPoint> NearestContourEntity(const Drawing& drawing, const Contour& contour,
                                                 Point2D point);

// A unit normal at a point of the entity: to the right of a segment, away from the centre of a circle or
// arc. Null for other entities.
Point2D EntityNormalAtPoint(const Entity& entity, Point2D point);

}  // namespace kalvo
