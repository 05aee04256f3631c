// Distances from a point to the contours of a surface.
#include "core/analysis/section/contour_proximity.h"

#include <algorithm>
#include <limits>

#include "core/analysis/section/nearest.h"
#include "core/geometry/entity/picking.h"

namespace kalvo {

// Handles that the drawing no longer resolves are skipped, so a contour with none left also gives
// infinity.
double ContourDistance(const Drawing& drawing, const Contour& contour, Point2D point) {
  double least = std::numeric_limits<double>::infinity();
  for (EntityHandle handle : contour) {
    if (const Entity* entity = drawing.Find(handle)) {
      least = std::min(least, DistanceToEntity(*entity, point).squared);
    }
  }
  return least;
}

// Finds the best contour of each kind, then compares the two. An infinite distance still counts as
// a candidate, so a surface whose contours are all empty yields an index, not nothing.
std::optional<ContourIndex> NearestContourIndex(const Drawing& drawing, Point2D point) {
  const Surface& surface = drawing.surface;
  const auto distance = [&](const Contour& contour) { return ContourDistance(drawing, contour, point); };
  const std::optional<int> outer = IndexOfNearest(surface.outer, distance);
  const std::optional<int> inner = IndexOfNearest(surface.inner, distance);
  // Strictly less, so at squared distances of 4 and 4 the outer contour is kept.
  if (inner && (!outer || distance(surface.inner[*inner]) < distance(surface.outer[*outer]))) {
    return ContourIndex{false, *inner};
  }
  if (outer) return ContourIndex{true, *outer};
  return std::nullopt;
}

const Contour* NearestSurfaceContour(const Drawing& drawing, Point2D point) {
  const std::optional<ContourIndex> nearest = NearestContourIndex(drawing, point);
  if (!nearest) return nullptr;
  // Points into the drawing's own lists, so it holds only while those lists stay unchanged.
  return &(nearest->outer ? drawing.surface.outer : drawing.surface.inner)[nearest->index];
}

std::optional<ContourPoint> NearestContourEntity(const Drawing& drawing, const Contour& contour,
                                                 Point2D point) {
  // Entities without a foot are left out, so a position here need not match one in the contour;
  // the handle travels with its foot.
  std::vector<ContourPoint> feet;
  for (EntityHandle handle : contour) {
    const Entity* entity = drawing.Find(handle);
    if (const auto foot = entity ? FootOnEntity(*entity, point) : std::nullopt)
      feet.push_back({handle, *foot});
  }
  const std::optional<int> nearest =
      IndexOfNearest(feet, [&](const ContourPoint& foot) { return DistanceSquared(foot.point, point); });
  if (!nearest) return std::nullopt;
  return feet[*nearest];
}

// The side follows from the entity alone, not from where the material lies: a segment from (0, 0)
// to (1, 0) gives (0, -1), and reversing it gives (0, 1).
Point2D EntityNormalAtPoint(const Entity& entity, Point2D point) {
  if (const auto* line = entity.As<Line2D>()) return UnitNormal(line->p1 - line->p2);
  if (const auto circle = GetEntityCircle(entity)) return Normalize2(point - circle->centre);
  return {};
}

}  // namespace kalvo
