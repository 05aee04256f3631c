// The grid behind a drawing.
#pragma once

#include "core/editor/editor_settings.h"
#include "core/geometry/view/view_transform.h"

namespace kalvo {

class Canvas;

// Under the view's mapping. A grid finer than two pixels would only fill the window and is left out.
void DrawEditorGrid(Canvas& canvas, const ViewTransform& view, const GridSettings& grid, Color color);

}  // namespace kalvo
