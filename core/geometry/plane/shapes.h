// The plain shapes of the plane: lines, circles, arcs, boxes and triangles.
#pragma once

#include <array>

#include "core/geometry/plane/angles.h"
#include "core/geometry/plane/point.h"

namespace kalvo {

// Two points: the ends of a segment, or any two points of an infinite line.
struct Line2D {
  Point2D p1;
  Point2D p2;

  friend constexpr bool operator==(const Line2D&, const Line2D&) = default;
};

struct Circle2D {
  Point2D centre;
  double radius = 0;

  friend constexpr bool operator==(const Circle2D&, const Circle2D&) = default;
};

// Runs counter-clockwise from its start to its end angle, through 0 when the end is the smaller.
struct Arc2D {
  Point2D centre;
  double radius = 0;
  double start_angle = 0;
  double end_angle = 0;

  constexpr Circle2D Circle() const { return {centre, radius}; }
  Point2D StartPoint() const;
  Point2D EndPoint() const;
  double Sweep() const;  // in [0, 2 pi)

  friend constexpr bool operator==(const Arc2D&, const Arc2D&) = default;
};

// An axis-parallel box with top >= bottom. Its edges belong to it.
struct Box2D {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  constexpr double Width() const { return right - left; }
  constexpr double Height() const { return top - bottom; }
  constexpr Point2D Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool Contains(Point2D p) const {
    return left <= p.x && p.x <= right && bottom <= p.y && p.y <= top;
  }
  constexpr bool Contains(const Box2D& box) const {
    return left <= box.left && box.right <= right && bottom <= box.bottom && box.top <= top;
  }

  friend constexpr bool operator==(const Box2D&, const Box2D&) = default;
};

Point2D PointAtAngle(const Circle2D& circle, double angle);

// The arc of the circle from the direction of one point to the direction of another.
Arc2D ArcOfCircle(const Circle2D& circle, Point2D start, Point2D end);

// The box with two opposite corners given in any order.
Box2D BoxAround(Point2D a, Point2D b);
Box2D BoxUnion(const Box2D& a, const Box2D& b);
Box2D CircleBounds(const Circle2D& circle);
Box2D ArcBounds(const Arc2D& arc);

Point2D TriangleCentroid(Point2D p1, Point2D p2, Point2D p3);

// The inner angles at the three vertices, in their order.
std::array<double, 3> TriangleAngles(Point2D p1, Point2D p2, Point2D p3);

}  // namespace kalvo
