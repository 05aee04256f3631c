// The interpolating cubic spline over the chord-length parameter t. Its moments are the second
// derivatives (x'', y'') at the vertices, one for each vertex.
#pragma once

#include <span>
#include <vector>

#include "core/geometry/plane/point.h"

namespace kalvo {

// Fits a periodic curve when the last vertex equals the first, else one with not-a-knot ends. Fewer
// than four vertices keep their moments. False when the fit is not to be trusted: its residual is
// large, or two neighbouring vertices coincide (the moments are then zero, the pieces straight).
bool ComputeSplineMoments(std::span<const Point2D> vertices, std::span<Point2D> moments);

// The curve between vertex `piece` (share 0) and the next (share 1).
Point2D SplinePoint(std::span<const Point2D> vertices, std::span<const Point2D> moments, int piece,
                    double share);

// Points of one piece a millimetre of chord apart (farther on a very long piece), from its first vertex
// up to but without its second.
std::vector<Point2D> SampleSplinePiece(std::span<const Point2D> vertices, std::span<const Point2D> moments,
                                       int piece);

}  // namespace kalvo
