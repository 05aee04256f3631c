// How far a point is from a shape, and the shape's nearest and farthest points. The squared forms are
// for ranking candidates.
#pragma once

#include "core/geometry/plane/shapes.h"

namespace kalvo {

// The foot of the perpendicular on the infinite line. It is p itself when p lies exactly on the line,
// and p1 when the line's two points coincide.
Point2D FootOnLine(const Line2D& line, Point2D p);
Point2D NearestPointOnSegment(const Line2D& segment, Point2D p);

// For the centre both give p itself. Of two equally near ends of an arc the start is taken.
Point2D NearestPointOnCircle(const Circle2D& circle, Point2D p);
Point2D NearestPointOnArc(const Arc2D& arc, Point2D p);

Point2D ReflectPoint(Point2D p, const Line2D& axis);

// The base moved by the distance along the left normal of the direction from p2 to p1.
Point2D OffsetAlongNormal(const Line2D& line, Point2D base, double distance);

double LineDistanceSquared(const Line2D& line, Point2D p);
double DistanceToLine(const Line2D& line, Point2D p);
double SegmentDistanceSquared(const Line2D& segment, Point2D p);
double SegmentDistance(const Line2D& segment, Point2D p);

// The distance to the nearer end.
double SegmentEndDistance(const Line2D& segment, Point2D p);

// The centre is a radius away from a circle and from an arc.
double CircleDistanceSquared(const Circle2D& circle, Point2D p);
double CircleDistance(const Circle2D& circle, Point2D p);
double ArcDistanceSquared(const Arc2D& arc, Point2D p);
double ArcDistance(const Arc2D& arc, Point2D p);

struct FarPoint {
  Point2D point;
  double distance_squared = 0;
};

// Of a and b the one farther from p; a when they are equally far.
FarPoint FartherPoint(Point2D a, Point2D b, Point2D p);

// From the centre: the circle's rightmost point, the arc's start.
FarPoint FarthestPointOnCircle(const Circle2D& circle, Point2D p);
FarPoint FarthestPointOnArc(const Arc2D& arc, Point2D p);

}  // namespace kalvo
