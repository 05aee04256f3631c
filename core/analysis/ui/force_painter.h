// The symbols of point forces. They keep their size in device units whatever the zoom.
#pragma once

#include "core/analysis/loads/forces.h"
#include "core/geometry/view/editor_colors.h"
#include "core/geometry/view/view_transform.h"
#include "platform/graphics/canvas.h"

namespace kalvo {

// A normal force is a ring with a dot, or with a cross when it points away from the viewer; a tangential
// force is an arrow. The canvas carries the view's mapping.
void DrawForceList(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                   const ForceList& forces);

// Only the tangential forces, as arrows `size` device units long.
void PrintForceList(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                    const ForceList& forces, int size);

// The outline arrow that shows which way a load or fixing will run; drawing it again erases it.
void XorDrawLoadArrow(Canvas& canvas, const ViewTransform& view, Color color, Point2D at, Point2D direction);

}  // namespace kalvo
