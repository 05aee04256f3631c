// The key to a colour map, on the screen and on paper. All coordinates are device units.
#pragma once

#include <string_view>

#include "core/analysis/section/value_range.h"
#include "platform/graphics/canvas.h"

namespace kalvo {

inline constexpr int kScaleColors = 128;

// The framed bar of colours, the largest value at the top.
void PaintColorScale(Canvas& canvas, Rect bar);

// The bar with 16 values to the right of it, each as high as `label_share` of the step between them.
void DrawColorLegend(Canvas& canvas, ValueRange range, Rect bar, double label_share = 0.5);

// Bold and shadowed, centred above the point; `height` is that of a line of text.
void DrawLegendTitle(Canvas& canvas, std::string_view title, int height, Point bottom_centre);

}  // namespace kalvo
