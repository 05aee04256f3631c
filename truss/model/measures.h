// Sizes derived from a truss: lengths, the bounding box, the largest displacement.
#pragma once

#include "truss/model/truss_model.h"

namespace kalvo::truss {

// A point or a vector with the y axis pointing up.
struct Position {
  double x = 0;
  double y = 0;
};

struct Bounds {
  Position min;
  Position max;

  double Width() const { return max.x - min.x; }
  double Height() const { return max.y - min.y; }
  Position Centre() const { return {min.x + Width() / 2, min.y + Height() / 2}; }
  bool Contains(Position p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  void Include(Position point);
};

inline Position PositionOf(const TrussNode& node) { return {node.x, node.y}; }

// The box around all nodes; an empty truss gives an empty box at the origin.
Bounds NodeBounds(const TrussModel& model);

// The largest factor by which the box still fits into width x height. A side of no length sets no
// limit, and a single point gives 1.
double ScaleToFit(const Bounds& box, double width, double height);

double RodLength(const TrussModel& model, const TrussRod& rod);

// The length of the shortest rod that has any.
std::optional<double> ShortestRodLength(const TrussModel& model);

// The largest absolute value among the displacement components.
double MaxAbsDisplacement(const TrussModel& model);

// The angle to the x axis in radians, in [-pi, pi); 0 for the zero vector.
double VectorAngle(double x, double y);

}  // namespace kalvo::truss
