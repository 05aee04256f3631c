// Whether marked contours can bound material: each a closed chain, none crossing itself or another.
#pragma once

#include "core/geometry/contour/surface.h"
#include "core/geometry/entity/drawing.h"

namespace kalvo {

// One circle, or at least two segments and arcs each once, every one sharing an end with the next and the
// last with the first. Ends must be equal, as the contour tools join them.
bool IsClosedChain(const Drawing& drawing, const Contour& contour);

bool AreContoursClosed(const Drawing& drawing, const Surface& surface);

// Whether a piece of the one contour crosses a piece of the other, at a point inside both pieces: a bow
// tie, or a hole that reaches out of its outer contour. Pass one contour twice to test it against itself.
// Pieces that touch, share an end or run along each other do not cross, unless the contours pass from one
// side of each other to the other there: through a common corner, or through a corner on the other's piece.
// One entity is never tested against itself.
bool ContoursCross(const Drawing& drawing, const Contour& first, const Contour& second);

// Whether any contour of the surface crosses itself or another one.
bool SurfaceHasCrossing(const Drawing& drawing, const Surface& surface);

// Whether a piece of the one contour comes closer to a piece of the other than 1e-4 of the larger side of
// their box: they touch, and the material between them would be a neck that no mesh can part. Pass one
// contour twice to test it against itself; pieces that follow each other in it meet at their corner and
// are not tested against each other.
bool ContoursTouch(const Drawing& drawing, const Contour& first, const Contour& second);

// Whether any contour of the surface touches itself or another one.
bool SurfaceHasTouching(const Drawing& drawing, const Surface& surface);

}  // namespace kalvo
