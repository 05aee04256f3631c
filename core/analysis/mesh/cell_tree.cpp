// Splitting the grid cells near small features.
#include "core/analysis/mesh/cell_tree.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/mesh/boundary_grid.h"
#include "core/geometry/contour/contour.h"
#include "core/geometry/entity/bounds.h"
#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/distances.h"

namespace kalvo {
namespace {

// Near a circle or arc a cell is at most 1/8 of its radius, which brings the peak at a hole within a few
// per cent; finer cells widen the band more than they mend the peak.
constexpr double kCellsPerRadius = 8;
// A contour is at least four cells across.
constexpr double kCellsPerContour = 4;
// How far from its centre a cell looks for a feature, in cell sizes.
constexpr double kReach = 2.5;
// A circle or arc is looked for a quarter of its radius further: the stress that peaks at a hole falls
// off over a radius or so, and coarse cells there lose the peak.
constexpr double kArcReach = 0.25;
// In a twisted section a circle or arc of less than 24 cells radius has its cells split once within a radius
// of it, on both sides: the error of the stress function, which the curved boundary spreads over the whole
// section, falls to a quarter, and with it that of a drawn round's torsional stiffness.
constexpr double kCellsPerRoundRadius = 24;
constexpr int kRoundLevels = 1;
// A wall, or a gap, gets at least four cells across, split at most three times: constant-strain triangles
// that bend a wall one or two across are several times too stiff, and a gap narrower than a cell may be
// bridged.
constexpr double kWallCells = 4;
constexpr int kThinWallLevels = 3;
// Triangles that a split adds, and that a cell inside the surface has.
constexpr int kTrianglesPerSplit = 6;
constexpr int kTrianglesPerCell = 2;
constexpr CellSide kSides[] = {CellSide::kLeft, CellSide::kRight, CellSide::kBottom, CellSide::kTop};
// Beyond half its diagonal a contour does not meet the cell.
constexpr double kHalfDiagonal = 0.7072;

std::int64_t Key(const TreeCell& cell) {
  return static_cast<std::int64_t>(cell.column) << 32 | static_cast<std::uint32_t>(cell.row);
}

double SubPosition(const std::vector<double>& positions, int level, int index) {
  const int line = index >> level;
  if (line + 1 >= std::ssize(positions)) return positions.back();
  const int parts = 1 << level;
  return positions[line] + (positions[line + 1] - positions[line]) * (index & (parts - 1)) / parts;
}

// On a segment, a circle or an arc of a contour.
std::optional<Point2D> NearestContourPoint(const Entity& entity, Point2D point) {
  if (const auto* line = entity.As<Line2D>()) return NearestPointOnSegment(*line, point);
  if (const auto* circle = entity.As<Circle2D>()) return NearestPointOnCircle(*circle, point);
  if (const auto* shape = entity.As<ArcShape>()) return NearestPointOnArc(shape->arc, point);
  return std::nullopt;
}

bool SameEnd(const std::optional<Point2D>& a, const std::optional<Point2D>& b) { return a && b && *a == *b; }

}  // namespace

CellTree::CellTree(const Drawing& drawing, const std::vector<double>& xs, const std::vector<double>& ys,
                   double step, int max_level, int max_triangles, bool rounds)
    : drawing_(drawing), xs_(xs), ys_(ys), step_(step), rounds_(rounds), split_(max_level + 1) {
  const int columns = std::ssize(xs) - 1;
  const int rows = std::ssize(ys) - 1;
  for (const auto* contours : {&drawing.surface.outer, &drawing.surface.inner}) {
    for (const Contour& contour : *contours) {
      const Box2D contour_box = ContourBoundingBox(drawing, contour);
      const double size = std::max(contour_box.Width(), contour_box.Height());
      for (EntityHandle handle : contour) {
        const Entity* entity = drawing.Find(handle);
        if (!entity) continue;
        const std::optional<Circle2D> circle = GetEntityCircle(*entity);
        entities_.push_back({entity,
                             circle ? circle->radius : 0,
                             size,
                             {GetEntityEndPoint(*entity, 0), GetEntityEndPoint(*entity, 1)}});
        // Every grid cell that a cell within it may look from: as far as a thin wall, or a circle's radius.
        const double margin = (std::max(kReach, kWallCells) + 1) * step + (circle ? circle->radius : 0);
        const Box2D box = EntityBounds(*entity);
        const auto first = [&](const std::vector<double>& lines, double low) {
          return std::max<int>(0, std::ranges::upper_bound(lines, low - margin) - lines.begin() - 2);
        };
        const auto last = [&](const std::vector<double>& lines, double high, int count) {
          return std::min<int>(count - 1, std::ranges::lower_bound(lines, high + margin) - lines.begin());
        };
        for (int column = first(xs, box.left); column <= last(xs, box.right, columns); ++column) {
          for (int row = first(ys, box.bottom); row <= last(ys, box.top, rows); ++row) {
            const Point2D centre = BoxOf({0, column, row}).Centre();
            if (DistanceToEntity(*entity, centre).squared < margin * margin) {
              near_[Key({0, column, row})].push_back(std::ssize(entities_) - 1);
            }
          }
        }
      }
    }
  }

  for (int column = 0; column < columns; ++column) {
    for (int row = 0; row < rows; ++row) {
      if (InSurface({0, column, row})) triangles_ += kTrianglesPerCell;
    }
  }
  for (int level = 0; level < max_level; ++level) {
    std::vector<TreeCell> splits;
    const auto consider = [&](const TreeCell& leaf) {
      if (!IsSplit(leaf) && NeedsSplit(leaf)) splits.push_back(leaf);
    };
    if (level == 0) {
      for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) consider({0, column, row});
      }
    } else {
      for (const TreeCell& parent : SplitCells(level - 1)) {
        for (int child = 0; child < 4; ++child) consider(Child(parent, child));
      }
    }
    const int in_surface =
        std::ranges::count_if(splits, [&](const TreeCell& cell) { return InSurface(cell); });
    if (splits.empty() || triangles_ + kTrianglesPerSplit * in_surface > max_triangles) break;
    for (const TreeCell& cell : splits) Split(cell);
    Balance(splits);
  }
}

std::vector<TreeCell> CellTree::SplitCells(int level) const {
  std::vector<TreeCell> cells;
  for (std::int64_t key : split_[level]) {
    cells.push_back({level, static_cast<int>(key >> 32), static_cast<int>(static_cast<std::uint32_t>(key))});
  }
  return cells;
}

TreeCell CellTree::Child(const TreeCell& cell, int child) {
  return {cell.level + 1, 2 * cell.column + child / 2, 2 * cell.row + child % 2};
}

std::vector<TreeCell> CellTree::FinerLeaves() const {
  std::vector<TreeCell> leaves;
  for (int level = 0; level < depth_; ++level) {
    for (const TreeCell& parent : SplitCells(level)) {
      for (int child = 0; child < 4; ++child) {
        if (!IsSplit(Child(parent, child))) leaves.push_back(Child(parent, child));
      }
    }
  }
  return leaves;
}

std::vector<TreeCell> CellTree::LeavesOfColumn(int column) const {
  std::vector<TreeCell> leaves;
  for (int row = 0; row + 1 < std::ssize(ys_); ++row) AddLeaves({0, column, row}, leaves);
  return leaves;
}

std::vector<TreeCell> CellTree::LeavesOfRow(int row) const {
  std::vector<TreeCell> leaves;
  for (int column = 0; column + 1 < std::ssize(xs_); ++column) AddLeaves({0, column, row}, leaves);
  return leaves;
}

void CellTree::AddLeaves(const TreeCell& cell, std::vector<TreeCell>& leaves) const {
  if (!IsSplit(cell)) {
    leaves.push_back(cell);
    return;
  }
  for (int child = 0; child < 4; ++child) AddLeaves(Child(cell, child), leaves);
}

bool CellTree::HasFinerNeighbour(const TreeCell& leaf, CellSide side) const {
  const TreeCell neighbour = Beside(leaf, side);
  return Exists(neighbour) && IsSplit(neighbour);
}

Box2D CellTree::BoxOf(const TreeCell& cell) const {
  return {SubPosition(xs_, cell.level, cell.column), SubPosition(ys_, cell.level, cell.row + 1),
          SubPosition(xs_, cell.level, cell.column + 1), SubPosition(ys_, cell.level, cell.row)};
}

const std::vector<int>& CellTree::EntitiesNear(const TreeCell& cell) const {
  static const std::vector<int> kNone;
  const auto found = near_.find(Key({0, cell.column >> cell.level, cell.row >> cell.level}));
  return found == near_.end() ? kNone : found->second;
}

bool CellTree::Exists(const TreeCell& cell) const {
  return cell.column >= 0 && cell.row >= 0 && (cell.column >> cell.level) + 1 < std::ssize(xs_) &&
         (cell.row >> cell.level) + 1 < std::ssize(ys_);
}

bool CellTree::IsSplit(const TreeCell& cell) const {
  return cell.level < std::ssize(split_) && split_[cell.level].contains(Key(cell));
}

void CellTree::Split(const TreeCell& cell) {
  split_[cell.level].insert(Key(cell));
  depth_ = std::max(depth_, cell.level + 1);
  if (InSurface(cell)) triangles_ += kTrianglesPerSplit;
}

bool CellTree::NeedsSplit(const TreeCell& cell) const {
  const Box2D box = BoxOf(cell);
  const double size = std::max(box.Width(), box.Height());
  for (int index : EntitiesNear(cell)) {
    const NearEntity& near = entities_[index];
    const double distance = std::sqrt(DistanceToEntity(*near.entity, box.Centre()).squared);
    if (near.radius > 0 && size * kCellsPerRadius > near.radius &&
        distance < kReach * size + kArcReach * near.radius) {
      return true;
    }
    if (rounds_ && near.radius > 0 && cell.level < kRoundLevels &&
        size * kCellsPerRoundRadius > near.radius && distance < near.radius) {
      return true;
    }
    if (distance > kReach * size) continue;
    if (size * kCellsPerContour > near.contour_size) return true;
  }
  return cell.level < kThinWallLevels && CrossesAThinWall(cell);
}

// Two entities that do not meet at an end come nearer to each other than kWallCells cells, near the cell:
// between them lies a wall, or a gap, too narrow for the cell.
bool CellTree::CrossesAThinWall(const TreeCell& cell) const {
  const Box2D box = BoxOf(cell);
  const Point2D centre = box.Centre();
  const double narrow = kWallCells * std::max(box.Width(), box.Height());
  std::vector<std::pair<int, Point2D>> nearby;  // with the point nearest to the centre
  for (int index : EntitiesNear(cell)) {
    const std::optional<Point2D> nearest = NearestContourPoint(*entities_[index].entity, centre);
    if (nearest && DistanceSquared(*nearest, centre) < narrow * narrow) nearby.emplace_back(index, *nearest);
  }
  for (std::size_t i = 0; i < nearby.size(); ++i) {
    for (std::size_t j = i + 1; j < nearby.size(); ++j) {
      const NearEntity& a = entities_[nearby[i].first];
      const NearEntity& b = entities_[nearby[j].first];
      const bool meet = SameEnd(a.ends[0], b.ends[0]) || SameEnd(a.ends[0], b.ends[1]) ||
                        SameEnd(a.ends[1], b.ends[0]) || SameEnd(a.ends[1], b.ends[1]);
      if (!meet && DistanceSquared(nearby[i].second, nearby[j].second) < narrow * narrow) return true;
    }
  }
  return false;
}

bool CellTree::TouchesContours(const TreeCell& cell) const {
  const Box2D box = BoxOf(cell);
  const double reach = kHalfDiagonal * std::max(box.Width(), box.Height());
  return std::ranges::any_of(EntitiesNear(cell), [&](int index) {
    return DistanceToEntity(*entities_[index].entity, box.Centre()).squared < reach * reach;
  });
}

bool CellTree::InSurface(const TreeCell& cell) const {
  return TouchesContours(cell) || PointInSurface(drawing_, BoxOf(cell).Centre());
}

void CellTree::Balance(const std::vector<TreeCell>& split) {
  std::vector<TreeCell> pending;
  const auto add_neighbours = [&](const TreeCell& cell) {
    for (CellSide side : kSides) {
      TreeCell around = Beside(cell, side);
      while (around.level > 0 && !IsSplit(Parent(around))) around = Parent(around);
      if (Exists(around) && !IsSplit(around)) pending.push_back(around);
    }
  };
  for (const TreeCell& cell : split) add_neighbours(cell);
  while (!pending.empty()) {
    const TreeCell leaf = pending.back();
    pending.pop_back();
    if (IsSplit(leaf) || !NeedsBalance(leaf)) continue;
    Split(leaf);
    for (int child = 0; child < 4; ++child) pending.push_back(Child(leaf, child));
    // The coarser neighbours may now have a neighbour two levels finer.
    add_neighbours(leaf);
  }
}

bool CellTree::NeedsBalance(const TreeCell& leaf) const {
  for (CellSide side : kSides) {
    if (!HasFinerNeighbour(leaf, side)) continue;
    const TreeCell neighbour = Beside(leaf, side);
    // The two children of the neighbour along the shared side.
    const bool across_column = side == CellSide::kLeft || side == CellSide::kRight;
    const int near_column = 2 * neighbour.column + (side == CellSide::kLeft ? 1 : 0);
    const int near_row = 2 * neighbour.row + (side == CellSide::kBottom ? 1 : 0);
    for (int k = 0; k < 2; ++k) {
      const TreeCell child = {leaf.level + 1, across_column ? near_column : 2 * neighbour.column + k,
                              across_column ? 2 * neighbour.row + k : near_row};
      if (IsSplit(child)) return true;
    }
    if (TouchesContours(leaf)) return true;
  }
  return false;
}

TreeCell CellTree::Beside(const TreeCell& cell, CellSide side) {
  TreeCell neighbour = cell;
  neighbour.column += side == CellSide::kRight ? 1 : side == CellSide::kLeft ? -1 : 0;
  neighbour.row += side == CellSide::kTop ? 1 : side == CellSide::kBottom ? -1 : 0;
  return neighbour;
}

TreeCell CellTree::Parent(const TreeCell& cell) { return {cell.level - 1, cell.column >> 1, cell.row >> 1}; }

}  // namespace kalvo
