// Angles: radians, counter-clockwise from the +x axis.
#pragma once

#include "core/geometry/plane/point.h"

namespace kalvo {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2 * kPi;

constexpr double RadToDeg(double radians) { return radians * 57.29577951308232; }
constexpr double DegToRad(double degrees) { return degrees * 0.017453292519943295; }

// The same direction in [0, 2 pi).
double ReduceAngle(double angle);

// The direction of a vector in [0, 2 pi); 0 for the null vector.
double AngleOf(Point2D v);

// The angle between two vectors, 0 .. pi.
double AngleBetween(Point2D a, Point2D b);

// Whether the angle lies on the counter-clockwise turn from start to end. The two limits belong to a
// range that does not pass through 0, and do not belong to one that does.
bool AngleInArcRange(double start, double end, double angle);

}  // namespace kalvo
