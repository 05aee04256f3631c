// Which cells of the mesh's grid are split 2 x 2, and how often, so that the cells follow the features of
// the drawing that are smaller than a cell: the size that the triangles should have at each point.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// Something of the drawing that asks for cells no larger than `size` near it: cells whose centre lies
// nearer to it than `reach_cells` of their own sides and `reach` more are split, at most `levels` times.
// Cells larger than `graded_to` are split only where they hold points that cells of that size would reach:
// beyond, the cells grow as fast as their neighbours let them.
struct SizeFeature {
  // The distance is measured to the entity, or else to the segment (a point where its ends meet).
  const Entity* entity = nullptr;
  Line2D segment;
  double size = 0;
  double reach_cells = 0;
  double reach = 0;
  int levels = 1 << 20;
  // How large the feature itself is: where the cells cannot all be as small as asked, those of the largest
  // features grow first.
  double scale = 0;
  // The largest cells near it whose results are not much worse, when the budget makes them grow: 0 where
  // any growth costs its values, as at a hole, whose peak comes out low.
  double coarsest = 0;
  int contour = -1;  // that it belongs to
  // A hole that is a circle: no cell wholly within it is split for the feature.
  Circle2D hole;
  double graded_to = HUGE_VAL;

  double Distance(Point2D point) const;
  // Whether cells of that side near it are coarser than it bears without a word.
  bool CoarserThanItBears(double cell) const { return cell > coarsest * (1 + 1e-9); }
  // How near to it the centre of a cell of that side is split.
  double ReachOf(double cell) const;
  Box2D Bounds() const;
};

// min, min + step, ... by repeated addition, up to the first position at or beyond max.
std::vector<double> GridPositions(double min, double max, double step);
// The cell between those positions that holds the coordinate, the first or last for one beyond them.
int CellIndex(const std::vector<double>& positions, double coordinate);

// A cell of level L is a grid cell split L times: column and row count such cells from the grid's lower left.
struct TreeCell {
  int level = 0;
  int column = 0;
  int row = 0;

  bool operator==(const TreeCell&) const = default;
};

class CellTree {
 public:
  // The grid lines are xs and ys, `step` apart. Cells are split no deeper than `max_level`. Neighbours,
  // across a side or a corner, differ by one level at most. No more than `most_splits` cells are split,
  // for the features and for the balance between neighbours: beyond, the tree says that it overflowed, and
  // it is left unfinished where the features alone split more.
  CellTree(const std::vector<double>& xs, const std::vector<double>& ys, double step,
           const std::vector<SizeFeature>& features, int max_level, int most_splits);

  bool overflowed() const { return overflowed_; }
  // The grid's cells that features lie within reach of, by key in the grid's order, with those features.
  using NearFeatures = std::vector<std::pair<std::int64_t, std::vector<int>>>;
  static NearFeatures FeaturesNear(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                                   const std::vector<SizeFeature>& features);
  // The same, with `near` found for these features or ones that reach further, at the same places in the
  // list.
  CellTree(const std::vector<double>& xs, const std::vector<double>& ys, double step,
           const std::vector<SizeFeature>& features, const NearFeatures& near, int max_level,
           int most_splits);
  // Whether the features and the balance would split more than `most_splits` cells.
  static bool SplitsMoreThan(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                             const std::vector<SizeFeature>& features, const NearFeatures& near,
                             int max_level, int most_splits);

  // The level of the finest cells; 0 when no cell is split.
  int depth() const { return depth_; }
  double step() const { return step_; }
  double SizeOf(const TreeCell& cell) const { return step_ / (1 << cell.level); }
  Box2D BoxOf(const TreeCell& cell) const;
  // The leaf that holds the point; one at the grid's rim for a point beyond it.
  TreeCell LeafAt(Point2D point) const;
  double SizeAt(Point2D point) const { return SizeOf(LeafAt(point)); }
  // Every leaf, those of a grid cell after each other, the grid's cells row by row, until f returns false.
  template <class F>
  void ForEachLeaf(F f) const;
  // The leaves that meet the box, in place of those that `leaves` held.
  void LeavesIn(const Box2D& box, std::vector<TreeCell>& leaves) const;
  // The position of the grid point (column, row) of the finest level.
  Point2D FinestPoint(std::int64_t column, std::int64_t row) const;
  std::int64_t FinestColumns() const { return (static_cast<std::int64_t>(xs_.size()) - 1) << depth_; }
  std::int64_t FinestRows() const { return (static_cast<std::int64_t>(ys_.size()) - 1) << depth_; }

 private:
  bool Exists(const TreeCell& cell) const;
  // The node of a grid cell.
  int GridNode(int column, int row) const { return row * (static_cast<int>(xs_.size()) - 1) + column; }
  // Splits the cell of the node, and returns the node of its first child.
  int Split(const TreeCell& cell, int node);
  // The cell's box is `box`.
  void Refine(const TreeCell& cell, int node, const Box2D& box, const std::vector<SizeFeature>& features,
              const std::vector<int>& near);
  void Balance();
  template <class F>
  bool ForEachLeafOf(const TreeCell& cell, int node, F& f) const;
  void AddLeavesIn(const TreeCell& cell, int node, const Box2D& own, const Box2D& box,
                   std::vector<TreeCell>& leaves) const;
  // The point where the lines between the cell's children cross, and the box of a child in a cell's box.
  Point2D Middle(const TreeCell& cell) const;
  static Box2D ChildBox(const Box2D& box, Point2D middle, int child);
  static TreeCell Child(const TreeCell& cell, int child) {
    return {cell.level + 1, 2 * cell.column + child / 2, 2 * cell.row + child % 2};
  }

  const std::vector<double>& xs_;
  const std::vector<double>& ys_;
  double step_;
  int max_level_;
  int most_splits_;
  int splits_ = 0;
  bool overflowed_ = false;
  int depth_ = 0;
  // The grid's cells row by row, then the children of the split cells, four at a time: the first child of
  // each, or -1 for a leaf.
  std::vector<int> first_child_;
  std::vector<int> parent_;  // by node, -1 for a grid cell
  // By level, the split cells and their nodes.
  struct SplitCell {
    TreeCell cell;
    int node;
  };
  std::vector<std::vector<SplitCell>> split_;
  std::vector<std::vector<int>> kept_;  // by level, while the tree is refined
};

template <class F>
void CellTree::ForEachLeaf(F f) const {
  for (int row = 0; row + 1 < static_cast<int>(ys_.size()); ++row) {
    for (int column = 0; column + 1 < static_cast<int>(xs_.size()); ++column) {
      if (!ForEachLeafOf({0, column, row}, GridNode(column, row), f)) return;
    }
  }
}

template <class F>
bool CellTree::ForEachLeafOf(const TreeCell& cell, int node, F& f) const {
  const int first = first_child_[node];
  if (first < 0) return f(cell);
  for (int child = 0; child < 4; ++child) {
    if (!ForEachLeafOf(Child(cell, child), first + child, f)) return false;
  }
  return true;
}

}  // namespace kalvo
