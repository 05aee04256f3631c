// From the drawing to the mesh: the cells, the nodes along the contours, the corners of the cells, their
// triangulation and its refinement, a few times over where the mesh would not fit.
#include "core/analysis/mesh/mesh_generator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <list>
#include <optional>
#include <unordered_map>

#include "core/analysis/mesh/cell_tree.h"
#include "core/analysis/mesh/contour_pieces.h"
#include "core/analysis/mesh/mesh_cleanup.h"
#include "core/analysis/mesh/predicates.h"
#include "core/analysis/mesh/refinement.h"
#include "core/analysis/mesh/size_features.h"
#include "core/geometry/contour/contour.h"
#include "core/geometry/plane/angles.h"
#include "core/geometry/plane/distances.h"

namespace kalvo {
namespace {

// A surface that needs more cells to find its triangles fills next to nothing of its box.
constexpr double kMaxCells = 2e7;
// Cells are split at most this often: 1/4096 of a cell a side. A hole smaller than four such cells is
// left out of the mesh; one that asks for still smaller cells has its peak come out low, and the mesh says
// so.
constexpr int kMaxLevel = 12;
constexpr double kSmallestHoleCells = 4;
// No angle of a triangle is smaller, except near sharp corners. Where the contours have so many nodes of
// their own, as a tube drawn as two fine polygons, that triangles graded away from them at that angle do
// not fit even the coarsest cells, the mesh is laid out again to the second angle, which lets them grow
// faster.
constexpr double kSmallestAngle = DegToRad(25);
constexpr double kSmallestAngleWhereCrowded = DegToRad(20);
// Nor its circumradius larger than the side of the cells about it.
constexpr double kSizeFactor = 1;
// The corners of the cells nearer to a contour than this share of the cells are left out: the contour's
// own nodes take their place.
constexpr double kClearance = 0.5;
// Nodes of the contours nearer than this share of the box are one.
constexpr double kSameNode = 1e-9;
// The fewest chords of a circle, and the largest turn of an arc's chord.
constexpr int kFewestCircleChords = 8;
constexpr double kLargestChordTurn = kPi / 4;
// No point of a cell lies farther from its centre than this many of its sides: a feature nearer than that
// may run through it.
constexpr double kRunThroughReach = 0.7072;
// Each split cell brings at least this many corners of cells into the material, even among many holes:
// a tree with more splits than the room for corners over this does not fit.
constexpr double kCornersPerSplit = 1.8;
// Each coarsening step quarters the triangles near the features that grow, so the mesh that fits may use
// a quarter of the room. The fewest coarsenings whose mesh fits are found by halving; near the features
// that one fewer would make finer, the triangles then follow a share of the cells, as small as still fits:
// half of them first, then halving the share's logarithm, a few times, until the mesh fills the room this
// far. Next to contours, which hold the triangles' size, the share goes down to a tenth.
constexpr double kFirstShare = 0.5;
constexpr double kSmallestShare = 0.1;
constexpr int kShareTrials = 4;
constexpr double kFullEnough = 0.85;
// Where the triangles follow such a share, the peaks at the contours want the room: the nodes along them
// follow a smaller share still, and the triangles on them are no deeper than most of their cells.
constexpr double kContourShare = 0.6;
constexpr double kDeepestOnContour = 0.8;
// The finer cells that the share leads to are split no more often than this many times the triangles.
constexpr int kFinerSplits = 4;

// The nodes along the contours, a node shared by pieces that meet there.
class BoundaryNodes {
 public:
  struct Node {
    Point2D point;
    int marker = 0;
    std::array<int, 2> pieces = {-1, -1};
  };

  explicit BoundaryNodes(double tolerance) : tolerance_(tolerance), bucket_(4 * tolerance) {}

  int Add(Point2D point, int marker, int piece) {
    const auto [column, row] = BucketOf(point);
    for (int dc = -1; dc <= 1; ++dc) {
      for (int dr = -1; dr <= 1; ++dr) {
        const auto found = buckets_.find(Key(column + dc, row + dr));
        if (found == buckets_.end()) continue;
        for (int index : found->second) {
          Node& node = nodes_[index];
          if (Distance(node.point, point) > tolerance_) continue;
          if (node.pieces[0] != piece && node.pieces[1] < 0) node.pieces[1] = piece;
          return index;
        }
      }
    }
    nodes_.push_back({point, marker, {piece, -1}});
    buckets_[Key(column, row)].push_back(static_cast<int>(nodes_.size()) - 1);
    return static_cast<int>(nodes_.size()) - 1;
  }

  const std::vector<Node>& nodes() const { return nodes_; }

 private:
  static std::int64_t Key(std::int64_t column, std::int64_t row) {
    return column << 32 ^ static_cast<std::uint32_t>(row);
  }
  std::pair<std::int64_t, std::int64_t> BucketOf(Point2D point) const {
    return {static_cast<std::int64_t>(std::floor(point.x / bucket_)),
            static_cast<std::int64_t>(std::floor(point.y / bucket_))};
  }

  double tolerance_;
  double bucket_;
  std::vector<Node> nodes_;
  std::unordered_map<std::int64_t, std::vector<int>> buckets_;
};

// Where along the piece its nodes lie: as many as the cells along it, at equal steps of the cells'
// count, from 0 to 1.
std::vector<double> NodeParameters(const ContourPiece& piece, const CellTree& tree,
                                   const RefinementLimits& sizes) {
  const double length = piece.Length();
  if (!(length > 0)) return {0, 1};
  std::vector<double> at = {0};
  std::vector<double> cells = {0};
  double smallest = std::numeric_limits<double>::infinity(), largest = 0;
  for (double u = 0; u < 1;) {
    const double du = std::min(1 - u, sizes.CellSizeAt(tree, piece.At(u)) / 4 / length);
    const double size = sizes.CellSizeAt(tree, piece.At(u + du / 2));
    smallest = std::min(smallest, size);
    largest = std::max(largest, size);
    u = at.size() > 1e6 ? 1 : u + du;
    at.push_back(std::min(u, 1.0));
    cells.push_back(cells.back() + du * length / size);
  }
  int count = std::max(1, static_cast<int>(std::ceil(cells.back() - 1e-6)));
  if (piece.kind == ContourPiece::Kind::kCircle) count = std::max(count, kFewestCircleChords);
  if (piece.kind == ContourPiece::Kind::kArc) {
    count = std::max(count, static_cast<int>(std::ceil(piece.sweep / kLargestChordTurn)));
  }
  std::vector<double> parameters(count + 1);
  std::size_t sample = 0;
  for (int k = 0; k <= count; ++k) {
    if (smallest == largest) {
      parameters[k] = static_cast<double>(k) / count;
      continue;
    }
    const double wanted = cells.back() * k / count;
    while (sample + 2 < cells.size() && cells[sample + 1] < wanted) ++sample;
    const double span = cells[sample + 1] - cells[sample];
    const double t = span > 0 ? std::clamp((wanted - cells[sample]) / span, 0.0, 1.0) : 0;
    parameters[k] = at[sample] + (at[sample + 1] - at[sample]) * t;
  }
  parameters.front() = 0;
  parameters.back() = 1;
  return parameters;
}

// The nodes along the contours, piece by piece.
struct BoundaryLayout {
  explicit BoundaryLayout(double tolerance) : nodes(tolerance) {}

  BoundaryNodes nodes;
  std::vector<std::vector<int>> piece_nodes;  // by piece, from start to end
  std::vector<std::vector<double>> piece_parameters;
  std::vector<Line2D> chords;
  std::vector<int> chord_contours;
};

BoundaryLayout LayOutBoundary(const ContourPieces& pieces, const std::vector<bool>& meshed,
                              const CellTree& tree, const RefinementLimits& sizes, const Box2D& box) {
  BoundaryLayout layout(kSameNode * std::max(box.Width(), box.Height()));
  layout.piece_nodes.resize(pieces.pieces.size());
  layout.piece_parameters.resize(pieces.pieces.size());
  for (int i = 0; i < std::ssize(pieces.pieces); ++i) {
    const ContourPiece& piece = pieces.pieces[i];
    if (!meshed[piece.contour]) continue;
    const std::vector<double>& parameters = layout.piece_parameters[i] = NodeParameters(piece, tree, sizes);
    const int count = static_cast<int>(parameters.size()) - 1;
    for (int k = 0; k <= count; ++k) {
      // Evenly spaced nodes of a segment lie where the lines of the cells' grid do.
      const bool even = parameters[k] == static_cast<double>(k) / count;
      const Point2D at = piece.kind == ContourPiece::Kind::kSegment && even && k > 0 && k < count
                             ? piece.segment.p1 + (piece.segment.p2 - piece.segment.p1) * k / count
                             : piece.At(parameters[k]);
      layout.piece_nodes[i].push_back(layout.nodes.Add(at, piece.marker, i));
    }
    const std::vector<int>& along = layout.piece_nodes[i];
    for (std::size_t k = 0; k + 1 < along.size(); ++k) {
      layout.chords.push_back(
          {layout.nodes.nodes()[along[k]].point, layout.nodes.nodes()[along[k + 1]].point});
      layout.chord_contours.push_back(piece.contour);
    }
  }
  return layout;
}

// Whether points lie inside the polygon of the contours' chords. A cell of the grid that no chord meets lies
// inside or outside as a whole, as PointInSurface says of one cell of each region of such cells. Across the
// others the chords are counted, from the centre of a cell whose side is known to that of its neighbour, and
// from there to the point: crossing a contour goes in or out. (An island in a hole, which is not material,
// counts as inside: the mesh finds out later.)
class ChordPolygon {
 public:
  ChordPolygon(const Drawing& drawing, const BoundaryLayout& layout, const std::vector<double>& xs,
               const std::vector<double>& ys)
      : layout_(layout),
        xs_(xs),
        ys_(ys),
        columns_(static_cast<int>(xs.size()) - 1),
        rows_(static_cast<int>(ys.size()) - 1) {
    state_.assign(static_cast<std::size_t>(columns_) * rows_, kUnknown);
    std::vector<std::pair<int, int>> met;  // cell, chord
    for (int i = 0; i < std::ssize(layout.chords); ++i) {
      const Box2D box = BoxAround(layout.chords[i].p1, layout.chords[i].p2);
      const int last_column = CellIndex(xs, box.right), last_row = CellIndex(ys, box.top);
      const int first_column = CellIndex(xs, box.left), first_row = CellIndex(ys, box.bottom);
      // A chord on a grid line meets the cells on both sides.
      for (int row = std::max(0, first_row - (box.bottom == ys[first_row])); row <= last_row; ++row) {
        for (int column = std::max(0, first_column - (box.left == xs[first_column])); column <= last_column;
             ++column) {
          state_[Index(column, row)] = kMet;
          met.emplace_back(Index(column, row), i);
        }
      }
    }
    std::ranges::sort(met);
    for (std::size_t i = 0; i < met.size();) {
      std::size_t end = i;
      while (end < met.size() && met[end].first == met[i].first) ++end;
      chords_of_[met[i].first] = {static_cast<int>(chords_.size()), static_cast<int>(end - i)};
      for (std::size_t k = i; k < end; ++k) chords_.push_back(met[k].second);
      i = end;
    }

    // The regions of cells that no chord meets.
    std::vector<int> stack;
    for (int start = 0; start < std::ssize(state_); ++start) {
      if (state_[start] != kUnknown) continue;
      const char state = PointInSurface(drawing, Centre(start)) ? kInside : kOutside;
      state_[start] = state;
      stack.push_back(start);
      while (!stack.empty()) {
        const int cell = stack.back();
        stack.pop_back();
        for (int next : Neighbours(cell)) {
          if (next < 0 || state_[next] != kUnknown) continue;
          state_[next] = state;
          stack.push_back(next);
        }
      }
    }
    // The centres of the cells that chords meet, from their neighbours outward; beyond the grid there is
    // nothing.
    std::vector<int> queue;
    for (int cell = 0; cell < std::ssize(state_); ++cell) {
      if (state_[cell] != kMet) continue;
      const int column = cell % columns_, row = cell / columns_;
      std::optional<bool> inside;
      for (int next : Neighbours(cell)) {
        if (next >= 0 && (state_[next] == kInside || state_[next] == kOutside)) {
          inside = (state_[next] == kInside) != CrossesOddly(Centre(next), Centre(cell), cell, -1);
          break;
        }
      }
      if (!inside && (column == 0 || row == 0 || column == columns_ - 1 || row == rows_ - 1)) {
        const Point2D centre = Centre(cell);
        const Point2D beyond = column == 0              ? Point2D{2 * xs[0] - centre.x, centre.y}
                               : row == 0               ? Point2D{centre.x, 2 * ys[0] - centre.y}
                               : column == columns_ - 1 ? Point2D{2 * xs.back() - centre.x, centre.y}
                                                        : Point2D{centre.x, 2 * ys.back() - centre.y};
        inside = CrossesOddly(beyond, centre, cell, -1);
      }
      if (!inside) continue;
      state_[cell] = *inside ? kMetInside : kMetOutside;
      queue.push_back(cell);
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const int cell = queue[head];
      for (int next : Neighbours(cell)) {
        if (next < 0 || state_[next] != kMet) continue;
        const bool inside =
            (state_[cell] == kMetInside) != CrossesOddly(Centre(cell), Centre(next), cell, next);
        state_[next] = inside ? kMetInside : kMetOutside;
        queue.push_back(next);
      }
    }
  }

  // Whether a point of the grid cell may lie inside: false for a cell that no chord meets, outside.
  bool MayHoldMaterial(int column, int row) const { return state_[Index(column, row)] != kOutside; }

  // Of a point in the grid cell. The way from the cell's centre runs along the cell's middle line and then
  // along the line of the point: each line's crossings with the cell's chords are found once, and the many
  // points of a finely split cell count theirs by halving.
  bool Inside(int column, int row, Point2D point) {
    const int cell = Index(column, row);
    const char state = state_[cell];
    if (state == kInside || state == kOutside) return state == kInside;
    const Point2D centre = Centre(cell);
    LineCrossings& crossings = crossings_[cell];
    if (!crossings.middle) crossings.middle = Crossings(cell, centre.y, false);
    auto [along, added] = crossings.columns.try_emplace(point.x);
    if (added) along->second = Crossings(cell, point.x, true);
    const std::ptrdiff_t count =
        CountWithin(*crossings.middle, centre.x, point.x) + CountWithin(along->second, centre.y, point.y);
    return (state == kMetInside) != (count % 2 == 1);
  }

 private:
  static constexpr char kUnknown = 0, kMet = 1, kInside = 2, kOutside = 3, kMetInside = 4, kMetOutside = 5;
  int Index(int column, int row) const { return row * columns_ + column; }
  Point2D Centre(int cell) const {
    const int column = cell % columns_, row = cell / columns_;
    return {(xs_[column] + xs_[column + 1]) / 2, (ys_[row] + ys_[row + 1]) / 2};
  }
  std::array<int, 4> Neighbours(int cell) const {
    const int column = cell % columns_, row = cell / columns_;
    return {column > 0 ? cell - 1 : -1, column + 1 < columns_ ? cell + 1 : -1, row > 0 ? cell - columns_ : -1,
            row + 1 < rows_ ? cell + columns_ : -1};
  }
  // Whether the way from a to b, along x and then along y, crosses the chords that meet the cells an odd
  // number of times. Each leg counts the crossings beyond its start and up to its end, and a chord whose
  // end lies on a leg's line is counted on the side of its other end only: every crossing counts once.
  bool CrossesOddly(Point2D a, Point2D b, int cell, int other) const {
    bool odd = false;
    const Point2D turn = {b.x, a.y};
    ForChords(cell, other, [&](const Line2D& chord) {
      odd ^= CrossesLeg(chord, a, turn, false) != CrossesLeg(chord, turn, b, true);
    });
    return odd;
  }

  static bool CrossesLeg(const Line2D& chord, Point2D from, Point2D to, bool vertical) {
    if (vertical) return CrossesLeg(Swapped(chord), SwapAxes(from), SwapAxes(to), false);
    const std::optional<double> x = Crossing(chord, from.y);
    return x && Within(*x, from.x, to.x);
  }
  static Line2D Swapped(const Line2D& chord) { return {SwapAxes(chord.p1), SwapAxes(chord.p2)}; }
  // Where the chord crosses the line of constant y, for a chord with an end on either side.
  static std::optional<double> Crossing(const Line2D& chord, double y) {
    if ((chord.p1.y > y) == (chord.p2.y > y)) return std::nullopt;
    return chord.p1.x + (y - chord.p1.y) * (chord.p2.x - chord.p1.x) / (chord.p2.y - chord.p1.y);
  }
  // Beyond the start of a leg and up to its end.
  static bool Within(double x, double from, double to) {
    return from < to ? from < x && x <= to : to <= x && x < from;
  }
  static std::ptrdiff_t CountWithin(const std::vector<double>& sorted, double from, double to) {
    if (from < to) return std::ranges::upper_bound(sorted, to) - std::ranges::upper_bound(sorted, from);
    return std::ranges::lower_bound(sorted, from) - std::ranges::lower_bound(sorted, to);
  }
  // The crossings of the cell's chords with the line of constant y, or of constant x, in order.
  std::vector<double> Crossings(int cell, double at, bool vertical) const {
    std::vector<double> crossings;
    ForChords(cell, -1, [&](const Line2D& chord) {
      if (const std::optional<double> crossing = Crossing(vertical ? Swapped(chord) : chord, at))
        crossings.push_back(*crossing);
    });
    std::ranges::sort(crossings);
    return crossings;
  }

  template <class F>
  void ForChords(int cell, int other, F f) const {
    const auto first = chords_of_.find(cell);
    const auto range = [&](auto found) {
      return std::pair{chords_.begin() + found->second.first,
                       chords_.begin() + found->second.first + found->second.second};
    };
    if (first != chords_of_.end()) {
      for (auto [it, end] = range(first); it != end; ++it) f(layout_.chords[*it]);
    }
    const auto second = other < 0 ? chords_of_.end() : chords_of_.find(other);
    if (second == chords_of_.end()) return;
    for (auto [it, end] = range(second); it != end; ++it) {
      // A chord that meets both cells is counted once.
      if (first != chords_of_.end()) {
        const auto [begin_first, end_first] = range(first);
        if (std::find(begin_first, end_first, *it) != end_first) continue;
      }
      f(layout_.chords[*it]);
    }
  }

  const BoundaryLayout& layout_;
  const std::vector<double>& xs_;
  const std::vector<double>& ys_;
  int columns_;
  int rows_;
  std::vector<char> state_;
  std::unordered_map<int, std::pair<int, int>> chords_of_;  // by cell: first and count in chords_
  std::vector<int> chords_;
  // By cell: the crossings of its middle line, and of the lines of constant x through its points.
  struct LineCrossings {
    std::optional<std::vector<double>> middle;
    std::unordered_map<double, std::vector<double>> columns;
  };
  std::unordered_map<int, LineCrossings> crossings_;
};

// Indices by keys that are not negative, in one array: a key's slot is found by probing from its hash on.
class KeyIndex {
 public:
  // The index of the key, given `added` where it had none.
  int FindOrAdd(std::int64_t key, int added) {
    if (2 * (count_ + 1) > std::ssize(slots_)) Grow();
    Slot& slot = slots_[SlotOf(key)];
    if (slot.key < 0) {
      slot = {key, added};
      ++count_;
    }
    return slot.index;
  }
  // -1 where it has none.
  int Find(std::int64_t key) const { return slots_.empty() ? -1 : slots_[SlotOf(key)].index; }

 private:
  struct Slot {
    std::int64_t key = -1;
    int index = -1;
  };
  std::size_t SlotOf(std::int64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t at =
        static_cast<std::size_t>(static_cast<std::uint64_t>(key) * 0x9e3779b97f4a7c15u >> 20) & mask;
    while (slots_[at].key >= 0 && slots_[at].key != key) at = (at + 1) & mask;
    return at;
  }
  void Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::max<std::size_t>(1024, 2 * old.size()), {});
    for (const Slot& slot : old) {
      if (slot.key >= 0) slots_[SlotOf(slot.key)] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::ptrdiff_t count_ = 0;
};

// The corners of the cells that may hold material, apart from the contours.
struct CellCorner {
  std::int64_t column;
  std::int64_t row;
  double size;
  bool left_out = false;
};

// Those inside, as far as the count passes `most`: then the list is unfinished.
struct CellCornerList {
  std::vector<CellCorner> corners;
  int inside = 0;
  bool complete = true;
};

CellCornerList CellCorners(const CellTree& tree, ChordPolygon& polygon, const std::vector<Line2D>& chords,
                           int most) {
  CellCornerList result;
  std::vector<CellCorner>& corners = result.corners;
  const std::int64_t rows = tree.FinestRows() + 1;
  const auto key = [&](std::int64_t column, std::int64_t row) { return column * rows + row; };
  // Each corner's place in the list by its key: in a plain array where the finest grid is small enough.
  constexpr std::int64_t kMostArrayKeys = std::int64_t{1} << 21;
  const std::int64_t keys = (tree.FinestColumns() + 1) * rows;
  std::vector<int> array_index(keys <= kMostArrayKeys ? keys : 0, -1);
  KeyIndex key_index;
  const auto find_or_add = [&](std::int64_t at, int added) {
    if (array_index.empty()) return key_index.FindOrAdd(at, added);
    int& found = array_index[at];
    if (found < 0) found = added;
    return found;
  };
  const auto find = [&](std::int64_t at) {
    return array_index.empty() ? key_index.Find(at) : array_index[at];
  };
  const auto corners_of = [&](const TreeCell& leaf) {
    const int shift = tree.depth() - leaf.level;
    const std::int64_t column = static_cast<std::int64_t>(leaf.column) << shift;
    const std::int64_t row = static_cast<std::int64_t>(leaf.row) << shift;
    const std::int64_t side = std::int64_t{1} << shift;
    return std::array<std::pair<std::int64_t, std::int64_t>, 4>{
        std::pair{column, row}, {column + side, row}, {column, row + side}, {column + side, row + side}};
  };
  const std::int64_t last_column = (tree.FinestColumns() >> tree.depth()) - 1;
  const std::int64_t last_row = (tree.FinestRows() >> tree.depth()) - 1;
  int& inside_count = result.inside;
  tree.ForEachLeaf([&](const TreeCell& leaf) {
    if (!polygon.MayHoldMaterial(leaf.column >> leaf.level, leaf.row >> leaf.level)) return true;
    const double size = tree.SizeOf(leaf);
    for (const auto& [c, r] : corners_of(leaf)) {
      const int next = static_cast<int>(corners.size());
      const int found = find_or_add(key(c, r), next);
      if (found != next) {
        CellCorner& corner = corners[found];
        corner.size = std::min(corner.size, size);
        continue;
      }
      const Point2D point = tree.FinestPoint(c, r);
      const bool inside = polygon.Inside(static_cast<int>(std::min(c >> tree.depth(), last_column)),
                                         static_cast<int>(std::min(r >> tree.depth(), last_row)), point);
      corners.push_back({c, r, size, !inside});
      if (inside) ++inside_count;
    }
    return inside_count <= most;
  });
  if (inside_count > most) {
    result.complete = false;
    return result;
  }
  std::vector<TreeCell> leaves;
  for (const Line2D& chord : chords) {
    const double reach =
        2 * kClearance * std::max(Distance(chord.p1, chord.p2), tree.SizeAt(Midpoint(chord.p1, chord.p2)));
    const Box2D around = BoxAround(chord.p1, chord.p2);
    const Box2D box = {around.left - reach, around.top + reach, around.right + reach, around.bottom - reach};
    tree.LeavesIn(box, leaves);
    for (const TreeCell& leaf : leaves) {
      for (const auto& [c, r] : corners_of(leaf)) {
        const int found = find(key(c, r));
        if (found < 0) continue;
        CellCorner& corner = corners[found];
        if (corner.left_out) continue;
        // Nearer to the chord than to its box no point lies.
        const Point2D point = tree.FinestPoint(c, r);
        const double clearance = kClearance * corner.size;
        if (point.x <= around.left - clearance || point.x >= around.right + clearance ||
            point.y <= around.bottom - clearance || point.y >= around.top + clearance) {
          continue;
        }
        if (SegmentDistance(chord, point) < clearance) corner.left_out = true;
      }
    }
  }
  std::erase_if(corners, [&](const CellCorner& corner) { return corner.left_out; });
  // Row by row, each the other way than the one before: the next corner to insert lies beside the last.
  // The coarsest lattice first, each row the other way than the one before: every corner lands in a small
  // triangle, beside the last one inserted.
  // Each corner's place by two keys, worked out once: the coarsest lattice and the row, then the column.
  struct Place {
    std::uint64_t lattice_and_row;
    std::uint64_t column;
    int corner;
  };
  std::vector<Place> places;
  places.reserve(corners.size());
  for (int i = 0; i < std::ssize(corners); ++i) {
    const CellCorner& corner = corners[i];
    const std::uint64_t both =
        static_cast<std::uint64_t>(corner.column | corner.row) | (std::uint64_t{1} << 40);
    const auto coarseness = static_cast<std::uint64_t>(40 - std::countr_zero(both));
    const auto column = static_cast<std::uint64_t>(corner.column);
    places.push_back(
        {coarseness << 32 | static_cast<std::uint64_t>(corner.row), corner.row % 2 ? ~column : column, i});
  }
  std::ranges::sort(places, {},
                    [](const Place& place) { return std::pair(place.lattice_and_row, place.column); });
  std::vector<CellCorner> sorted;
  sorted.reserve(corners.size());
  for (const Place& place : places) sorted.push_back(corners[place.corner]);
  corners = std::move(sorted);
  result.inside = static_cast<int>(corners.size());
  return result;
}

// The triangulation of the cells' corners and the contours' nodes, the contours held and the regions of
// the surface marked.
MeshPlan PlanMesh(const Drawing& drawing, const ContourPieces& pieces, const BoundaryLayout& layout,
                  const std::vector<CellCorner>& corners, const CellTree& tree, const Box2D& box) {
  MeshPlan plan{Triangulation(box)};
  Triangulation& triangulation = plan.triangulation;
  int hint = -1;
  // The walk to a corner starts from the last one inserted in its grid cell: the rows of a finer lattice run
  // through all the cells split that often, from one feature to the next. Without split cells the rows are
  // those of the grid.
  std::unordered_map<std::int64_t, int> last_in_cell;
  const std::int64_t rows = (tree.FinestRows() >> tree.depth()) + 1;
  for (const CellCorner& corner : corners) {
    int* last = nullptr;
    if (tree.depth() > 0) {
      const std::int64_t cell = (corner.column >> tree.depth()) * rows + (corner.row >> tree.depth());
      last = &last_in_cell.try_emplace(cell, -1).first->second;
      if (*last >= 0) hint = triangulation.TriangleWith(*last);
    }
    const int vertex = triangulation.Insert(tree.FinestPoint(corner.column, corner.row), hint);
    if (vertex < 0) continue;
    hint = triangulation.TriangleWith(vertex);
    if (last) *last = vertex;
  }
  plan.vertices.resize(triangulation.VertexCount());

  const std::vector<BoundaryNodes::Node>& nodes = layout.nodes.nodes();
  std::vector<int> vertex_of(nodes.size(), -1);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const int vertex = triangulation.Insert(nodes[i].point, hint);
    if (vertex < 0) continue;
    hint = triangulation.TriangleWith(vertex);
    vertex_of[i] = vertex;
    plan.vertices.resize(triangulation.VertexCount());
    plan.vertices[vertex] = {nodes[i].marker, nodes[i].pieces};
  }

  plan.piece_ends.assign(pieces.pieces.size(), {-1, -1});
  for (int i = 0; i < std::ssize(pieces.pieces); ++i) {
    const std::vector<int>& along = layout.piece_nodes[i];
    if (along.empty()) continue;
    const ContourPiece& piece = pieces.pieces[i];
    const std::vector<double>& parameters = layout.piece_parameters[i];
    plan.piece_ends[i] = {vertex_of[along.front()], vertex_of[along.back()]};
    for (std::size_t k = 0; k + 1 < along.size(); ++k) {
      const int a = vertex_of[along[k]], b = vertex_of[along[k + 1]];
      if (a < 0 || b < 0 || a == b) continue;
      const std::vector<int> chain = triangulation.Hold(a, b);
      plan.vertices.resize(triangulation.VertexCount());
      const auto parameter = [&](int vertex) {
        if (vertex == a) return parameters[k];
        if (vertex == b) return parameters[k + 1];
        return piece.ParameterOf(triangulation.PointOf(vertex));
      };
      for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
        plan.subsegments.try_emplace(EdgeKey(chain[j], chain[j + 1]),
                                     Subsegment{i, chain[j], parameter(chain[j]), parameter(chain[j + 1])});
      }
    }
  }
  triangulation.MarkRegions([&](Point2D point) { return PointInSurface(drawing, point); });
  triangulation.TakeChanged();
  return plan;
}

Mesh MeshOfPlan(const MeshPlan& plan) {
  const Triangulation& triangulation = plan.triangulation;
  Mesh mesh;
  std::vector<int> node_of(triangulation.VertexCount(), -1);
  for (int t = 0; t < triangulation.TriangleCount(); ++t) {
    const Triangulation::Triangle& triangle = triangulation.TriangleAt(t);
    if (!triangle.inside) continue;
    MeshTriangle& corners = mesh.triangles.emplace_back();
    for (int k = 0; k < 3; ++k) {
      const int vertex = triangle.corners[k];
      if (node_of[vertex] < 0) {
        node_of[vertex] = static_cast<int>(mesh.nodes.size());
        mesh.nodes.push_back({triangulation.PointOf(vertex), plan.vertices[vertex].marker});
      }
      corners[k] = node_of[vertex];
    }
  }
  return mesh;
}

// Narrows the reach of the largest features that still split a cell, or, where it is as narrow as it goes,
// lets their cells be twice as large; false when there is no such feature. `grown` is set where some
// feature's cells grow beyond the coarsest that it bears. A feature that holds its cells' size out to some
// distance from it gives that up before its cells grow: from then on only the cells that it runs through
// are split for it, and the balance grades those around them, so that the finest cells stay at the feature.
bool Coarsen(std::vector<SizeFeature>& features, double step, bool& grown) {
  double largest = 0;
  for (const SizeFeature& feature : features) {
    if (feature.size < step) largest = std::max(largest, feature.scale);
  }
  if (!(largest > 0)) return false;
  for (SizeFeature& feature : features) {
    if (!(feature.size < step && feature.scale >= largest / std::sqrt(2.0))) continue;
    if (feature.reach > feature.size) {
      feature.reach /= 2;
    } else if (feature.reach_cells > 1) {
      feature.reach = 0;
      feature.reach_cells = std::max(1.0, feature.reach_cells / 2);
    } else if (std::isfinite(feature.graded_to)) {
      feature.reach = 0;
      feature.reach_cells = kRunThroughReach;
      feature.graded_to = HUGE_VAL;
    } else {
      feature.reach = 0;
      feature.size *= 2;
      grown = grown || feature.CoarserThanItBears(feature.size);
    }
  }
  return true;
}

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
  const ContourPieces pieces = CollectContourPieces(drawing);
  std::vector<bool> meshed(pieces.contours.size(), true);
  for (std::size_t i = 0; i < pieces.contours.size(); ++i) {
    const ContourInfo& contour = pieces.contours[i];
    if (!contour.outer && contour.size < kSmallestHoleCells * step / (1 << deepest)) meshed[i] = false;
  }
  std::vector<SizeFeature> features = FindSizeFeatures(pieces, *box, step, rounds);
  std::erase_if(features, [&](const SizeFeature& feature) { return !meshed[feature.contour]; });
  progress.SetPercent(10);

  // Whether the cells near some feature grew beyond what it asks for; `capped`, that they would be finer
  // than the deepest split. A feature split fewer times asks for no finer cells than those.
  const double finest_cell = step / (1 << deepest);
  const bool capped = std::ranges::any_of(features, [&](const SizeFeature& feature) {
    return feature.levels > deepest && feature.size < finest_cell && feature.CoarserThanItBears(finest_cell);
  });
  bool coarsened = false;
  const std::vector<SizeFeature> asked = features;
  // The coarsenings that the features took, and the most whose mesh is known not to fit; -1 where the
  // features are no longer those asked for coarsened.
  int steps = 0, failing_steps = -1;
  const auto coarsen = [&] {
    if (!Coarsen(features, step, coarsened)) return false;
    failing_steps = steps++;
    return true;
  };
  // The features after `steps` coarsenings, as far as there are any; the number taken.
  const auto coarsened_by = [&](int steps, std::vector<SizeFeature>& coarser, bool& grown) {
    coarser = asked;
    grown = false;
    int taken = 0;
    while (taken < steps && Coarsen(coarser, step, grown)) ++taken;
    return taken;
  };
  // A tree whose split cells would bring more corners into the material than there is room for need not
  // be laid out to see it: the fewest coarsenings whose tree stays within that are found by halving, and
  // the mesh is tried from there.
  const int most_splits =
      std::max(1, static_cast<int>(std::min(limits.nodes, limits.triangles / 2) / kCornersPerSplit));
  // Coarsening only narrows the features' reach: the cells near them as asked hold those near them after.
  const CellTree::NearFeatures near = CellTree::FeaturesNear(xs, ys, step, asked);
  const auto few_enough = [&](int steps) {
    std::vector<SizeFeature> coarser;
    bool grown = false;
    coarsened_by(steps, coarser, grown);
    return !CellTree::SplitsMoreThan(xs, ys, step, coarser, near, deepest, most_splits);
  };
  // By doubling the coarsenings until few enough or no more, then halving between.
  const auto coarsen_enough = [&] {
    int fewest = 0, enough = 1;
    for (;;) {
      std::vector<SizeFeature> coarser;
      bool grown = false;
      const int taken = coarsened_by(enough, coarser, grown);
      if (taken < enough) {
        enough = taken;
        break;
      }
      if (!CellTree::SplitsMoreThan(xs, ys, step, coarser, near, deepest, most_splits)) break;
      fewest = enough;
      enough *= 2;
    }
    while (enough - fewest > 1) {
      const int middle = (fewest + enough) / 2;
      (few_enough(middle) ? enough : fewest) = middle;
    }
    steps = coarsened_by(enough, features, coarsened);
    failing_steps = -1;
  };
  const auto tree_of = [&](const std::vector<SizeFeature>& sizes, int splits) {
    return sizes.size() == asked.size() ? CellTree(xs, ys, step, sizes, near, deepest, splits)
                                        : CellTree(xs, ys, step, sizes, deepest, splits);
  };
  // The mesh on the layout and the corners, refined to `sizes`; whether it fits the limits.
  const auto mesh_on = [&](const CellTree& tree, const BoundaryLayout& layout,
                           const std::vector<CellCorner>& corners, RefinementLimits sizes, bool& fits) {
    MeshPlan plan = PlanMesh(drawing, pieces, layout, corners, tree, *box);
    progress.SetPercent(30);
    const int boundary = plan.triangulation.VertexCount();
    sizes.vertices = 4 + boundary +
                     std::min(limits.nodes, (limits.triangles + boundary) / 2 +
                                                2 * static_cast<int>(pieces.contours.size()));
    sizes.shortest_edge = step / (1 << tree.depth()) / 1024;
    RefineMesh(plan, pieces, tree, sizes);
    progress.SetPercent(40);
    Mesh mesh = MeshOfPlan(plan);
    fits = plan.triangulation.VertexCount() < sizes.vertices && std::ssize(mesh.nodes) <= limits.nodes &&
           std::ssize(mesh.triangles) <= limits.triangles;
    return mesh;
  };
  // The same on the tree's own layout; nothing where the corners of its cells leave no room, and without
  // `refined` only whether they leave it.
  const auto mesh_of_tree = [&](const CellTree& tree, const RefinementLimits& sizes, bool& fits,
                                bool refined) {
    fits = false;
    if (tree.overflowed()) return Mesh();
    RefinementLimits along_contours = sizes;
    along_contours.finer_share *= sizes.finer ? kContourShare : 1;
    const BoundaryLayout layout = LayOutBoundary(pieces, meshed, tree, along_contours, *box);
    ChordPolygon polygon(drawing, layout, xs, ys);
    const int room =
        std::min(limits.nodes, limits.triangles / 2) - static_cast<int>(layout.nodes.nodes().size()) / 2;
    const CellCornerList corners = CellCorners(tree, polygon, layout.chords, 4 * room);
    if (corners.inside > room) return Mesh();
    fits = !refined;
    return refined ? mesh_on(tree, layout, corners.corners, sizes, fits) : Mesh();
  };
  const auto used = [&](const Mesh& mesh) {
    return std::max(static_cast<double>(mesh.nodes.size()) / limits.nodes,
                    static_cast<double>(mesh.triangles.size()) / limits.triangles);
  };
  // The mesh that fits after some coarsenings may use as little as a quarter of the room. The fewest
  // coarsenings whose cells' corners leave room are found by halving, after a look at the fewest that may
  // fit; the mesh is tried from there on up until it fits. Near the features that one coarsening fewer
  // would make finer, its triangles then follow a share of the cells, as small as still fits.
  const auto fill = [&](Mesh& mesh, const CellTree& tree, RefinementLimits sizes, double& finest) {
    if (steps == 0 || used(mesh) >= kFullEnough) return;
    std::list<CellTree> trees;
    std::vector<SizeFeature> finer;
    bool grown = false;
    const auto tree_after = [&](int taken, int splits) -> const CellTree& {
      coarsened_by(taken, finer, grown);
      return trees.emplace_back(tree_of(finer, splits));
    };
    int fewest = failing_steps, enough = steps;
    const CellTree* enough_tree = &tree;
    while (enough - fewest > 1) {
      // One fewer first: where the count of splits misjudged the room, it often has room for all.
      const int middle = fewest == failing_steps ? fewest + 1 : (fewest + enough) / 2;
      const CellTree& middle_tree = tree_after(middle, limits.triangles);
      bool room = false;
      mesh_of_tree(middle_tree, sizes, room, false);
      if (room) {
        enough = middle;
        enough_tree = &middle_tree;
      } else {
        fewest = middle;
      }
    }
    const CellTree* fitting_tree = &tree;
    for (int taken = enough; taken < steps; ++taken) {
      const CellTree& taken_tree = taken == enough ? *enough_tree : tree_after(taken, limits.triangles);
      bool fits = false;
      Mesh taken_mesh = mesh_of_tree(taken_tree, sizes, fits, true);
      if (!fits) {
        fewest = taken;
        continue;
      }
      mesh = std::move(taken_mesh);
      fitting_tree = &taken_tree;
      coarsened_by(taken, finer, coarsened);
      finest = step / (1 << taken_tree.depth());
      break;
    }
    if (fewest < 0 || used(mesh) >= kFullEnough) return;
    const CellTree* failing_tree = &tree_after(fewest, kFinerSplits * limits.triangles);
    if (failing_tree->overflowed()) return;
    sizes.finer = failing_tree;
    sizes.deepest_on_contour = kDeepestOnContour;
    const double coarse_cells = finest;
    double fitting = 1, failing = kSmallestShare;
    for (int trial = 0; trial < kShareTrials; ++trial) {
      sizes.finer_share = trial == 0 ? kFirstShare : std::sqrt(fitting * failing);
      bool fits = false;
      Mesh finer_mesh = mesh_of_tree(*fitting_tree, sizes, fits, true);
      if (!fits) {
        failing = sizes.finer_share;
        continue;
      }
      fitting = sizes.finer_share;
      mesh = std::move(finer_mesh);
      finest = coarse_cells * fitting;
      if (used(mesh) >= kFullEnough) return;
    }
  };
  double smallest_angle = kSmallestAngle;
  for (int attempt = 0;; ++attempt) {
    // Where the cells would be too many, there is no need to mesh them to see it. The first tree that does
    // not overflow within the room for corners is the whole tree.
    const int tree_splits = attempt == 0 ? most_splits : limits.triangles;
    const CellTree tree = tree_of(features, tree_splits);
    if (attempt == 0 && tree.overflowed()) {
      coarsen_enough();
      continue;
    }
    // A tree that overflowed is coarsened before anything is laid out on it.
    if (tree.overflowed()) {
      const bool coarser = coarsen();
      if (coarsen() || coarser) continue;
    }
    const RefinementLimits sizes = {.smallest_angle = smallest_angle, .size_factor = kSizeFactor};
    const BoundaryLayout layout = LayOutBoundary(pieces, meshed, tree, sizes, *box);
    ChordPolygon polygon(drawing, layout, xs, ys);
    const int boundary_nodes = static_cast<int>(layout.nodes.nodes().size());
    const int room = std::min(limits.nodes, limits.triangles / 2) - boundary_nodes / 2;
    CellCornerList corners;
    int overshoot = 2;
    if (!tree.overflowed()) {
      corners = CellCorners(tree, polygon, layout.chords, 4 * room);
      overshoot = corners.inside <= room ? 0 : 1;
    }
    if (overshoot > 0) {
      bool coarser = false;
      for (int k = 0; k < overshoot; ++k) coarser = coarsen() || coarser;
      if (coarser) continue;
    }
    if (!corners.complete)
      corners = CellCorners(tree, polygon, layout.chords, std::numeric_limits<int>::max());
    progress.SetPercent(20);
    bool fits = false;
    Mesh mesh = mesh_on(tree, layout, corners.corners, sizes, fits);
    double finest = step / (1 << tree.depth());
    if (fits || !coarsen()) {
      if (!fits && smallest_angle > kSmallestAngleWhereCrowded) {
        smallest_angle = kSmallestAngleWhereCrowded;
        features = asked;
        steps = 0;
        coarsened = false;
        attempt = -1;
        continue;
      }
      if (!fits) {
        // Not even the coarsest cells fit: leave out the holes.
        bool any = false;
        for (std::size_t i = 0; i < meshed.size(); ++i) {
          if (!pieces.contours[i].outer && meshed[i]) meshed[i] = false, any = true;
        }
        if (any) {
          features.clear();
          steps = 0;
          continue;
        }
        return {};
      }
      fill(mesh, tree, sizes, finest);
      if (finest_step) *finest_step = finest;
      mesh.coarse = coarsened || capped;
      NumberForNarrowBand(mesh, box->Width() > box->Height());
      progress.SetPercent(50);
      return mesh;
    }
  }
}

}  // namespace kalvo
