/*
 * Brings angles into a single turn before comparing them, so callers may pass angles from any
 * turn.
 */
#include "core/geometry/plane/angles.h"

#include <algorithm>

namespace kalvo {

double ReduceAngle(double angle) {
  double reduced = std::fmod(angle, kTwoPi);
  if (reduced < 0) reduced += kTwoPi;
  // A tiny negative angle rounds up to the full turn.
  return reduced == kTwoPi ? 0 : reduced + 0.0;
}

double AngleOf(Point2D v) { return IsNull(v) ? 0 : ReduceAngle(std::atan2(v.y, v.x)); }

double AngleBetween(Point2D a, Point2D b) {
  // Rounding can push the product of unit vectors just past 1, where acos gives NaN.
  return std::acos(std::clamp(Dot2(Normalize2(a), Normalize2(b)), -1.0, 1.0));
}

bool AngleInArcRange(double start, double end, double angle) {
  start = ReduceAngle(start);
  end = ReduceAngle(end);
  angle = ReduceAngle(angle);
  // From 350 to 10 degrees start exceeds end, so 5 passes as below the end. Equal limits hold just
  // that one direction, not a full turn.
  return start <= end ? start <= angle && angle <= end : angle < end || angle > start;
}

}  // namespace kalvo
