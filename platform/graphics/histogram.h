// A histogram as a bar chart.
#pragma once

#include <string_view>

#include "platform/graphics/canvas.h"
#include "platform/system/statistics.h"

namespace kalvo {

// The title, the bars and both labelled axes, all within `rect`. The unit ends the axis of the values.
void DrawHistogram(Canvas& canvas, Rect rect, const Histogram& histogram, std::string_view title,
                   std::string_view unit);

}  // namespace kalvo
