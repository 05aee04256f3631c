// The edit window's picture of a drawing, painted on an image: what a loaded section or plate shows first.
#pragma once

#include "core/editor/editor_settings.h"
#include "core/editor/view/grid.h"
#include "core/geometry/contour/surface_painter.h"
#include "core/geometry/view/painters.h"
#include "platform/graphics/image.h"

namespace kalvo {

// A window of 100 x 60 mm at 4 pixels to the millimetre.
inline ViewTransform FuzzView() {
  return {.client_width_mm = 100, .client_height_mm = 60, .viewport = {0, 0, 1000, 600}};
}

inline void PaintDrawing(const Drawing& drawing, const ViewTransform& view, const GridSettings& grid,
                         bool surface_shown, const auto& paint_more) {
  const EditorColors colors;
  Image image({400, 240});
  Canvas canvas = image.GetCanvas();
  canvas.SetMapping(Mapping::YUp({1000, 600}, {400, 240}));
  if (surface_shown) canvas.Fill(SurfaceRegion(canvas, view, drawing), colors.surface);
  DrawEditorGrid(canvas, view, grid, colors.grid);
  DrawAuxEntityList(canvas, view, colors, drawing);
  DrawEntityList(canvas, view, colors, drawing, drawing.MainEntityList());
  DrawSurfaceContours(canvas, view, colors, drawing);
  paint_more(canvas, colors);
}

}  // namespace kalvo
