/*
 * Draws a bar chart from back to front: the white plot, the grid of counts, the bars, the frame,
 * the value axis and then the unit and title. The count axis has to come before the bars, because
 * it settles the rounded-up count at the top of the plot by which they are scaled. Pen, brush and
 * alignment are canvas state that carries over from step to step, so moving a step can change how
 * the next one looks.
 */
#include "platform/graphics/histogram.h"

#include <algorithm>
#include <cmath>

#include "platform/system/axis_ticks.h"
#include "platform/system/text.h"

namespace kalvo {
namespace {

constexpr int kCountDivisions = 5;
constexpr int kMaxValueTicks = 11;
constexpr int kTickLength = 4;

// Draws the grid and the labels of the counts; returns the count at the top of the plot.
int DrawCountAxis(Canvas& canvas, Rect plot, int tallest) {
  // Both divisions round up: a tallest of 11 gives a step of 3 and a top of 12, with lines at 0,
  // 3, 6, 9 and 12. `tallest` must be at least 1, as a step of 0 would be divided by next.
  const int step = (tallest + kCountDivisions - 1) / kCountDivisions;
  const int top = (tallest + step - 1) / step * step;
  canvas.SetPen({kLightGray});
  canvas.SetTextAlign(AlignX::kRight, AlignY::kMiddle);
  for (int count = 0; count <= top; count += step) {
    const int y = plot.bottom - plot.Height() * count / top;
    canvas.Line({plot.left, y}, {plot.right, y});
    canvas.Text({plot.left - kTickLength, y}, Format("%d", count));
  }
  return top;
}

void DrawValueAxis(Canvas& canvas, Rect plot, const Histogram& histogram) {
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kTop);
  const auto tick = [&](const std::string& label, double share) {
    const int x = plot.left + ToCoordinate(plot.Width() * share);
    canvas.Line({x, plot.bottom}, {x, plot.bottom + kTickLength});
    canvas.Text({x, plot.bottom + kTickLength}, label);
  };
  const double range = histogram.largest - histogram.smallest;
  // Equal values leave no range to divide by, so the one value is labelled in the middle; infinite
  // and NaN ranges go the same way.
  if (!std::isnormal(range)) return tick(Format("%g", histogram.smallest), 0.5);
  const AxisTicks ticks = ComputeAxisTicks(histogram.smallest, histogram.largest, kMaxValueTicks);
  const std::vector<std::string> labels = AxisTickLabels(ticks);
  for (int i = 0; i < ticks.count; ++i) {
    const double share = (ticks.At(i) - histogram.smallest) / range;
    // A tick outside the data's range would land beside the plot.
    if (share >= 0 && share <= 1) tick(labels[i], share);
  }
}

}  // namespace

void DrawHistogram(Canvas& canvas, Rect rect, const Histogram& histogram, std::string_view title,
                   std::string_view unit) {
  if (histogram.counts.empty()) return;
  const Canvas::Guard guard(canvas);
  // Measured before the title's font is set, so the margins follow the caller's font.
  const int line = canvas.Metrics().height;
  const Rect plot{rect.left + 2 * line, rect.top + 2 * line, rect.right - line,
                  rect.bottom - 2 * line - kTickLength};
  canvas.Fill(plot, kWhite);
  // The floor of 1 serves a histogram whose counts are all zero.
  const int top = DrawCountAxis(canvas, plot, std::max(1, std::ranges::max(histogram.counts)));

  canvas.SetPen({kInkColor});
  canvas.SetBrush(kAccentColor);
  const int bins = static_cast<int>(histogram.counts.size());
  for (int bin = 0; bin < bins; ++bin) {
    // One bar's right edge is computed exactly as the next one's left: 3 bins over 100 units meet
    // at 33 and 66, and the last ends at 100.
    canvas.Rectangle({plot.left + plot.Width() * bin / bins,
                      plot.bottom - plot.Height() * histogram.counts[bin] / top,
                      plot.left + plot.Width() * (bin + 1) / bins, plot.bottom});
  }
  // With a brush set, the frame would paint over the bars.
  canvas.SetBrush(kNoBrush);
  canvas.Rectangle(plot);
  DrawValueAxis(canvas, plot, histogram);

  canvas.SetTextAlign(AlignX::kRight, AlignY::kBottom);
  canvas.Text({plot.right, rect.bottom}, unit);
  canvas.SetFont({.size = 15, .bold = true});
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kTop);
  canvas.Text({plot.Center().x, rect.top}, title);
}

}  // namespace kalvo
