// Lets tests compare and print points of the plane.
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "core/geometry/plane/point.h"

namespace kalvo {

inline void PrintTo(Point2D p, std::ostream* out) {
  *out << '(' << testing::PrintToString(p.x) << ", " << testing::PrintToString(p.y) << ')';
}

MATCHER_P2(IsWithin, tolerance, point, "") { return Distance(arg, point) <= tolerance; }

inline auto IsAt(double x, double y, double tolerance = 1e-9) { return IsWithin(tolerance, Point2D{x, y}); }

}  // namespace kalvo
