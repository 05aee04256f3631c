// What fitting a window, scrolling by a ruler and zooming do to a view.
#pragma once

#include "core/geometry/view/view_transform.h"

namespace kalvo {

// Sizes the view for a client area of so many pixels. Origin, zoom and units stay.
void FitViewToClient(ViewTransform& view, Size client, const DisplaySize& display);

// Magnifies the box between two corners to the whole window, centred; false when it has no area or the
// zoom would leave the range in which a view can be computed.
bool ZoomViewTo(ViewTransform& view, Point2D a, Point2D b);

// Moves the origin so that the point comes to the middle of the window.
void CentreViewOn(ViewTransform& view, Point2D point);

}  // namespace kalvo
