// Selecting entities by a click or a window.
#pragma once

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// Flips the selection of the entity, or of those pieces and vertices of a polyline or spline, that lie
// within `tolerance` (the view's pick tolerance in millimetres) of the point. False when nothing did.
bool HitTestEntity(Entity& entity, Point2D point, double tolerance);

// HitTestEntity on every entity of both lists.
bool ToggleSelectionAtPoint(Drawing& drawing, Point2D point, double tolerance);

// Adds to the selection every entity that lies inside the box.
void SelectInsideBox(Drawing& drawing, const Box2D& box);

void DeselectAll(Drawing& drawing);

// The entities selected as a whole, the main list's first.
HandleList CollectSelectedEntities(const Drawing& drawing);

}  // namespace kalvo
