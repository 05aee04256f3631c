// Splitting the grid cells near small features, from the grid's cells down, each cell looking only at the
// features that its parent found within reach.
#include "core/analysis/mesh/cell_tree.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/geometry/entity/bounds.h"
#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/distances.h"

namespace kalvo {
namespace {

// Beyond this many of its sides from its centre no point of a cell's descendants lies.
constexpr double kDescendantReach = 0.7072;

std::int64_t Key(int column, int row) {
  return static_cast<std::int64_t>(column) << 32 | static_cast<std::uint32_t>(row);
}

// Repeated halving of the grid's cells keeps every line of a coarser level exactly where it was.
double SubPosition(const std::vector<double>& positions, int level, std::int64_t index) {
  const std::int64_t line = index >> level;
  if (line + 1 >= std::ssize(positions)) return positions.back();
  const std::int64_t parts = std::int64_t{1} << level;
  return positions[line] + (positions[line + 1] - positions[line]) *
                               static_cast<double>(index & (parts - 1)) / static_cast<double>(parts);
}

}  // namespace

int CellIndex(const std::vector<double>& positions, double coordinate) {
  const int last = static_cast<int>(positions.size()) - 2;
  if (!(coordinate >= positions.front())) return std::isnan(coordinate) ? last : 0;
  if (coordinate >= positions.back()) return last;
  // The lines lie nearly a step apart: the guess is off by a line at most.
  int index = std::min(last, static_cast<int>((coordinate - positions[0]) / (positions[1] - positions[0])));
  while (index > 0 && positions[index] > coordinate) --index;
  while (index < last && positions[index + 1] <= coordinate) ++index;
  return index;
}

std::vector<double> GridPositions(double min, double max, double step) {
  std::vector<double> positions = {min};
  while (positions.back() < max) positions.push_back(positions.back() + step);
  return positions;
}

double SizeFeature::Distance(Point2D point) const {
  if (entity) return std::sqrt(DistanceToEntity(*entity, point).squared);
  return SegmentDistance(segment, point);
}

Box2D SizeFeature::Bounds() const {
  return entity ? EntityBounds(*entity) : BoxAround(segment.p1, segment.p2);
}

CellTree::CellTree(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                   const std::vector<SizeFeature>& features, int max_level, int most_splits)
    : CellTree(xs, ys, step, features, FeaturesNear(xs, ys, step, features), max_level, most_splits, true) {}

CellTree::CellTree(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                   const std::vector<SizeFeature>& features, const NearFeatures& near, int max_level,
                   int most_splits)
    : CellTree(xs, ys, step, features, near, max_level, most_splits, true) {}

bool CellTree::SplitsMoreThan(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                              const std::vector<SizeFeature>& features, const NearFeatures& near,
                              int max_level, int most_splits) {
  return CellTree(xs, ys, step, features, near, max_level, most_splits, false).overflowed();
}

// Each grid cell gets the features within reach of it or of any of its descendants.
CellTree::NearFeatures CellTree::FeaturesNear(const std::vector<double>& xs, const std::vector<double>& ys,
                                              double step, const std::vector<SizeFeature>& features) {
  if (xs.size() < 2 || ys.size() < 2) return {};
  std::unordered_map<std::int64_t, std::vector<int>> near;
  for (int i = 0; i < std::ssize(features); ++i) {
    const SizeFeature& feature = features[i];
    if (!(feature.size < step) || feature.levels <= 0) continue;
    const double reach = feature.reach_cells * step + feature.reach + kDescendantReach * step;
    const Box2D box = feature.Bounds();
    const int first_column = CellIndex(xs, box.left - reach), last_column = CellIndex(xs, box.right + reach);
    const int first_row = CellIndex(ys, box.bottom - reach), last_row = CellIndex(ys, box.top + reach);
    for (int column = first_column; column <= last_column; ++column) {
      for (int row = first_row; row <= last_row; ++row) {
        const Point2D centre = {(xs[column] + xs[column + 1]) / 2, (ys[row] + ys[row + 1]) / 2};
        if (feature.Distance(centre) < reach) near[Key(column, row)].push_back(i);
      }
    }
  }
  // In the order of the grid, so that the tree does not depend on the hashing.
  NearFeatures cells(near.begin(), near.end());
  std::ranges::sort(cells, {}, &NearFeatures::value_type::first);
  return cells;
}

// Without keeping the split cells, only their count: balancing splits more, never fewer.
CellTree::CellTree(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                   const std::vector<SizeFeature>& features, const NearFeatures& near, int max_level,
                   int most_splits, bool keep)
    : xs_(xs),
      ys_(ys),
      step_(step),
      max_level_(max_level),
      most_splits_(most_splits),
      keep_(keep),
      split_(max_level + 1),
      kept_(max_level + 1) {
  if (xs.size() < 2 || ys.size() < 2) return;
  for (const auto& [key, indices] : near) {
    if (overflowed_) return;
    Refine({0, static_cast<int>(key >> 32), static_cast<int>(static_cast<std::uint32_t>(key))}, features,
           indices);
  }
  if (keep_) Balance();
}

void CellTree::Refine(const TreeCell& cell, const std::vector<SizeFeature>& features,
                      const std::vector<int>& near) {
  if (cell.level >= max_level_) return;
  const double size = SizeOf(cell);
  const Point2D centre = BoxOf(cell).Centre();
  bool split = false;
  // Its children's features, which they read while the deeper levels hold those of their own children.
  std::vector<int>& kept = kept_[cell.level];
  kept.clear();
  for (int index : near) {
    const SizeFeature& feature = features[index];
    // Nor are its descendants.
    if (feature.hole.radius > 0 &&
        Distance(centre, feature.hole.centre) + kDescendantReach * size < feature.hole.radius) {
      continue;
    }
    const double distance = feature.Distance(centre);
    if (cell.level < feature.levels && size > feature.size &&
        distance < feature.reach_cells * size + feature.reach) {
      split = true;
    }
    if (cell.level + 1 < feature.levels && size / 2 > feature.size &&
        distance < feature.reach_cells * size / 2 + feature.reach + kDescendantReach * size) {
      kept.push_back(index);
    }
  }
  if (!split) return;
  if (++splits_ > most_splits_) {
    overflowed_ = true;
    return;
  }
  if (keep_) Split(cell);
  if (kept.empty()) return;
  for (int child = 0; child < 4; ++child) Refine(Child(cell, child), features, kept);
}

// From the finest level up: the eight neighbours of a split cell are cells too, split or not.
void CellTree::Balance() {
  for (int level = depth_ - 1; level >= 1; --level) {
    const std::vector<std::int64_t> cells(split_[level].begin(), split_[level].end());
    for (std::int64_t key : cells) {
      const int column = static_cast<int>(key >> 32);
      const int row = static_cast<int>(static_cast<std::uint32_t>(key));
      for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
          TreeCell neighbour = {level, column + dc, row + dr};
          if ((dc == 0 && dr == 0) || !Exists(neighbour)) continue;
          // Split its ancestors, coarsest first, as far as its parent.
          std::vector<TreeCell> ancestors;
          for (TreeCell up = Parent(neighbour); up.level >= 0 && !IsSplit(up); up = Parent(up)) {
            ancestors.push_back(up);
            if (up.level == 0) break;
          }
          for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) Split(*it);
        }
      }
    }
  }
}

bool CellTree::Exists(const TreeCell& cell) const {
  return cell.column >= 0 && cell.row >= 0 && (cell.column >> cell.level) + 1 < std::ssize(xs_) &&
         (cell.row >> cell.level) + 1 < std::ssize(ys_);
}

bool CellTree::IsSplit(const TreeCell& cell) const {
  return cell.level < std::ssize(split_) && split_[cell.level].contains(Key(cell.column, cell.row));
}

void CellTree::Split(const TreeCell& cell) {
  split_[cell.level].insert(Key(cell.column, cell.row));
  depth_ = std::max(depth_, cell.level + 1);
}

Box2D CellTree::BoxOf(const TreeCell& cell) const {
  return {SubPosition(xs_, cell.level, cell.column), SubPosition(ys_, cell.level, cell.row + 1),
          SubPosition(xs_, cell.level, cell.column + 1), SubPosition(ys_, cell.level, cell.row)};
}

TreeCell CellTree::LeafAt(Point2D point) const {
  TreeCell cell = {0, CellIndex(xs_, point.x), CellIndex(ys_, point.y)};
  while (IsSplit(cell)) {
    const int column = 2 * cell.column, row = 2 * cell.row;
    const bool right = point.x >= SubPosition(xs_, cell.level + 1, column + 1);
    const bool up = point.y >= SubPosition(ys_, cell.level + 1, row + 1);
    cell = {cell.level + 1, column + right, row + up};
  }
  return cell;
}

std::vector<TreeCell> CellTree::LeavesIn(const Box2D& box) const {
  std::vector<TreeCell> leaves;
  if (xs_.size() < 2 || ys_.size() < 2) return leaves;
  for (int column = CellIndex(xs_, box.left); column <= CellIndex(xs_, box.right); ++column) {
    for (int row = CellIndex(ys_, box.bottom); row <= CellIndex(ys_, box.top); ++row) {
      AddLeavesIn({0, column, row}, box, leaves);
    }
  }
  return leaves;
}

void CellTree::AddLeavesIn(const TreeCell& cell, const Box2D& box, std::vector<TreeCell>& leaves) const {
  const Box2D own = BoxOf(cell);
  if (own.right < box.left || own.left > box.right || own.top < box.bottom || own.bottom > box.top) return;
  if (!IsSplit(cell)) {
    leaves.push_back(cell);
    return;
  }
  for (int child = 0; child < 4; ++child) AddLeavesIn(Child(cell, child), box, leaves);
}

Point2D CellTree::FinestPoint(std::int64_t column, std::int64_t row) const {
  return {SubPosition(xs_, depth_, column), SubPosition(ys_, depth_, row)};
}

}  // namespace kalvo
