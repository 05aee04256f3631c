// The two questions that a triangulation asks of its points: on which side of a line a point lies, and
// whether it lies inside the circle through three others.
#pragma once

#include "core/geometry/plane/point.h"

namespace kalvo {

// Positive when c lies to the left of the line from a to b, negative to its right, 0 exactly on it. The
// sign is exact: where rounding could change it, it is worked out without rounding.
int Orientation(Point2D a, Point2D b, Point2D c);

// Positive when d lies inside the circle through a, b and c (counter-clockwise), negative outside it, and 0
// when it lies so near the circle that rounding cannot tell. Points a few units of the last place off the
// circle of a lattice's square count as on it, so that a lattice keeps the diagonals it was given.
int InCircle(Point2D a, Point2D b, Point2D c, Point2D d);

}  // namespace kalvo
