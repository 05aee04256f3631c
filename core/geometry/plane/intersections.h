// Where lines, segments, circles and arcs cross. Comparisons are exact, with one exception: a line or a
// circle that misses a circle by a discriminant of less than 1e-6 touches it.
#pragma once

#include <optional>

#include "core/geometry/plane/shapes.h"

namespace kalvo {

// None, one or two points. A single crossing stands in both places.
struct Crossings {
  int count = 0;
  std::array<Point2D, 2> points{};

  Point2D First() const { return points[0]; }
  Point2D Second() const { return points[1]; }

  // The crossing nearer to p; the second on equal distances. For count > 0.
  Point2D NearerTo(Point2D p) const;

  explicit operator bool() const { return count > 0; }
  const Point2D* begin() const { return points.data(); }
  const Point2D* end() const { return points.data() + count; }
};

// Nothing for exactly parallel or degenerate lines. The crossing lies exactly on a horizontal or
// vertical line.
std::optional<Point2D> IntersectLines(const Line2D& a, const Line2D& b);

// The crossing of the line through a along d1 with the line through b along d2.
std::optional<Point2D> IntersectLinesByDirections(Point2D a, Point2D d1, Point2D d2, Point2D b);

// The crossing of the two lines when it lies in the segment's box.
std::optional<Point2D> IntersectLineSegment(const Line2D& line, const Line2D& segment);

// The first crossing has the larger x when the line is closer to horizontal, else the larger y.
Crossings IntersectLineCircle(const Line2D& line, const Circle2D& circle);

// The first crossing has the larger x when the centres differ more in y, else the larger y. Circles
// with one centre have none.
Crossings IntersectCircles(const Circle2D& a, const Circle2D& b);

// Those crossings of the line with the arc's circle that pass AngleInArcRange.
Crossings IntersectLineArc(const Line2D& line, const Arc2D& arc);

struct SegmentCrossing {
  Point2D point;
  bool along = false;  // the segment lies on the line; the point is its first end
};

std::optional<SegmentCrossing> IntersectHorizontalSegment(double y, const Line2D& segment);
std::optional<SegmentCrossing> IntersectVerticalSegment(double x, const Line2D& segment);

// The right (upper) crossing comes first.
Crossings IntersectHorizontalCircle(double y, const Circle2D& circle);
Crossings IntersectVerticalCircle(double x, const Circle2D& circle);

// With the arc's stored end points: a crossing at the height of an end equals that end exactly. The
// right crossing comes first, and the arc's top or bottom counts twice.
Crossings IntersectHorizontalArc(double y, const Arc2D& arc, Point2D start, Point2D end);
Crossings IntersectVerticalArc(double x, const Arc2D& arc);

// The two lines' crossing X, and p - X split into its components along the lines. A component that
// would be null is replaced by its line's direction p1 - p2.
struct ObliqueComponents {
  Point2D crossing;
  Point2D along_first;
  Point2D along_second;
};
std::optional<ObliqueComponents> BisectorComponents(const Line2D& first, const Line2D& second, Point2D p);

// The unit direction, along the first line, of the ray from the crossing that bounds the angle holding
// p. Nothing for parallel lines or when p is their crossing.
std::optional<Point2D> LineSideDirections(const Line2D& first, const Line2D& second, Point2D p);

}  // namespace kalvo
