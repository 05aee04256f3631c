// The scales printed along two sides of a picture: a line over a range of world values, with a labelled
// stroke at each readable value.
#pragma once

#include <functional>

#include "platform/graphics/canvas.h"

namespace kalvo {

struct PaperScale {
  double from = 0;
  double to = 0;
  // Where a world value of the range lies on the page.
  std::function<Point(double)> at;
  // From the line, away from the picture. The labels of a scale with sideways strokes stand upright.
  Point stroke;
  int most_ticks = 0;
  Font font;
};

// Each label stands centred above or to the left of the end of its stroke.
void PrintPaperScale(Canvas& canvas, const PaperScale& scale);

}  // namespace kalvo
