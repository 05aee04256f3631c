// The walk along a contour that turns two picks into pieces of its entities.
#pragma once

#include <vector>

#include "core/analysis/section/contour_proximity.h"

namespace kalvo {

// A stretch of one contour entity. On a circle or arc it runs counter-clockwise from `first` to `second`.
struct BoundaryPiece {
  EntityHandle entity;
  Point2D first;
  Point2D second;

  bool operator==(const BoundaryPiece&) const = default;
};

struct ContourPicks {
  ContourPoint from;
  Point2D direction;  // along the boundary at `from`, of any length
  ContourPoint to;
};

// The pieces between the two picks, in the order they are met; none when the picks coincide.
std::vector<BoundaryPiece> WalkContour(const Drawing& drawing, const Contour& contour,
                                       const ContourPicks& picks);

// The arc that the piece covers; nothing when it is straight.
std::optional<Arc2D> PieceArc(const Drawing& drawing, const BoundaryPiece& piece);

Point2D NearestPointOnPiece(const Drawing& drawing, const BoundaryPiece& piece, Point2D point);

}  // namespace kalvo
