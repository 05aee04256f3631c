// What lies inside contours and the surface, and the boxes and polygons that they cover.
#pragma once

#include <optional>
#include <vector>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// Counts the crossings of a ray to the left, taken just above the point: a point on a bottom or left edge
// is inside, one on a top or right edge outside.
bool PointInContour(const Drawing& drawing, const Contour& contour, Point2D point);

// Inside an outer contour and in no inner one, so an island within a hole is outside.
bool PointInSurface(const Drawing& drawing, Point2D point);

// All zero for an empty contour.
Box2D ContourBoundingBox(const Drawing& drawing, const Contour& contour);
Box2D RotatedContourBoundingBox(const Drawing& drawing, const Contour& contour, double angle);

// Of the outer contours; nothing when there is none.
std::optional<Box2D> ContoursBoundingBox(const Drawing& drawing);
std::optional<Box2D> RotatedContoursBoundingBox(const Drawing& drawing, double angle);

// The vertices of a chain in the order it is walked: item i runs from vertex i to vertex i + 1, the last one
// back to vertex 0. An arc gives only its ends, a circle nothing.
std::vector<Point2D> GetContourPolygon(const Drawing& drawing, const Contour& contour);

// The surface as a calculation takes it: its contours and the shapes of their entities, without marks
// or links. Equal for two drawings whose surfaces bound the same material.
struct SurfaceShapes {
  Surface surface;
  std::vector<std::optional<decltype(Entity::shape)>> shapes;  // of the outer contours' items, then the inner

  bool operator==(const SurfaceShapes&) const = default;
};
SurfaceShapes ShapesOfSurface(const Drawing& drawing);

}  // namespace kalvo
