// Circles and tangents constructed from points, lines and other circles. Where there are several
// solutions, a point p (the cursor) chooses.
#pragma once

#include <optional>

#include "core/geometry/plane/shapes.h"

namespace kalvo {

// Where the two tangents from p touch the circle; nothing when p lies inside it. The first has the
// smaller y when p is at least as far from the centre in x as in y, else the smaller x.
std::optional<std::array<Point2D, 2>> TangentPointsFromPoint(const Circle2D& circle, Point2D p);

// The outer common tangent on the side of p, from its touching point on a to that on b. Nothing when
// one circle lies inside the other or they have one centre.
std::optional<Line2D> CommonTangentPoints(const Circle2D& a, const Circle2D& b, Point2D p);

Circle2D CircleAround(Point2D centre, Point2D through);
Circle2D CircleOnDiameter(Point2D a, Point2D b);

// The circle whose diameter joins p and its nearest point on the circle (the line).
Circle2D CircleOnDiameterToCircle(const Circle2D& circle, Point2D p);
Circle2D CircleOnDiameterToLine(const Line2D& line, Point2D p);

// The circle touching both lines whose centre is the foot of p on the bisector of the angle that holds
// p; between parallel lines, the one level with p. Nothing when its radius would be 0.
std::optional<Circle2D> CircleTangentToTwoLines(const Line2D& a, const Line2D& b, Point2D p);

// Nothing when the points are exactly collinear.
std::optional<Circle2D> CircleThrough3Points(Point2D p1, Point2D p2, Point2D p3);

// The centres of the two circles of the radius through both points; nothing when the points coincide
// or are more than a diameter apart. The first has the larger y when the points are at least as far
// apart in x as in y, else the larger x.
std::optional<std::array<Point2D, 2>> CirclesThroughTwoPoints(Point2D p1, Point2D p2, double radius);

}  // namespace kalvo
