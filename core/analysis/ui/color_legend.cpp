// The colour bar, its labels and its title.
#include "core/analysis/ui/color_legend.h"

#include <cmath>

#include "core/geometry/view/color_scale.h"
#include "platform/graphics/decoration.h"
#include "platform/system/text.h"

namespace kalvo {
namespace {

constexpr int kLabelIntervals = 15;
constexpr int kLabelGap = 10;

// Each level is rounded from the top of the bar instead of adding up rounded heights, so errors do
// not accumulate and neighbouring bands share an edge. With 128 bands on a height of 300, levels 1
// and 2 lie 2 and 5 below the top, and level 128 exactly 300.
int Level(Rect bar, int step, int steps) {
  return bar.top + std::lround(static_cast<double>(step) * bar.Height() / steps);
}

}  // namespace

void PaintColorScale(Canvas& canvas, Rect bar) {
  const Canvas::Guard guard(canvas);
  for (int band = 0; band < kScaleColors; ++band) {
    const Rect strip = {bar.left, Level(bar, band, kScaleColors), bar.right,
                        Level(bar, band + 1, kScaleColors)};
    // Dividing by one less than the number of bands lets the first band take the value 1 and the
    // last exactly 0.
    canvas.Fill(strip, ValueToColour(1 - band / (kScaleColors - 1.0)));
  }
  DrawBevel(canvas, bar, kBlack, kBlack);
  DrawBevel(canvas, bar.Inset(-1), kWhite, kDarkGray);
}

void DrawColorLegend(Canvas& canvas, ValueRange range, Rect bar, double label_share) {
  PaintColorScale(canvas, bar);
  const Canvas::Guard guard(canvas);
  // The font must be set before the labels are measured. A bar 300 high has steps of 20, so a
  // share of 0.5 gives a size of 10.
  canvas.SetFont({.size = bar.Height() / kLabelIntervals * label_share});
  canvas.SetTextColor(kBlack);
  canvas.SetTextAlign(AlignX::kRight, AlignY::kBaseline);
  const auto label = [&](int k) {
    // Label 0 is the maximum: from 150 down to 0, label 1 reads 140.00.
    return Format("%.2f", std::lerp(range.max, range.min, 1.0 * k / kLabelIntervals));
  };
  // The wider of the two end labels sets the column for them all.
  const int width =
      std::max(canvas.TextExtent(label(0)).width, canvas.TextExtent(label(kLabelIntervals)).width);
  for (int k = 0; k <= kLabelIntervals; ++k) {
    // The x given is the right edge of the text, so the decimals line up.
    canvas.Text({bar.right + width + kLabelGap, Level(bar, k, kLabelIntervals)}, label(k));
  }
}

void DrawLegendTitle(Canvas& canvas, std::string_view title, int height, Point bottom_centre) {
  const Canvas::Guard guard(canvas);
  canvas.SetFont({.size = 0.87 * height, .bold = true});
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kBottom);
  DrawShadowedText(canvas, bottom_centre, title, kBlack, kWhite, {2, 2});
}

}  // namespace kalvo
