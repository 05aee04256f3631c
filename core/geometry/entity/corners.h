// Rounding and cutting the corner between two segments.
//
// Both operations trim the segments through the edit transaction, so that what is built on them follows,
// and return the new entity. One that fails returns none and leaves the drawing as it was.
#pragma once

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// `corner` chooses the angle where the segments cross.
EntityHandle FilletSegments(Drawing& drawing, EntityHandle a, EntityHandle b, double radius, Point2D corner);

// The segments must share an end. `angle` is in radians.
EntityHandle ChamferSegments(Drawing& drawing, EntityHandle a, EntityHandle b, double angle, double length);

// Why one of the two made nothing.
enum class CornerFailure {
  kNotSegments,
  kParallel,
  kNoCommonEnd,  // of a chamfer's segments
  kTooLarge,     // the radius or the chamfer does not fit on the segments
  kDependants,   // trimming the segments breaks what is built on them
};
CornerFailure WhyNoFillet(const Drawing& drawing, EntityHandle a, EntityHandle b, double radius,
                          Point2D corner);
CornerFailure WhyNoChamfer(const Drawing& drawing, EntityHandle a, EntityHandle b, double angle,
                           double length);

}  // namespace kalvo
