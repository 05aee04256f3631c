// The sweep that turns the cells of a grid into triangles.
#include "core/analysis/mesh/mesh_generator.h"

#include <algorithm>

#include "core/analysis/mesh/boundary_grid.h"
#include "core/analysis/mesh/mesh_cleanup.h"
#include "core/geometry/contour/contour.h"

namespace kalvo {
namespace {

// A surface that needs more cells to find its triangles fills next to nothing of its box.
constexpr double kMaxCells = 2e7;

struct GridPoint {
  int column = 0;
  int row = 0;
  Point2D position;
  bool inside = false;
  std::optional<MeshNode> node;  // once a cell has settled where the point goes
  int serial = 0;                // counts the points in the order of the sweep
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

// Moves along the longer side of the box, a line of grid points at a time.
class Sweep {
 public:
  Sweep(const Drawing& drawing, const Box2D& box, double step)
      : drawing_(drawing), grid_(drawing, box, step), wide_(box.Width() > box.Height()) {}

  Mesh Run(Progress& progress) && {
    const int strips = std::ssize(wide_ ? grid_.xs() : grid_.ys()) - 1;
    std::vector<GridPoint> reached = MakeLine(0);
    for (int strip = 0; strip < strips; ++strip) {
      progress.SetPercent(30 * strip / strips);
      std::vector<GridPoint> next = MakeLine(strip + 1);
      for (std::size_t i = 0; i + 1 < reached.size(); ++i) {
        AddCell({&reached[i], &next[i], &reached[i + 1], &next[i + 1]});
      }
      KeepNodes(reached);
      reached = std::move(next);
    }
    KeepNodes(reached);

    for (MeshTriangle& triangle : mesh_.triangles) {
      for (int& corner : triangle) corner = std::ranges::lower_bound(serials_, corner) - serials_.begin();
    }
    return std::move(mesh_);
  }

 private:
  std::vector<GridPoint> MakeLine(int line) const {
    const int count = std::ssize(wide_ ? grid_.ys() : grid_.xs());
    std::vector<GridPoint> points(count);
    for (int i = 0; i < count; ++i) {
      GridPoint& point = points[i];
      point.column = wide_ ? line : i;
      point.row = wide_ ? i : line;
      point.position = {grid_.xs()[point.column], grid_.ys()[point.row]};
      point.inside = PointInSurface(drawing_, point.position);
      point.serial = line * count + i;
    }
    return points;
  }

  void KeepNodes(const std::vector<GridPoint>& line) {
    for (const GridPoint& point : line) {
      if (!point.node) continue;
      mesh_.nodes.push_back(*point.node);
      serials_.push_back(point.serial);
    }
  }

  void AddCell(const Cell& cell) {
    if (std::ranges::none_of(cell, &GridPoint::inside) &&
        !PointInSurface(drawing_, Midpoint(cell[0]->position, cell[3]->position))) {
      return;
    }
    CellNodes nodes;
    for (int i = 0; i < 4; ++i) nodes[i] = PlaceCorner(cell, *cell[i], true);
    std::vector<MeshTriangle> triangles = SplitCellQuad(cell, nodes);
    // Where a contour corner would fold the cell, the cell cuts the corner off instead.
    if (!AllKeepTheirTurn(cell, nodes, triangles)) {
      CellNodes without;
      for (int i = 0; i < 4; ++i) without[i] = PlaceCorner(cell, *cell[i], false);
      if (without != nodes) {
        nodes = without;
        triangles = SplitCellQuad(cell, nodes);
      }
    }
    for (MeshTriangle triangle : triangles) {
      for (int& corner : triangle) {
        cell[corner]->node = nodes[corner];
        corner = cell[corner]->serial;
      }
      mesh_.triangles.push_back(triangle);
    }
    // A dropped corner beside an interior one ends an edge that the next cell shares. Were that cell to
    // pull it elsewhere, a notch would open between the two.
    for (int i = 0; i < 4; ++i) {
      if (!nodes[i ^ 1].OnContour() || !nodes[i ^ 2].OnContour()) cell[i]->node = nodes[i];
    }
  }

  // An outside corner goes to the nearest boundary node on the edges of the first cell that uses it, or
  // to a contour corner inside that cell.
  MeshNode PlaceCorner(const Cell& cell, const GridPoint& corner, bool with_corners) const {
    if (corner.node) return *corner.node;
    if (corner.inside) return {corner.position, grid_.MarkerAt(corner.column, corner.row)};
    std::vector<MeshNode> boundary = BoundaryNodesOf(cell[0]->column, cell[0]->row);
    if (with_corners) grid_.GatherCorners(cell[0]->column, cell[0]->row, boundary);
    const std::optional<int> nearest = FindNearestNode(boundary, corner.position);
    return nearest ? boundary[*nearest] : MeshNode{corner.position};
  }

  std::vector<MeshNode> BoundaryNodesOf(int column, int row) const {
    std::vector<MeshNode> nodes;
    if (wide_) grid_.GatherAlongColumn(column, row, nodes);
    grid_.GatherAlongRow(column, row, nodes);
    grid_.GatherAlongRow(column, row + 1, nodes);
    if (!wide_) grid_.GatherAlongColumn(column, row, nodes);
    grid_.GatherAlongColumn(column + 1, row, nodes);
    return nodes;
  }

  const Drawing& drawing_;
  const BoundaryGrid grid_;
  const bool wide_;
  Mesh mesh_;                 // its triangles hold serials until the sweep ends
  std::vector<int> serials_;  // by node, ascending
};

}  // namespace

Mesh GenerateMesh(const Drawing& drawing, double step, Progress& progress) {
  const std::optional<Box2D> box = ContoursBoundingBox(drawing);
  if (!box) return {};
  const double cells = (box->Width() / step + 1) * (box->Height() / step + 1);
  if (!(step > 0 && cells <= kMaxCells)) return {};

  Mesh mesh = Sweep(drawing, *box, step).Run(progress);
  WeldCoincidentNodes(mesh);
  RemoveDegenerateTriangles(mesh, step);
  progress.SetPercent(40);
  RemoveUnusedNodes(mesh);
  progress.SetPercent(50);
  return mesh;
}

}  // namespace kalvo
