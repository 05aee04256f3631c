// Finding the small features: radii, turns and lengths from the pieces themselves, the thickness of the
// material from rays cast across it through a grid of buckets.
#include "core/analysis/mesh/size_features.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "core/geometry/plane/angles.h"

namespace kalvo {
namespace {

// Near a circle or arc a cell is at most 1/8 of its radius, which brings the peak at a hole within a few
// per cent. In a plate a cell nearer to it than `kCurveReach` of its sides is split, as far as the cells are
// as large as the radius; beyond, where the stress about a hole has faded, they grow as fast as their
// neighbours let them, and a hole far smaller than the cells costs a few of them for each level between.
// A twisted section, whose error a curved boundary spreads over the whole section, has them within `kReach`
// cells and a quarter of the radius more, graded all the way.
constexpr double kCellsPerRadius = 8;
constexpr double kCurveReach = 1.5;
constexpr double kReach = 2.5;
constexpr double kTwistedCurveReach = 0.25;
// A curve drawn as a polygon, whose corners raise the peak at a sharp tip, has its cells within `kReach`
// of their sides and a quarter of its radius more.
constexpr double kDrawnCurveReach = 0.25;
// A twisted section's circle or arc of less than 24 cells radius has the cells within a radius of it split
// once: the error of the stress function, which the curved boundary spreads over the whole section, falls
// to a quarter, and with it that of a drawn round's torsional stiffness.
constexpr double kCellsPerRoundRadius = 24;
constexpr int kRoundLevels = 1;
// A contour is at least four cells across.
constexpr double kCellsPerContour = 4;
// Corners of a polyline that turn by no more than this are taken as points of a curve, whose radius is
// the length of the two segments over twice the turn.
constexpr double kLargestCurveTurn = DegToRad(30);
// The shear of a twisted section drawn as a polygon on a curve is the largest in the middle of its sides,
// above that of the curve by about ln 2 / pi of the turn at its corners, and falls to that of the curve
// within a sixth of a side into the material: where the turn brings more than about 3/4 per cent, cells
// along the sides are a tenth of them.
constexpr double kSmallestSideTurn = DegToRad(2);
constexpr double kCellsPerTwistedSide = 10;
// Cells of a quarter of a side still find half of that rise; the budget lets them grow that far without a
// word, and further where the whole rise is less than the shear's tolerance.
constexpr double kCoarsestCellsPerTwistedSide = 4;
constexpr double kSideRiseUnsaid = 0.015;
// Cells next to a segment are at most twice its length, so that the triangles between its ends and the
// cells keep their shape.
constexpr double kCellsPerSegment = 0.5;
// Except within a curve whose own cells are more than twice as large: the triangles grade from the
// segments' ends to those.
constexpr double kCurveCellsPerSegmentCells = 2;
// Linear triangles across a wall lose about 1/n^2 of its stiffness: walls get eight cells across.
// Where the material narrows between two pieces that meet, a wedge, two are enough.
constexpr double kWallCells = 8;
constexpr double kWedgeCells = 2;
// The cells across a wall set its stiffness rather than a peak, which the curves about it bring: a tube
// with four cells across keeps its shear within one per cent, the flat strip's surface cells at twice their
// size within three. The budget lets them grow without a word.
constexpr double kGrowsUnsaid = HUGE_VAL;
// The shear of a twisted open wall grows across it from nothing in its middle to its largest at the
// surface, and that of the triangle at the surface comes out low by about the depth of its inner corner
// over the thickness: cells there are 1/24 of the wall, graded to the eighth inside. A wall between two
// contours, that of a closed tube, carries its shear nearly evenly.
constexpr double kOpenWallSurfaceCells = 24;

// The pieces near each bucket of a square grid, for casting rays.
class PieceBuckets {
 public:
  PieceBuckets(const std::vector<ContourPiece>& pieces, double size) : pieces_(pieces), size_(size) {
    for (int i = 0; i < std::ssize(pieces); ++i) {
      const ContourPiece& piece = pieces[i];
      const int samples = std::max(1, static_cast<int>(std::ceil(piece.Length() / (size / 2))));
      for (int k = 0; k <= samples; ++k) {
        const auto [column, row] = BucketOf(piece.At(static_cast<double>(k) / samples));
        for (int dc = -1; dc <= 1; ++dc) {
          for (int dr = -1; dr <= 1; ++dr) {
            std::vector<int>& bucket = buckets_[Key(column + dc, row + dr)];
            if (bucket.empty() || bucket.back() != i) bucket.push_back(i);
          }
        }
      }
    }
    seen_.assign(pieces.size(), -1);
  }

  // The nearest point where the ray meets a piece, not nearer than `from`, within `reach`.
  struct Hit {
    double distance;
    int piece;
  };
  std::optional<Hit> Cast(Point2D origin, Point2D direction, double from, double reach) {
    ++casts_;
    std::optional<Hit> best;
    for (double t = 0; t <= reach + size_ && (!best || t <= best->distance + size_); t += size_ / 2) {
      const auto [column, row] = BucketOf(origin + direction * t);
      const auto found = buckets_.find(Key(column, row));
      if (found == buckets_.end()) continue;
      for (int index : found->second) {
        if (seen_[index] == casts_) continue;
        seen_[index] = casts_;
        const std::optional<double> hit = pieces_[index].RayHit(origin, direction, from);
        if (hit && *hit <= reach && (!best || *hit < best->distance)) best = Hit{*hit, index};
      }
    }
    return best;
  }

 private:
  static std::int64_t Key(int column, int row) {
    return static_cast<std::int64_t>(column) << 32 | static_cast<std::uint32_t>(row);
  }
  std::pair<int, int> BucketOf(Point2D point) const {
    return {static_cast<int>(std::floor(point.x / size_)), static_cast<int>(std::floor(point.y / size_))};
  }

  const std::vector<ContourPiece>& pieces_;
  double size_;
  std::unordered_map<std::int64_t, std::vector<int>> buckets_;
  std::vector<int> seen_;
  int casts_ = 0;
};

// The direction of the walk through the piece at its start or end.
Point2D WalkDirection(const ContourPiece& piece, bool at_end) {
  const double u = at_end != piece.reversed ? 1 : 0;
  const Point2D tangent = piece.Tangent(u);
  return piece.reversed ? -tangent : tangent;
}

Point2D WalkEnd(const ContourPiece& piece) { return piece.reversed ? piece.start : piece.end; }

// The circle of a hole that is one: the material lies outside it.
Circle2D HoleOf(const ContourPiece& piece) {
  return piece.kind == ContourPiece::Kind::kCircle && !piece.material_left ? piece.circle : Circle2D{};
}

void AddCurves(const ContourPieces& all, double step, bool rounds, std::vector<SizeFeature>& features) {
  for (const ContourPiece& piece : all.pieces) {
    if (!piece.Curved()) continue;
    const double radius = piece.circle.radius;
    if (radius / kCellsPerRadius < step) {
      features.push_back({.entity = piece.entity,
                          .size = radius / kCellsPerRadius,
                          .reach_cells = rounds ? kReach : kCurveReach,
                          .reach = rounds ? kTwistedCurveReach * radius : 0,
                          .scale = radius,
                          .contour = piece.contour,
                          .hole = HoleOf(piece),
                          .graded_to = rounds ? HUGE_VAL : radius});
    }
    if (rounds && radius / kCellsPerRoundRadius < step) {
      features.push_back({.entity = piece.entity,
                          .size = radius / kCellsPerRoundRadius,
                          .reach = radius,
                          .levels = kRoundLevels,
                          .scale = radius,
                          .contour = piece.contour,
                          .hole = HoleOf(piece)});
    }
  }
}

void AddSmallContours(const ContourPieces& all, double step, std::vector<SizeFeature>& features) {
  for (const ContourInfo& contour : all.contours) {
    if (!(contour.size / kCellsPerContour < step)) continue;
    for (int i = contour.first_piece; i < contour.first_piece + contour.piece_count; ++i) {
      features.push_back({.entity = all.pieces[i].entity,
                          .size = contour.size / kCellsPerContour,
                          .reach_cells = kReach,
                          .scale = contour.size,
                          .contour = all.pieces[i].contour,
                          .hole = HoleOf(all.pieces[i]),
                          .graded_to = contour.size / 2});
    }
  }
}

// The turn from the piece into the next, when both are segments.
std::optional<double> TurnAfter(const ContourPieces& all, const ContourPiece& piece) {
  if (piece.Curved() || piece.next < 0) return std::nullopt;
  const ContourPiece& next = all.pieces[piece.next];
  if (next.Curved()) return std::nullopt;
  return AngleBetween(WalkDirection(piece, true), WalkDirection(next, false));
}

// The radius of the curve through a corner, from the two segments' lengths and the turn between them.
double CurveRadius(const ContourPieces& all, const ContourPiece& piece, double turn) {
  return (piece.Length() + all.pieces[piece.next].Length()) / (2 * turn);
}

// Of a segment whose both ends are points of a curve: the larger turn, and the smaller radius of the curve
// there.
struct CurveAtEnds {
  double turn;
  double radius;
};
std::optional<CurveAtEnds> WithinACurve(const ContourPieces& all, const ContourPiece& piece) {
  if (piece.previous < 0) return std::nullopt;
  const ContourPiece& previous = all.pieces[piece.previous];
  const std::optional<double> before = TurnAfter(all, previous);
  const std::optional<double> after = TurnAfter(all, piece);
  if (!(before && after && *before <= kLargestCurveTurn && *after <= kLargestCurveTurn)) return std::nullopt;
  return CurveAtEnds{std::max(*before, *after),
                     std::min(CurveRadius(all, previous, *before), CurveRadius(all, piece, *after))};
}

// Segments that are short, and corners between segments that turn so little that they belong to a curve.
// A segment within a curve whose cells are much larger than it asks for those of the curve only: its ends
// are nodes of the contour, whatever the cells about them.
void AddPolylines(const ContourPieces& all, double step, bool rounds, std::vector<SizeFeature>& features) {
  for (const ContourPiece& piece : all.pieces) {
    if (piece.Curved()) continue;
    const double length = piece.Length();
    const std::optional<CurveAtEnds> curve = WithinACurve(all, piece);
    const bool within_curve_cells =
        curve && length / kCellsPerSegment < curve->radius / kCellsPerRadius / kCurveCellsPerSegmentCells;
    if (length / kCellsPerSegment < step && !within_curve_cells) {
      features.push_back({.segment = piece.segment,
                          .size = length / kCellsPerSegment,
                          .reach_cells = 1,
                          .scale = length,
                          .contour = piece.contour});
    }
    if (rounds && curve && length / kCellsPerTwistedSide < step && curve->turn >= kSmallestSideTurn) {
      const double rise = std::numbers::ln2 / kPi * curve->turn;
      features.push_back(
          {.segment = piece.segment,
           .size = length / kCellsPerTwistedSide,
           .reach_cells = kReach,
           .scale = length,
           .coarsest = rise < kSideRiseUnsaid ? kGrowsUnsaid : length / kCoarsestCellsPerTwistedSide,
           .contour = piece.contour});
    }
    const std::optional<double> turn = TurnAfter(all, piece);
    if (!(turn && *turn > 0 && *turn <= kLargestCurveTurn)) continue;
    const double radius = CurveRadius(all, piece, *turn);
    if (!(radius / kCellsPerRadius < step)) continue;
    const Point2D corner = WalkEnd(piece);
    features.push_back({.segment = {corner, corner},
                        .size = radius / kCellsPerRadius,
                        .reach_cells = kReach,
                        .reach = kDrawnCurveReach * radius,
                        .scale = radius,
                        .contour = piece.contour});
  }
}

// Rays from points along every piece, into the material, to the next contour. Between two contours the
// material is a wall only where it is thinner than both are large: a small hole far from the side of a
// plate, or from another hole, has nothing thin about it, and its own cells grade away from it.
void AddWalls(const ContourPieces& all, const Box2D& box, double step, bool twisted,
              std::vector<SizeFeature>& features) {
  PieceBuckets buckets(all.pieces, step);
  const double reach = kWallCells * step;
  const double tiny = 1e-9 * std::max({box.Width(), box.Height(), step});
  for (int i = 0; i < std::ssize(all.pieces); ++i) {
    const ContourPiece& piece = all.pieces[i];
    const int samples =
        std::max(1, static_cast<int>(std::ceil(piece.Length() / std::min(step / 2, piece.Length()))));
    for (int k = 0; k < samples; ++k) {
      const double u = (k + 0.5) / samples;
      const Point2D origin = piece.At(u);
      const Point2D direction = piece.IntoMaterial(u);
      const auto hit = buckets.Cast(origin, direction, tiny, reach);
      if (!hit) continue;
      const int other = all.pieces[hit->piece].contour;
      if (other != piece.contour &&
          hit->distance > std::min(all.contours[piece.contour].size, all.contours[other].size)) {
        continue;
      }
      const bool beside = hit->piece == piece.previous || hit->piece == piece.next;
      const double size = hit->distance / (beside ? kWedgeCells : kWallCells);
      if (!(size < step)) continue;
      const double spacing = piece.Length() / samples;
      features.push_back({.segment = {origin, origin + direction * hit->distance},
                          .size = size,
                          .reach_cells = 1,
                          .reach = spacing / 2,
                          .scale = hit->distance,
                          .coarsest = kGrowsUnsaid,
                          .contour = piece.contour});
      if (twisted && !beside && all.pieces[hit->piece].contour == piece.contour &&
          hit->distance / kOpenWallSurfaceCells < step) {
        features.push_back({.segment = {origin, origin},
                            .size = hit->distance / kOpenWallSurfaceCells,
                            .reach_cells = 1,
                            .reach = spacing / 2,
                            .scale = 2 * hit->distance,
                            .coarsest = kGrowsUnsaid,
                            .contour = piece.contour});
      }
    }
  }
}

}  // namespace

std::vector<SizeFeature> FindSizeFeatures(const ContourPieces& pieces, const Box2D& box, double step,
                                          bool rounds) {
  std::vector<SizeFeature> features;
  AddCurves(pieces, step, rounds, features);
  AddSmallContours(pieces, step, features);
  AddPolylines(pieces, step, rounds, features);
  AddWalls(pieces, box, step, rounds, features);
  return features;
}

}  // namespace kalvo
