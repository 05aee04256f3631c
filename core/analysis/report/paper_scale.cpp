#include "core/analysis/report/paper_scale.h"

#include <cmath>

#include "platform/system/axis_ticks.h"
#include "platform/system/text.h"

namespace kalvo {

void PrintPaperScale(Canvas& canvas, const PaperScale& scale) {
  const Canvas::Guard guard(canvas);
  Font font = scale.font;
  font.angle = scale.stroke.x != 0 ? 90 : 0;
  canvas.SetFont(font);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kBottom);
  canvas.SetPen({});
  canvas.Line(scale.at(scale.from), scale.at(scale.to));

  const AxisTicks ticks = ComputeAxisTicks(scale.from, scale.to, scale.most_ticks);
  // A tick that misses zero or an end of the range by a rounding error is still on it.
  const double rounding = 1e-6 * ticks.step;
  for (int i = 0; i < ticks.count; ++i) {
    const double value = std::abs(ticks.At(i)) < rounding ? 0 : ticks.At(i);
    if (value < scale.from - rounding || value > scale.to + rounding) continue;
    const Point foot = scale.at(value);
    canvas.Line(foot, foot + scale.stroke);
    canvas.Text(foot + scale.stroke, Format("%g", value));
  }
}

}  // namespace kalvo
