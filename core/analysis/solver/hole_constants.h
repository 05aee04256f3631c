// The values that the torsion stress function takes on the holes of a section.
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/solver/band_matrix.h"
#include "core/geometry/entity/drawing.h"

namespace kalvo {

struct HoleValue {
  std::optional<double> constant;  // none for a hole so small that no grid point belongs to it
  double area = 0;
};

// Solves lap(phi) = -source by finite differences on a square grid, with phi = 0 on the outer contours and
// a flux of source * area out of each hole. One entry per inner contour; nothing when the grid finds no
// outer boundary to hold phi.
std::optional<std::vector<HoleValue>> SolveHoleValues(const Drawing& drawing, double source, double step,
                                                      SolveProgress progress);

// The area of the square cells whose centres lie inside the contour.
double ContourGridArea(const Drawing& drawing, const Contour& contour, double step);

}  // namespace kalvo
