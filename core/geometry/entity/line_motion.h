// How a line moved in an edit, for the entities that ride on it.
#pragma once

#include "core/geometry/entity/recompute.h"

namespace kalvo {

// The crossing of two lines, unless they are parallel to within rounding.
std::optional<Point2D> ClearCrossing(const Line2D& a, const Line2D& b);

// A point of a line and a unit direction along it.
struct LineFrame {
  Point2D origin;
  Point2D direction;

  double Along(Point2D point) const { return Dot2(direction, point - origin); }
  double Across(Point2D point) const { return Cross2(direction, point - origin); }  // positive on the left
  Point2D At(double along, double across) const {
    return origin + direction * along + UnitNormal(direction) * across;
  }
};

// The rigid motion that takes one frame to the other.
struct LineMotion {
  LineFrame before;
  LineFrame after;
  bool shift_only = false;

  Point2D Shift() const { return after.origin - before.origin; }
};

// A tangent rolls round its circle, touching point onto touching point. Any other line has turned about
// its crossing with its former self, through the smaller angle, or else shifted at right angles to itself.
// `rider` is a point that rides on the line; it settles the sense of an exact quarter turn.
LineMotion MotionOf(const ParentChange& line, Point2D rider);

}  // namespace kalvo
