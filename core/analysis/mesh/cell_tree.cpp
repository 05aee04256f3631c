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

// Of the cells of that level within the grid cell `line`, the last whose lower line lies at or before the
// coordinate.
std::int64_t FinestIndexWithin(const std::vector<double>& positions, int level, int line, double coordinate) {
  const std::int64_t parts = std::int64_t{1} << level, first = line * parts;
  const double fraction = (coordinate - positions[line]) / (positions[line + 1] - positions[line]);
  std::int64_t index =
      fraction >= 0 ? static_cast<std::int64_t>(std::min(static_cast<double>(parts - 1), fraction * parts))
                    : 0;
  while (index > 0 && coordinate < SubPosition(positions, level, first + index)) --index;
  while (index + 1 < parts && coordinate >= SubPosition(positions, level, first + index + 1)) ++index;
  return index;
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

double SizeFeature::ReachOf(double cell) const {
  const double graded = std::max(graded_to, size);
  if (cell <= graded) return reach_cells * cell + reach;
  return reach_cells * graded + reach + kDescendantReach * cell;
}

Box2D SizeFeature::Bounds() const {
  return entity ? EntityBounds(*entity) : BoxAround(segment.p1, segment.p2);
}

CellTree::CellTree(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                   const std::vector<SizeFeature>& features, int max_level, int most_splits)
    : CellTree(xs, ys, step, features, FeaturesNear(xs, ys, step, features), max_level, most_splits) {}

bool CellTree::SplitsMoreThan(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                              const std::vector<SizeFeature>& features, const NearFeatures& near,
                              int max_level, int most_splits) {
  return CellTree(xs, ys, step, features, near, max_level, most_splits).overflowed();
}

// Each grid cell gets the features within reach of it or of any of its descendants.
CellTree::NearFeatures CellTree::FeaturesNear(const std::vector<double>& xs, const std::vector<double>& ys,
                                              double step, const std::vector<SizeFeature>& features) {
  if (xs.size() < 2 || ys.size() < 2) return {};
  std::unordered_map<std::int64_t, std::vector<int>> near;
  for (int i = 0; i < std::ssize(features); ++i) {
    const SizeFeature& feature = features[i];
    if (!(feature.size < step) || feature.levels <= 0) continue;
    const double reach = feature.ReachOf(step) + kDescendantReach * step;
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

CellTree::CellTree(const std::vector<double>& xs, const std::vector<double>& ys, double step,
                   const std::vector<SizeFeature>& features, const NearFeatures& near, int max_level,
                   int most_splits)
    : xs_(xs),
      ys_(ys),
      step_(step),
      max_level_(max_level),
      most_splits_(most_splits),
      split_(max_level + 1),
      kept_(max_level + 1) {
  if (xs.size() < 2 || ys.size() < 2) return;
  first_child_.assign((xs.size() - 1) * (ys.size() - 1), -1);
  parent_.assign(first_child_.size(), -1);
  for (const auto& [key, indices] : near) {
    if (overflowed_) return;
    const int column = static_cast<int>(key >> 32), row = static_cast<int>(static_cast<std::uint32_t>(key));
    Refine({0, column, row}, GridNode(column, row), BoxOf({0, column, row}), features, indices);
  }
  // Grading a small feature's cells out to the grid's is the balance's work as much as the features'.
  Balance();
  std::size_t splits = 0;
  for (const std::vector<SplitCell>& level : split_) splits += level.size();
  if (splits > static_cast<std::size_t>(most_splits_)) overflowed_ = true;
}

void CellTree::Refine(const TreeCell& cell, int node, const Box2D& box,
                      const std::vector<SizeFeature>& features, const std::vector<int>& near) {
  if (cell.level >= max_level_) return;
  const double size = SizeOf(cell);
  const Point2D centre = box.Centre();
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
    if (cell.level < feature.levels && size > feature.size && distance < feature.ReachOf(size)) {
      split = true;
    }
    if (cell.level + 1 < feature.levels && size / 2 > feature.size &&
        distance < feature.ReachOf(size / 2) + kDescendantReach * size) {
      kept.push_back(index);
    }
  }
  if (!split) return;
  if (++splits_ > most_splits_) {
    overflowed_ = true;
    return;
  }
  const int first = Split(cell, node);
  if (kept.empty()) return;
  const Point2D middle = Middle(cell);
  for (int child = 0; child < 4; ++child)
    Refine(Child(cell, child), first + child, ChildBox(box, middle, child), features, kept);
}

// From the finest level up: the eight neighbours of a split cell are cells too, split or not.
void CellTree::Balance() {
  for (int level = depth_ - 1; level >= 1; --level) {
    const std::size_t count = split_[level].size();
    for (std::size_t i = 0; i < count; ++i) {
      const auto [cell, cell_node] = split_[level][i];
      for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
          const TreeCell neighbour = {level, cell.column + dc, cell.row + dr};
          // A sibling's parent is the cell's own.
          const bool sibling =
              neighbour.column >> 1 == cell.column >> 1 && neighbour.row >> 1 == cell.row >> 1;
          if (sibling || !Exists(neighbour)) continue;
          // Up from the cell to the ancestor that holds the neighbour too, or to the neighbour's grid cell;
          // then down to the neighbour's parent, splitting on the way, coarsest first.
          int node = cell_node, at = level;
          while (at > 0 && (cell.column >> (level - at) != neighbour.column >> (level - at) ||
                            cell.row >> (level - at) != neighbour.row >> (level - at))) {
            node = parent_[node];
            --at;
          }
          if (cell.column >> (level - at) != neighbour.column >> (level - at) ||
              cell.row >> (level - at) != neighbour.row >> (level - at)) {
            node = GridNode(neighbour.column >> level, neighbour.row >> level);
          }
          for (; at < level; ++at) {
            const int first =
                Split({at, neighbour.column >> (level - at), neighbour.row >> (level - at)}, node);
            const int shift = level - at - 1;
            node = first + 2 * (neighbour.column >> shift & 1) + (neighbour.row >> shift & 1);
          }
        }
      }
    }
  }
}

bool CellTree::Exists(const TreeCell& cell) const {
  return cell.column >= 0 && cell.row >= 0 && (cell.column >> cell.level) + 1 < std::ssize(xs_) &&
         (cell.row >> cell.level) + 1 < std::ssize(ys_);
}

int CellTree::Split(const TreeCell& cell, int node) {
  if (first_child_[node] >= 0) return first_child_[node];
  const int first = static_cast<int>(first_child_.size());
  first_child_[node] = first;
  first_child_.resize(first_child_.size() + 4, -1);
  parent_.resize(first_child_.size(), node);
  split_[cell.level].push_back({cell, node});
  depth_ = std::max(depth_, cell.level + 1);
  return first;
}

Box2D CellTree::BoxOf(const TreeCell& cell) const {
  return {SubPosition(xs_, cell.level, cell.column), SubPosition(ys_, cell.level, cell.row + 1),
          SubPosition(xs_, cell.level, cell.column + 1), SubPosition(ys_, cell.level, cell.row)};
}

// The finest level's lines are those of every coarser one: the point's cell of that level within the grid
// cell tells on which side of each coarser line it lies.
TreeCell CellTree::LeafAt(Point2D point) const {
  TreeCell cell = {0, CellIndex(xs_, point.x), CellIndex(ys_, point.y)};
  if (first_child_.empty()) return cell;
  int first = first_child_[GridNode(cell.column, cell.row)];
  if (first < 0) return cell;
  const std::int64_t column = FinestIndexWithin(xs_, depth_, cell.column, point.x);
  const std::int64_t row = FinestIndexWithin(ys_, depth_, cell.row, point.y);
  for (int shift = depth_ - 1; first >= 0; --shift) {
    const int right = static_cast<int>(column >> shift & 1), up = static_cast<int>(row >> shift & 1);
    cell = {cell.level + 1, 2 * cell.column + right, 2 * cell.row + up};
    first = first_child_[first + 2 * right + up];
  }
  return cell;
}

void CellTree::LeavesIn(const Box2D& box, std::vector<TreeCell>& leaves) const {
  leaves.clear();
  if (xs_.size() < 2 || ys_.size() < 2) return;
  for (int column = CellIndex(xs_, box.left); column <= CellIndex(xs_, box.right); ++column) {
    for (int row = CellIndex(ys_, box.bottom); row <= CellIndex(ys_, box.top); ++row) {
      AddLeavesIn({0, column, row}, GridNode(column, row), BoxOf({0, column, row}), box, leaves);
    }
  }
}

void CellTree::AddLeavesIn(const TreeCell& cell, int node, const Box2D& own, const Box2D& box,
                           std::vector<TreeCell>& leaves) const {
  if (own.right < box.left || own.left > box.right || own.top < box.bottom || own.bottom > box.top) return;
  const int first = first_child_[node];
  if (first < 0) {
    leaves.push_back(cell);
    return;
  }
  const Point2D middle = Middle(cell);
  for (int child = 0; child < 4; ++child)
    AddLeavesIn(Child(cell, child), first + child, ChildBox(own, middle, child), box, leaves);
}

// The lines of a cell are those of its parent's, and their middle lines: halving the grid's cells once more
// puts a coarser line, as SubPosition finds it, exactly where it was.
Point2D CellTree::Middle(const TreeCell& cell) const {
  return {SubPosition(xs_, cell.level + 1, 2 * std::int64_t{cell.column} + 1),
          SubPosition(ys_, cell.level + 1, 2 * std::int64_t{cell.row} + 1)};
}

Box2D CellTree::ChildBox(const Box2D& box, Point2D middle, int child) {
  const bool right = child / 2 == 1, up = child % 2 == 1;
  return {right ? middle.x : box.left, up ? box.top : middle.y, right ? box.right : middle.x,
          up ? middle.y : box.bottom};
}

Point2D CellTree::FinestPoint(std::int64_t column, std::int64_t row) const {
  return {SubPosition(xs_, depth_, column), SubPosition(ys_, depth_, row)};
}

}  // namespace kalvo
