// The symbols of fixings, pressures and temperatures. Sizes are in world millimetres, and the canvas
// carries the view's mapping.
#pragma once

#include "core/analysis/loads/boundary_conditions.h"
#include "core/analysis/task/task_parameters.h"
#include "core/geometry/view/view_transform.h"
#include "platform/graphics/canvas.h"

namespace kalvo {

// A hatch on the side away from the material.
void DrawBoundaryFixings(Canvas& canvas, const ViewTransform& view, const Drawing& drawing,
                         const BoundaryFixingList& runs, Color color, double size);

// A fence along the boundary; in every task but heat conduction its posts are arrows.
void DrawBoundaryLoads(Canvas& canvas, const ViewTransform& view, const Drawing& drawing,
                       const BoundaryLoadList& runs, TaskType task, Color color, double size);

// A pinned support; a point fixed in one direction only has no symbol.
void DrawPointFixings(Canvas& canvas, const ViewTransform& view, const PointFixingList& fixings, Color color,
                      double size);

}  // namespace kalvo
