// The sweep that turns the cells of a grid into triangles.
#include "core/analysis/mesh/mesh_generator.h"

#include <algorithm>
#include <limits>
#include <map>

#include "core/analysis/mesh/boundary_grid.h"
#include "core/analysis/mesh/cell_tree.h"
#include "core/analysis/mesh/mesh_cleanup.h"
#include "core/geometry/contour/contour.h"

namespace kalvo {
namespace {

// A surface that needs more cells to find its triangles fills next to nothing of its box.
constexpr double kMaxCells = 2e7;
// Cells are split at most this often: 1/1024 of a cell a side.
constexpr int kMaxLevel = 10;
// The split cells are planned to leave room for the triangles that the boundary and the clean-up add.
constexpr double kTriangleShare = 0.8;

struct GridPoint {
  int column = 0;
  int row = 0;
  Point2D position;
  bool inside = false;
  std::optional<MeshNode> node;  // once a cell has settled where the point goes
  std::int64_t serial = 0;       // counts the points of the finest grid in the order of the sweep
};

// Corners 0 and 2 lie on the line that the sweep has reached, 1 and 3 on the next; 0 is the lower left.
using Cell = std::array<GridPoint*, 4>;
using CellNodes = std::array<MeshNode, 4>;

// Whether the corners keep the sense of rotation that their grid points have, and enclose an area.
bool KeepsItsTurn(const Cell& cell, const CellNodes& nodes, const MeshTriangle& triangle) {
  const auto [a, b, c] = triangle;
  const double placed = SignedArea({nodes[a].point, nodes[b].point, nodes[c].point});
  const double grid = SignedArea({cell[a]->position, cell[b]->position, cell[c]->position});
  return placed * grid > 0;
}

bool AllKeepTheirTurn(const Cell& cell, const CellNodes& nodes, const std::vector<MeshTriangle>& triangles) {
  return std::ranges::all_of(triangles, [&](const MeshTriangle& t) { return KeepsItsTurn(cell, nodes, t); });
}

// Two triangles; one when two corners have met; none when more have.
std::vector<MeshTriangle> SplitCellQuad(const Cell& cell, const CellNodes& nodes) {
  std::vector<std::pair<int, int>> pairs;
  for (int i = 0; i < 4; ++i) {
    for (int j = i + 1; j < 4; ++j) {
      if (nodes[i].point == nodes[j].point) pairs.emplace_back(i, j);
    }
  }
  if (pairs.empty()) {
    // A corner pulled inside the cell, past the diagonal 0-3, makes the quad concave there: only the
    // other diagonal divides it without a fold.
    const std::vector<MeshTriangle> usual = {{0, 3, 1}, {0, 2, 3}};
    const std::vector<MeshTriangle> other = {{0, 2, 1}, {1, 2, 3}};
    return AllKeepTheirTurn(cell, nodes, usual) || !AllKeepTheirTurn(cell, nodes, other) ? usual : other;
  }
  if (pairs.size() > 1) return {};

  // Of the two, drop the one that has strayed more from its grid lines.
  const auto [i, j] = pairs.front();
  const Point2D shift = nodes[i].point - cell[i]->position;
  const bool drop_second = (shift.x == 0 || shift.y == 0) && nodes[j].point != cell[j]->position;
  constexpr MeshTriangle kWithout[] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
  return {kWithout[drop_second ? j : i]};
}

// Moves along the longer side of the box, a line of grid points at a time; where cells are split, a cell
// of the finest grid at a time.
class Sweep {
 public:
  Sweep(const Drawing& drawing, const std::vector<double>& xs, const std::vector<double>& ys, double step,
        bool wide, const CellTree& tree)
      : drawing_(drawing),
        tree_(tree),
        wide_(wide),
        base_xs_(xs),
        base_ys_(ys),
        xs_(SubdividedPositions(xs, tree.depth())),
        ys_(SubdividedPositions(ys, tree.depth())) {
    // The lines of each level are crossed with the contours where cells of that level lie; those of the
    // grid everywhere.
    std::vector<std::optional<Box2D>> reach(tree.depth() + 1);
    reach[0] = Box2D{xs_.front(), ys_.back(), xs_.back(), ys_.front()};
    for (const TreeCell& leaf : tree.FinerLeaves()) {
      const Box2D box = BoxOf(leaf);
      std::optional<Box2D>& level = reach[leaf.level];
      level = level ? Box2D{std::min(level->left, box.left), std::max(level->top, box.top),
                            std::max(level->right, box.right), std::min(level->bottom, box.bottom)}
                    : box;
    }
    for (int level = 0; level <= tree.depth(); ++level) {
      const int every = 1 << (tree.depth() - level);
      std::vector<double> level_xs, level_ys;
      for (std::size_t i = 0; i < xs_.size(); i += every) level_xs.push_back(xs_[i]);
      for (std::size_t i = 0; i < ys_.size(); i += every) level_ys.push_back(ys_[i]);
      grids_.emplace_back(drawing, std::move(level_xs), std::move(level_ys), step / (1 << level),
                          reach[level].value_or(Box2D{}));
    }
  }

  // A strip of grid cells at a time, and in it along the sweep, then across it; a cell's lower left corner
  // stands for it. Behind the strip no point is used again.
  Mesh Run(Progress& progress) && {
    const int strips = std::ssize(wide_ ? base_xs_ : base_ys_) - 1;
    for (int strip = 0; strip < strips; ++strip) {
      progress.SetPercent(30 * strip / strips);
      KeepNodesBefore((static_cast<std::int64_t>(strip) << tree_.depth()) * Across());
      std::vector<TreeCell> leaves = wide_ ? tree_.LeavesOfColumn(strip) : tree_.LeavesOfRow(strip);
      std::ranges::sort(leaves, {}, [&](const TreeCell& leaf) {
        const int shift = tree_.depth() - leaf.level;
        return std::pair(wide_ ? leaf.column << shift : leaf.row << shift,
                         wide_ ? leaf.row << shift : leaf.column << shift);
      });
      for (const TreeCell& leaf : leaves) AddLeaf(leaf);
    }
    KeepNodesBefore(std::numeric_limits<std::int64_t>::max());

    for (const auto& triangle : triangles_) {
      MeshTriangle& indices = mesh_.triangles.emplace_back();
      for (int i = 0; i < 3; ++i)
        indices[i] = std::ranges::lower_bound(serials_, triangle[i]) - serials_.begin();
    }
    return std::move(mesh_);
  }

 private:
  // Points of the finest grid across the sweep.
  std::int64_t Across() const { return std::ssize(wide_ ? ys_ : xs_); }

  void AddLeaf(const TreeCell& leaf) {
    const int shift = tree_.depth() - leaf.level;
    const std::array<std::pair<int, int>, 4> steps = {
        std::pair{0, 0}, wide_ ? std::pair{1, 0} : std::pair{0, 1}, wide_ ? std::pair{0, 1} : std::pair{1, 0},
        std::pair{1, 1}};
    Cell cell;
    for (int i = 0; i < 4; ++i) {
      cell[i] = &PointAt((leaf.column + steps[i].first) << shift, (leaf.row + steps[i].second) << shift);
    }
    if (HasMiddleNodes(leaf)) {
      AddTransitionCell(leaf, 1 << shift);
    } else {
      AddCell(cell, leaf.level);
    }
  }

  // The points before the serial become nodes, in their order, when a cell has settled them.
  void KeepNodesBefore(std::int64_t serial) {
    const auto end = points_.lower_bound(serial);
    for (auto point = points_.begin(); point != end; ++point) {
      if (!point->second.node) continue;
      mesh_.nodes.push_back(*point->second.node);
      serials_.push_back(point->first);
    }
    points_.erase(points_.begin(), end);
  }

  Box2D BoxOf(const TreeCell& leaf) const {
    const int shift = tree_.depth() - leaf.level;
    return {xs_[leaf.column << shift], ys_[(leaf.row + 1) << shift], xs_[(leaf.column + 1) << shift],
            ys_[leaf.row << shift]};
  }

  bool HasMiddleNodes(const TreeCell& leaf) const {
    return std::ranges::any_of(
        std::array{CellSide::kLeft, CellSide::kRight, CellSide::kBottom, CellSide::kTop},
        [&](CellSide side) { return tree_.HasFinerNeighbour(leaf, side); });
  }

  // The point of the finest grid, made when first asked for.
  GridPoint& PointAt(int column, int row) {
    const std::int64_t serial = wide_ ? static_cast<std::int64_t>(column) * std::ssize(ys_) + row
                                      : static_cast<std::int64_t>(row) * std::ssize(xs_) + column;
    auto [found, made] = points_.try_emplace(serial);
    GridPoint& point = found->second;
    if (made) {
      point.column = column;
      point.row = row;
      point.position = {xs_[column], ys_[row]};
      point.inside = PointInSurface(drawing_, point.position);
      point.serial = serial;
    }
    return point;
  }

  // A cell beside finer ones lies wholly inside the surface, or wholly outside. Inside, its corners and
  // the middles of its sides that the finer cells share are joined to its centre.
  void AddTransitionCell(const TreeCell& leaf, int size) {
    const int column = leaf.column * size;
    const int row = leaf.row * size;
    const int half = size / 2;
    GridPoint& centre = PointAt(column + half, row + half);
    if (!centre.inside) return;
    // Counter-clockwise from the lower left corner.
    const struct {
      int column;
      int row;
      CellSide side;
    } around[] = {{column, row, CellSide::kBottom},
                  {column + size, row, CellSide::kRight},
                  {column + size, row + size, CellSide::kTop},
                  {column, row + size, CellSide::kLeft}};
    std::vector<GridPoint*> ring;
    for (int i = 0; i < 4; ++i) {
      ring.push_back(&PointAt(around[i].column, around[i].row));
      if (tree_.HasFinerNeighbour(leaf, around[i].side)) {
        const auto& next = around[(i + 1) % 4];
        ring.push_back(&PointAt((around[i].column + next.column) / 2, (around[i].row + next.row) / 2));
      }
    }
    SettleInside(centre);
    for (GridPoint* point : ring) SettleInside(*point);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      triangles_.push_back({centre.serial, ring[i]->serial, ring[(i + 1) % ring.size()]->serial});
    }
  }

  static void SettleInside(GridPoint& point) {
    if (!point.node) point.node = MeshNode{point.position};
  }

  void AddCell(const Cell& cell, int level) {
    if (std::ranges::none_of(cell, &GridPoint::inside) &&
        !PointInSurface(drawing_, Midpoint(cell[0]->position, cell[3]->position))) {
      return;
    }
    CellNodes nodes;
    for (int i = 0; i < 4; ++i) nodes[i] = PlaceCorner(cell, *cell[i], level, true);
    std::vector<MeshTriangle> triangles = SplitCellQuad(cell, nodes);
    // Where a contour corner would fold the cell, the cell cuts the corner off instead.
    if (!AllKeepTheirTurn(cell, nodes, triangles)) {
      CellNodes without;
      for (int i = 0; i < 4; ++i) without[i] = PlaceCorner(cell, *cell[i], level, false);
      if (without != nodes) {
        nodes = without;
        triangles = SplitCellQuad(cell, nodes);
      }
    }
    for (const MeshTriangle& triangle : triangles) {
      std::array<std::int64_t, 3> serials;
      for (int i = 0; i < 3; ++i) {
        cell[triangle[i]]->node = nodes[triangle[i]];
        serials[i] = cell[triangle[i]]->serial;
      }
      triangles_.push_back(serials);
    }
    // A dropped corner beside an interior one ends an edge that the next cell shares. Were that cell to
    // pull it elsewhere, a notch would open between the two.
    for (int i = 0; i < 4; ++i) {
      if (!nodes[i ^ 1].OnContour() || !nodes[i ^ 2].OnContour()) cell[i]->node = nodes[i];
    }
  }

  // An outside corner goes to the nearest boundary node on the edges of the first cell that uses it, or
  // to a contour corner inside that cell.
  MeshNode PlaceCorner(const Cell& cell, const GridPoint& corner, int level, bool with_corners) const {
    if (corner.node) return *corner.node;
    const BoundaryGrid& grid = grids_[level];
    const int shift = tree_.depth() - level;
    if (corner.inside) return {corner.position, grid.MarkerAt(corner.column >> shift, corner.row >> shift)};
    const int column = cell[0]->column >> shift;
    const int row = cell[0]->row >> shift;
    std::vector<MeshNode> boundary;
    if (wide_) grid.GatherAlongColumn(column, row, boundary);
    grid.GatherAlongRow(column, row, boundary);
    grid.GatherAlongRow(column, row + 1, boundary);
    if (!wide_) grid.GatherAlongColumn(column, row, boundary);
    grid.GatherAlongColumn(column + 1, row, boundary);
    if (with_corners) grid.GatherCorners(column, row, boundary);
    const std::optional<int> nearest = FindNearestNode(boundary, corner.position);
    return nearest ? boundary[*nearest] : MeshNode{corner.position};
  }

  const Drawing& drawing_;
  const CellTree& tree_;
  const bool wide_;
  const std::vector<double>& base_xs_;  // of the grid
  const std::vector<double>& base_ys_;
  const std::vector<double> xs_;  // of the finest grid
  const std::vector<double> ys_;
  std::vector<BoundaryGrid> grids_;           // by level
  std::map<std::int64_t, GridPoint> points_;  // by serial, from the strip that the sweep has reached
  std::vector<std::int64_t> serials_;         // by node, ascending
  std::vector<std::array<std::int64_t, 3>> triangles_;  // of serials
  Mesh mesh_;
};

}  // namespace

Mesh GenerateMesh(const Drawing& drawing, double step, Progress& progress, MeshLimits limits,
                  double* finest_step, bool rounds) {
  if (finest_step) *finest_step = step;
  const std::optional<Box2D> box = ContoursBoundingBox(drawing);
  if (!box) return {};
  const double cells = (box->Width() / step + 1) * (box->Height() / step + 1);
  if (!(step > 0 && cells <= kMaxCells)) return {};

  const std::vector<double> xs = GridPositions(box->left, box->right, step);
  const std::vector<double> ys = GridPositions(box->bottom, box->top, step);
  // The finest grid counts its lines in an int.
  int deepest = kMaxLevel;
  while (deepest > 0 &&
         (std::max(std::ssize(xs), std::ssize(ys)) << deepest) > std::numeric_limits<int>::max() / 4) {
    --deepest;
  }
  for (int max_level = deepest;; --max_level) {
    const CellTree tree(drawing, xs, ys, step, max_level, kTriangleShare * limits.triangles, rounds);
    Mesh mesh = Sweep(drawing, xs, ys, step, box->Width() > box->Height(), tree).Run(progress);
    WeldCoincidentNodes(mesh);
    RemoveDegenerateTriangles(mesh, step / (1 << tree.depth()));
    progress.SetPercent(40);
    RemoveUnusedNodes(mesh);
    if (tree.depth() > 0) NumberForNarrowBand(mesh, box->Width() > box->Height());
    progress.SetPercent(50);
    const bool fits =
        std::ssize(mesh.nodes) <= limits.nodes && std::ssize(mesh.triangles) <= limits.triangles;
    if (finest_step) *finest_step = step / (1 << tree.depth());
    if (fits || tree.depth() == 0) return mesh;
    max_level = tree.depth();
  }
}

}  // namespace kalvo
