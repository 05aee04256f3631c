// The arc that is drawn from its centre: first the radius to one end, then a sweep to the other.
// Its direction is +1 for clockwise, -1 for counter-clockwise, and 0 (which sweeps like -1) until the
// cursor has chosen.
#pragma once

#include <optional>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// From `first` to the ray through `towards`. When `towards` lies on the circle to within rounding, it is
// the second end itself, so that a contour can close there. Nothing for a radius or a sweep of zero.
std::optional<ArcShape> ArcByCentre(Point2D centre, Point2D first, Point2D towards, int direction);

// The direction after the cursor has moved: it is chosen anew whenever the cursor crosses the line of the
// first radius on the side of the first end.
int TrackArcDirection(Point2D centre, Point2D first, Point2D from, Point2D to, int direction);

// Adds the arc of ArcByCentre. The nodes are optional; the second is linked only when it lies on the circle.
EntityHandle BuildArcCentreEnds(Drawing& drawing, Point2D centre, Point2D first, Point2D towards,
                                int direction, const Link& first_node, const Link& second_node);

}  // namespace kalvo
