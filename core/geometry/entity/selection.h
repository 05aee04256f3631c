// Selecting entities by a click or a window.
#pragma once

#include "core/geometry/entity/drawing.h"
#include "core/geometry/view/view_transform.h"

namespace kalvo {

// Flips the selection of the entity, or of those pieces and vertices of a polyline or spline, that lie
// within the view's pick tolerance of the point. Distances count in whole logical units of the view, as
// the screen shows them: a point, a piece of a polyline and a part of a spline are hit up to the
// tolerance itself, the other types only below it. False when nothing was hit.
bool HitTestEntity(const ViewTransform& view, Entity& entity, Point2D point);

// Whether a click so far from an entity, in world millimetres, is within the pick tolerance that
// HitTestEntity gives a point.
bool WithinPickTolerance(const ViewTransform& view, double distance);

// HitTestEntity on every entity of both lists.
bool ToggleSelectionAtPoint(const ViewTransform& view, Drawing& drawing, Point2D point);

// Adds to the selection every entity that lies inside the box.
void SelectInsideBox(Drawing& drawing, const Box2D& box);

void DeselectAll(Drawing& drawing);

// The entities selected as a whole, the main list's first.
HandleList CollectSelectedEntities(const Drawing& drawing);

}  // namespace kalvo
