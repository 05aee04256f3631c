// Results as colours on the surface, on the screen and on paper. The canvas carries the view's mapping.
#pragma once

#include "core/analysis/task/analysis.h"
#include "core/geometry/view/editor_colors.h"
#include "core/geometry/view/view_transform.h"
#include "platform/graphics/canvas.h"

namespace kalvo {

// Fills every triangle with the colour of its value within the range; the middle colour when the range has
// no width.
void DrawResultMap(Canvas& canvas, const ViewTransform& view, const Mesh& mesh, ValueRange range);

// The contours of the deformed plate, the largest displacement drawn `length` millimetres long.
void DrawDeformedBoundary(Canvas& canvas, const ViewTransform& view, const Mesh& mesh, double length,
                          Color color);

// The map of the mesh; or, for a section that needed none, the bands of the closed-form stress within its
// contours.
void DrawResultOrSectionStress(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                               const Drawing& drawing, const Analysis& analysis);

}  // namespace kalvo
