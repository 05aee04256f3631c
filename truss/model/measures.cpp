// Sizes derived from a truss.
#include "truss/model/measures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalvo::truss {

// Derives extents, lengths and angles from a truss in single passes over its nodes or rods.
// Degenerate input has set answers: no nodes give a default box, and no rod of positive length
// gives no shortest length.
void Bounds::Include(Position point) {
  min = {std::min(min.x, point.x), std::min(min.y, point.y)};
  max = {std::max(max.x, point.x), std::max(max.y, point.y)};
}

Bounds NodeBounds(const TrussModel& model) {
  if (model.nodes.empty()) return {};
  // Starting from the first node keeps the origin out of the box when no node is near it.
  Bounds box{PositionOf(model.nodes.front()), PositionOf(model.nodes.front())};
  for (const TrussNode& node : model.nodes) box.Include(PositionOf(node));
  return box;
}

double ScaleToFit(const Bounds& box, double width, double height) {
  // A flat box is scaled by its other side alone, which avoids dividing by zero. Otherwise the
  // tighter side decides: 20 by 5 into 400 by 200 gives 20, not 40.
  if (box.Width() == 0) return box.Height() == 0 ? 1 : height / box.Height();
  if (box.Height() == 0) return width / box.Width();
  return std::min(width / box.Width(), height / box.Height());
}

double RodLength(const TrussModel& model, const TrussRod& rod) {
  const TrussNode& a = model.nodes[rod.first];
  const TrussNode& b = model.nodes[rod.second];
  return std::hypot(b.x - a.x, b.y - a.y);
}

std::optional<double> ShortestRodLength(const TrussModel& model) {
  std::optional<double> shortest;
  for (const TrussRod& rod : model.rods) {
    const double length = RodLength(model, rod);
    if (length > 0) shortest = std::min(length, shortest.value_or(length));
  }
  return shortest;
}

double MaxAbsDisplacement(const TrussModel& model) {
  double largest = 0;
  for (const TrussNode& node : model.nodes) {
    largest = std::max({largest, std::abs(node.displacement.u), std::abs(node.displacement.v)});
  }
  return largest;
}

double VectorAngle(double x, double y) {
  // The negative x axis gives minus pi, where atan2 would return plus pi for a positive zero.
  if (y == 0) return x < 0 ? -std::numbers::pi : 0;
  return std::atan2(y, x);
}

}  // namespace kalvo::truss
