/*
 * Converts axis values to pixels, lists the visible grid lines and snaps values to a step. An axis
 * maps its origin to pixel 0 and its end to the full length.
 */
#include "bearing/graph/plot_view.h"

#include <cmath>

#include "platform/graphics/types.h"

namespace kalvo::bearing {

int PlotAxis::ToPixel(double value, int length) const {
  return ToCoordinate(std::round((value - origin_) / size_ * length));
}

std::vector<double> PlotAxis::GridLines(double anchor, double step, int length) const {
  constexpr double kLeastSpacing = 3;
  std::vector<double> lines;
  // Written as a negation so that a NaN spacing also yields no lines.
  if (!(step / size_ * length >= kLeastSpacing)) return lines;
  // Starts at the first line not below the origin: origin 30, anchor 0 and step 20 give k = 2, the
  // line at 40.
  for (double k = std::ceil((origin_ - anchor) / step); anchor + k * step <= End(); ++k) {
    lines.push_back(anchor + k * step);
  }
  return lines;
}

// With step 5, 8 becomes 10 but -8 becomes -5.
double SnapToCursorStep(double value, double step) {
  return (value < 0 ? std::trunc(value / step) + 0.0 : std::round(value / step)) * step;  // never -0
}

}  // namespace kalvo::bearing
