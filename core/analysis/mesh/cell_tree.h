// Which cells of the mesh's grid are split 2 x 2, and how often, so that the triangles follow features
// smaller than a cell: circles and arcs of small radius, small contours and walls thinner than a cell.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// A cell of level L is a grid cell split L times: column and row count such cells from the grid's lower left.
struct TreeCell {
  int level = 0;
  int column = 0;
  int row = 0;

  bool operator==(const TreeCell&) const = default;
};

enum class CellSide { kLeft, kRight, kBottom, kTop };

class CellTree {
 public:
  // The grid lines are xs and ys, `step` apart. Cells are split no deeper than `max_level`, and no further
  // than keeps about `max_triangles` triangles. With `rounds`, the cells within a radius of any circle or
  // arc not many cells in radius are split once. Neighbours across a side differ by at most one level, and
  // a cell with finer neighbours lies wholly inside or wholly outside the surface.
  CellTree(const Drawing& drawing, const std::vector<double>& xs, const std::vector<double>& ys, double step,
           int max_level, int max_triangles, bool rounds);

  // The level of the finest cells; 0 when no cell is split.
  int depth() const { return depth_; }
  // The cells that are not split, of one column or one row of grid cells, in no particular order.
  std::vector<TreeCell> LeavesOfColumn(int column) const;
  std::vector<TreeCell> LeavesOfRow(int row) const;
  // Those of level 1 and finer.
  std::vector<TreeCell> FinerLeaves() const;
  // Whether the neighbour of a leaf across the side is split, so that its side has a node at its middle.
  bool HasFinerNeighbour(const TreeCell& leaf, CellSide side) const;

 private:
  struct NearEntity {
    const Entity* entity;
    double radius;        // of a circle or arc; 0 for a segment
    double contour_size;  // the larger side of its contour's box
    std::array<std::optional<Point2D>, 2> ends;
  };

  Box2D BoxOf(const TreeCell& cell) const;
  const std::vector<int>& EntitiesNear(const TreeCell& cell) const;
  bool IsSplit(const TreeCell& cell) const;
  bool Exists(const TreeCell& cell) const;
  void Split(const TreeCell& cell);
  bool NeedsSplit(const TreeCell& cell) const;
  bool CrossesAThinWall(const TreeCell& cell) const;
  bool TouchesContours(const TreeCell& cell) const;
  bool InSurface(const TreeCell& cell) const;
  // Splits the leaves that have a neighbour two levels finer, and those that a contour meets and that have
  // a finer neighbour, until there are none.
  void Balance(const std::vector<TreeCell>& split);
  bool NeedsBalance(const TreeCell& leaf) const;
  static TreeCell Beside(const TreeCell& cell, CellSide side);
  static TreeCell Parent(const TreeCell& cell);
  static TreeCell Child(const TreeCell& cell, int child);
  std::vector<TreeCell> SplitCells(int level) const;
  void AddLeaves(const TreeCell& cell, std::vector<TreeCell>& leaves) const;

  const Drawing& drawing_;
  const std::vector<double>& xs_;
  const std::vector<double>& ys_;
  double step_;
  bool rounds_;
  int depth_ = 0;
  int triangles_ = 0;  // about as many as the mesh of the leaves will have
  std::vector<NearEntity> entities_;
  std::unordered_map<std::int64_t, std::vector<int>> near_;  // by grid cell: the entities within reach of it
  std::vector<std::unordered_set<std::int64_t>> split_;      // by level
};

}  // namespace kalvo
