// Regions, in logical coordinates, that cover shapes given in world millimetres. The canvas must carry the
// view's mapping; each region is cut off just outside the view's window.
#pragma once

#include <span>

#include "core/geometry/view/view_transform.h"

namespace kalvo {

class Canvas;
class Region;

// By the even-odd rule.
Region DevicePolygonRegion(const Canvas& canvas, const ViewTransform& view, std::span<const Point2D> points);

// The disc.
Region DeviceEllipseRegion(const Canvas& canvas, const ViewTransform& view, const Circle2D& circle);

// The part of the disc between the arc and its chord, which runs between the arc's stored end points.
Region DeviceArcSegmentRegion(const Canvas& canvas, const ViewTransform& view, const Arc2D& arc,
                              Point2D start, Point2D end);

}  // namespace kalvo
