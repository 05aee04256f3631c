// Shows the surface and its contours. The canvas must carry the view's mapping, and keeps its state.
#pragma once

#include "core/geometry/entity/drawing.h"
#include "core/geometry/view/editor_colors.h"
#include "core/geometry/view/view_transform.h"
#include "platform/graphics/canvas.h"

namespace kalvo {

// The inside of the contour, cut to the view's window.
Region ContourRegion(const Canvas& canvas, const ViewTransform& view, const Drawing& drawing,
                     const Contour& contour);

// The outer contours' regions less the inner ones'.
Region SurfaceRegion(const Canvas& canvas, const ViewTransform& view, const Drawing& drawing);

// With a thick pen.
void DrawContour(Canvas& canvas, const ViewTransform& view, const Drawing& drawing, const Contour& contour,
                 Color color);

// The outer contours, then the inner ones, each in their colour.
void DrawSurfaceContours(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                         const Drawing& drawing);

}  // namespace kalvo
