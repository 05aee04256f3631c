/*
 * Turns world shapes into canvas regions by reducing each to a polygon. Curves are first flattened
 * into chords, and the polygon is clipped to the view's surroundings before its points are
 * converted. The disc and the arc segment both end in the polygon function, so clipping happens in
 * one place.
 */
#include "core/geometry/view/world_regions.h"

#include "core/geometry/view/clipping.h"
#include "platform/graphics/canvas.h"

namespace kalvo {
namespace {

// Chords that stay within a quarter of a device unit of the arc.
std::vector<Point2D> Outline(const Canvas& canvas, const ViewTransform& view, const Arc2D& arc) {
  // At a mapping scale of 2 the divisor is 8; at scales below 0.25 it stays 1.
  const double tolerance =
      PixelSizeInWorld(view, 1) / std::max(4 * std::abs(canvas.GetMapping().scale_x), 1.0);
  return FlattenArc(arc, view.world.Surroundings(), tolerance);
}

}  // namespace

Region DevicePolygonRegion(const Canvas& /*canvas*/, const ViewTransform& view,
                           std::span<const Point2D> points) {
  const std::vector<Point2D> near = ClipPolygonToRect(points, view.world.Surroundings());
  return near.size() < 3 ? Region() : Region::Polygon(PointsToDevice(view, near));
}

Region DeviceEllipseRegion(const Canvas& canvas, const ViewTransform& view, const Circle2D& circle) {
  std::vector<Point2D> points;
  for (const double start : {0.0, kPi / 2, kPi, 3 * kPi / 2}) {
    const auto quarter = Outline(canvas, view, {circle.centre, circle.radius, start, start + kPi / 2});
    // Each quarter starts where the one before it ended, so its first point is left out and no
    // corner is doubled.
    points.insert(points.end(), quarter.begin() + 1, quarter.end());
  }
  return DevicePolygonRegion(canvas, view, points);
}

Region DeviceArcSegmentRegion(const Canvas& canvas, const ViewTransform& view, const Arc2D& arc,
                              Point2D start, Point2D end) {
  std::vector<Point2D> points = Outline(canvas, view, arc);
  points.front() = start;
  points.back() = end;
  return DevicePolygonRegion(canvas, view, points);
}

}  // namespace kalvo
