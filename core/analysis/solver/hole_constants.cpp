// The finite-difference grid of the hole constants. Its interior points form a band system, which is solved
// for the source and for a unit value on each hole; the balance of flux round the holes then leaves a small
// dense system for the constants.
#include "core/analysis/solver/hole_constants.h"

#include <numeric>

#include "core/analysis/mesh/boundary_grid.h"
#include "core/analysis/section/contour_proximity.h"
#include "core/geometry/contour/contour.h"

namespace kalvo {
namespace {

// Calls visit(column, row, centre) for the cells of the grid over the box.
void ForEachCell(const Box2D& box, double step, auto visit) {
  const std::vector<double> xs = GridPositions(box.left, box.right, step);
  const std::vector<double> ys = GridPositions(box.bottom, box.top, step);
  for (int row = 0; row + 1 < std::ssize(ys); ++row) {
    for (int column = 0; column + 1 < std::ssize(xs); ++column) {
      visit(column, row, Midpoint({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}));
    }
  }
}

struct GridPoint {
  enum Kind { kOutside, kInterior, kOuterBoundary, kHole };

  Kind kind = kOutside;
  int index = 0;  // of the interior unknown, or of the inner contour
};

// The corners of the cells inside the surface, within a margin of outside points, so that every point of
// the section has four neighbours. Points are stored across the shorter side, which keeps the band narrow.
class Grid {
 public:
  Grid(const Drawing& drawing, const Box2D& box, double step) {
    const int columns = std::ssize(GridPositions(box.left, box.right, step));
    const int rows = std::ssize(GridPositions(box.bottom, box.top, step));
    column_stride_ = columns > rows ? rows + 2 : 1;
    row_stride_ = columns > rows ? 1 : columns + 2;
    points_.resize(std::size_t(columns + 2) * (rows + 2));

    ForEachCell(box, step, [&](int column, int row, Point2D centre) {
      if (!PointInSurface(drawing, centre)) return;
      for (int corner : {0, column_stride_, row_stride_, column_stride_ + row_stride_}) {
        points_[Slot(column, row) + corner].kind = GridPoint::kInterior;
      }
    });
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        Classify(drawing, Slot(column, row), {box.left + column * step, box.bottom + row * step});
      }
    }
    for (GridPoint& point : points_) {
      if (point.kind == GridPoint::kInterior) point.index = interior_count_++;
    }
  }

  int interior_count() const { return interior_count_; }

  // Calls visit(point, neighbour) for every pair of adjacent points of the section, once in each order.
  void ForEachLink(auto visit) const {
    for (int slot = 0; slot < std::ssize(points_); ++slot) {
      if (points_[slot].kind == GridPoint::kOutside) continue;
      for (int neighbour : Neighbours(slot)) {
        if (points_[neighbour].kind != GridPoint::kOutside) visit(points_[slot], points_[neighbour]);
      }
    }
  }

 private:
  int Slot(int column, int row) const { return (column + 1) * column_stride_ + (row + 1) * row_stride_; }

  std::array<int, 4> Neighbours(int slot) const {
    return {slot - row_stride_, slot + row_stride_, slot - column_stride_, slot + column_stride_};
  }

  // A point with an outside neighbour belongs to the nearest contour.
  void Classify(const Drawing& drawing, int slot, Point2D position) {
    const auto outside = [&](int other) { return points_[other].kind == GridPoint::kOutside; };
    if (outside(slot) || std::ranges::none_of(Neighbours(slot), outside)) return;
    const ContourIndex contour = *NearestContourIndex(drawing, position);
    points_[slot] = {contour.outer ? GridPoint::kOuterBoundary : GridPoint::kHole, contour.index};
  }

  std::vector<GridPoint> points_;
  int column_stride_ = 0;
  int row_stride_ = 0;
  int interior_count_ = 0;
};

// 4 phi - (sum over the interior neighbours), by interior point.
BandMatrix InteriorMatrix(const Grid& grid) {
  const auto for_each_interior_link = [&](auto visit) {
    grid.ForEachLink([&](GridPoint point, GridPoint neighbour) {
      if (point.kind == GridPoint::kInterior && neighbour.kind == GridPoint::kInterior) {
        visit(point.index, neighbour.index);
      }
    });
  };
  int half_bandwidth = 0;
  for_each_interior_link([&](int i, int j) { half_bandwidth = std::max(half_bandwidth, j - i); });
  BandMatrix matrix(grid.interior_count(), half_bandwidth);
  for (int i = 0; i < matrix.size(); ++i) matrix(i, i) = 4;
  for_each_interior_link([&](int i, int j) { matrix(i, j) = -1; });
  return matrix;
}

// The links that leave the holes. Over those of one hole, (constant - phi at the far end) sums to its flux.
struct HoleLinks {
  HoleLinks(const Grid& grid, int holes)
      : to_interior(holes, Vector(grid.interior_count())), balance(holes, holes - 1) {
    grid.ForEachLink([&](GridPoint point, GridPoint neighbour) {
      if (point.kind != GridPoint::kHole) return;
      balance.matrix(point.index, point.index) += 1;
      if (neighbour.kind == GridPoint::kHole) balance.matrix(point.index, neighbour.index) -= 1;
      if (neighbour.kind == GridPoint::kInterior) to_interior[point.index][neighbour.index] += 1;
    });
  }

  std::vector<Vector> to_interior;  // by hole: the number of links to each interior point
  BandSystem balance;               // without the terms of the interior points
};

double Dot(const Vector& a, const Vector& b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

}  // namespace

std::optional<std::vector<HoleValue>> SolveHoleValues(const Drawing& drawing, double source, double step,
                                                      SolveProgress progress) {
  const int count = std::ssize(drawing.surface.inner);
  std::vector<HoleValue> holes(count);
  const std::optional<Box2D> box = ContoursBoundingBox(drawing);
  if (count == 0 || !box) return holes;

  const Grid grid(drawing, *box, step);
  auto [to_interior, balance] = HoleLinks(grid, count);
  std::vector<Vector> right_sides = to_interior;
  right_sides.emplace_back(grid.interior_count(), source * step * step);
  const auto fields = SolveBanded(InteriorMatrix(grid), std::move(right_sides), progress);
  if (!fields) return std::nullopt;

  std::vector<bool> on_grid(count);
  for (int k = 0; k < count; ++k) {
    on_grid[k] = balance.matrix(k, k) != 0;
    if (!on_grid[k]) {
      balance.matrix(k, k) = 1;
      continue;
    }
    holes[k].area = ContourGridArea(drawing, drawing.surface.inner[k], step);
    balance.right_side[k] = source * holes[k].area + Dot(to_interior[k], fields->back());
    for (int j = 0; j < count; ++j) balance.matrix(k, j) -= Dot(to_interior[k], (*fields)[j]);
  }
  Progress silent;
  const std::optional<Vector> constants = SolveBanded(std::move(balance), {silent});
  if (!constants) return std::nullopt;
  for (int k = 0; k < count; ++k) {
    if (on_grid[k]) holes[k].constant = (*constants)[k];
  }
  return holes;
}

double ContourGridArea(const Drawing& drawing, const Contour& contour, double step) {
  int cells = 0;
  ForEachCell(ContourBoundingBox(drawing, contour), step,
              [&](int, int, Point2D centre) { cells += PointInContour(drawing, contour, centre); });
  return cells * step * step;
}

}  // namespace kalvo
