// The features of a drawing that ask for cells smaller than the grid's: circles and arcs of small radius,
// polylines that turn like a curve or whose segments are short, small contours, and walls thin across the
// material.
#pragma once

#include <vector>

#include "core/analysis/mesh/cell_tree.h"
#include "core/analysis/mesh/contour_pieces.h"

namespace kalvo {

// With `rounds`, for the stress function of a twisted section, whose error a curved boundary spreads over
// the whole section, the cells within a radius of a circle or arc less than 24 cells in radius are split
// once too, and the sides of a polygon drawn on a curve that turn by 2 degrees or more have cells of a
// tenth of their length.
std::vector<SizeFeature> FindSizeFeatures(const ContourPieces& pieces, const Box2D& box, double step,
                                          bool rounds);

}  // namespace kalvo
