// The grid behind a drawing.
#pragma once

#include "core/editor/editor_settings.h"
#include "core/geometry/view/view_transform.h"

namespace kalvo {

class Canvas;

// Under the view's mapping. Where its lines would lie closer than about 8 pixels, only every second, fifth
// or tenth line is drawn, and a grid finer still is left out; the grid's step stays what it is.
void DrawEditorGrid(Canvas& canvas, const ViewTransform& view, const GridSettings& grid, Color color);

}  // namespace kalvo
