// The geometry of rounding and of cutting the corner between two segments.
#pragma once

#include <optional>

#include "core/geometry/plane/shapes.h"

namespace kalvo {

// Where the crossing of two segments' lines lies.
enum class CornerCase {
  kEnds = 1,  // at a shared end, or beyond both segments
  kInsideFirst,
  kInsideSecond,
  kInsideBoth,
};

// The two rays from the crossing that bound the corner; their lengths mean nothing.
struct CornerRays {
  CornerCase corner_case = CornerCase::kEnds;
  Point2D crossing;
  Point2D along_first;
  Point2D along_second;
};

// A segment that passes through the crossing gives its ray on the side of p. Nothing for parallel
// segments.
std::optional<CornerRays> FilletDirections(const Line2D& first, const Line2D& second, Point2D p);

struct Fillet {
  Arc2D arc;  // at most half a turn
  Point2D crossing;
  Point2D on_first;  // the touching points
  Point2D on_second;
  bool starts_on_first = false;
};

// Nothing when the segments are parallel or end before their touching points.
std::optional<Fillet> FilletArc(const Line2D& first, const Line2D& second, double radius, Point2D p);

struct ChamferCut {
  Point2D on_first;
  Point2D on_second;
  Point2D vertex;
};

// The length is cut off the segment from which the other lies counter-clockwise, length / tan(angle)
// off the other. Nothing unless the segments meet end to end at an angle and both cuts lie inside them.
std::optional<ChamferCut> ChamferCutPoints(const Line2D& first, const Line2D& second, double angle,
                                           double length);

}  // namespace kalvo
