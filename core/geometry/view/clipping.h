// Cuts shapes down to what lies in a box, in world coordinates. However far a shape reaches beyond the
// window, only coordinates near the window then get to the canvas.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/geometry/plane/shapes.h"

namespace kalvo {

// The visible part, in the direction of the segment; an end inside the box is kept exactly.
std::optional<Line2D> ClipSegmentToRect(const Line2D& segment, const Box2D& box);

// The same for the infinite line; nothing when its two points coincide.
std::optional<Line2D> ClipLineToRect(const Line2D& line, const Box2D& box);

// The visible pieces in counter-clockwise order. A circle that lies wholly inside gives its two halves.
std::vector<Arc2D> CircleRectIntersections(const Circle2D& circle, const Box2D& box);
std::vector<Arc2D> ArcRectIntersections(const Arc2D& arc, const Box2D& box);

// A polygon that covers the same points of the box, by the even-odd rule.
std::vector<Point2D> ClipPolygonToRect(std::span<const Point2D> polygon, const Box2D& box);

// Points from the start of the arc to its end. Inside the box their chords stay within the tolerance of
// the arc; outside it they are as few as possible.
std::vector<Point2D> FlattenArc(const Arc2D& arc, const Box2D& box, double tolerance);

}  // namespace kalvo
