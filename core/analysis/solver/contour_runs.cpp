// Which contour holds a run, and which nodes and edges lie on its pieces.
#include "core/analysis/solver/contour_runs.h"

#include <algorithm>
#include <limits>

#include "core/geometry/entity/picking.h"

namespace kalvo {
namespace {

// Ties boundary runs to the mesh in two ways: as the nodes that a piece holds, and as the share of
// a mesh edge that a piece covers. Contours are numbered with the outer ones first and the holes
// after them, and both the lookup by entity and the lookup by node marker must keep to that
// numbering, since their results are compared to decide whether a run acts on a node. Edge shares
// are found by geometry alone, without the contour numbers.
bool OnEntity(const Entity& entity, Point2D point, double tolerance) {
  return DistanceToEntity(entity, point).squared <= tolerance * tolerance;
}

// The integrals of the shape functions of the edge's start and end over its part from t0 to t1.
std::array<double, 2> ShapeIntegrals(double t0, double t1) {
  // An empty or turned-round interval means that the piece misses the edge.
  if (t1 <= t0) return {0, 0};
  // The end's function is t and the start's is 1 - t: from 0.5 to 1 the end gets 0.375 and the
  // start the remaining 0.125.
  const double at_end = (t1 * t1 - t0 * t0) / 2;
  return {t1 - t0 - at_end, at_end};
}

std::array<double, 2> ShareOnSegment(const BoundaryPiece& piece, Point2D a, Point2D b) {
  const Point2D edge = b - a;
  const double length_squared = Dot2(edge, edge);
  if (length_squared == 0) return {0, 0};
  // Projects the ends of the piece on the edge, 0 being at a and 1 at b.
  const double t1 = Dot2(piece.first - a, edge) / length_squared;
  const double t2 = Dot2(piece.second - a, edge) / length_squared;
  // The piece may run against the edge, hence the sorting; projections of 1.4 and 0.5 are cut to
  // the part from 0.5 to 1.
  return ShapeIntegrals(std::max(0.0, std::min(t1, t2)), std::min(1.0, std::max(t1, t2)));
}

std::array<double, 2> ShareOnArc(const Arc2D& arc, Point2D a, Point2D b) {
  // Counter-clockwise from `a` to `b` over `sweep`, the shorter way.
  double from = AngleOf(a - arc.centre);
  double sweep = ReduceAngle(AngleOf(b - arc.centre) - from);
  // Past half a turn the shorter way runs from b to a, so the angles are counted from b.
  const bool reversed = sweep > kPi;
  if (reversed) {
    from = AngleOf(b - arc.centre);
    sweep = kTwoPi - sweep;
  }
  // Without a sweep the chord ratio below would be 0 / 0.
  if (sweep == 0) return {0, 0};
  // Where the radius at `angle` past the start crosses the chord.
  const auto along_chord = [&](double angle) {
    // By the sine rule, as a fraction of the chord: 30 degrees into a sweep of 90 gives 0.5 / (0.5
    // + 0.866), about 0.37, not a third.
    return std::sin(angle) / (std::sin(angle) + std::sin(sweep - angle));
  };
  const double start = ReduceAngle(arc.start_angle - from);
  std::array<double, 2> share = {0, 0};
  // The second offset catches a piece that starts before the edge and runs into it. With a start
  // of 350 degrees, a piece of 30 and an edge of 15, the first offset gives nothing and -10 covers
  // the whole edge.
  for (const double offset : {start, start - kTwoPi}) {
    const double lo = std::max(0.0, offset), hi = std::min(sweep, offset + arc.Sweep());
    if (hi <= lo) continue;
    const std::array<double, 2> part = ShapeIntegrals(along_chord(lo), along_chord(hi));
    share[0] += part[0];
    share[1] += part[1];
  }
  // The shares were counted from b, so they go back to the order a, b.
  if (reversed) std::swap(share[0], share[1]);
  return share;
}

}  // namespace

std::optional<int> ContourWith(const Drawing& drawing, EntityHandle entity) {
  const auto holds = [&](const Contour& contour) {
    return std::ranges::find(contour, entity) != contour.end();
  };
  const auto outer = std::ranges::find_if(drawing.surface.outer, holds);
  if (outer != drawing.surface.outer.end()) return static_cast<int>(outer - drawing.surface.outer.begin());
  const auto inner = std::ranges::find_if(drawing.surface.inner, holds);
  if (inner == drawing.surface.inner.end()) return std::nullopt;
  // With two outer contours, the second hole is number 3.
  return static_cast<int>(drawing.surface.outer.size() + (inner - drawing.surface.inner.begin()));
}

std::vector<std::optional<int>> ContoursOfNodes(const Drawing& drawing, const Mesh& mesh) {
  const int outers = static_cast<int>(drawing.surface.outer.size());
  std::vector<std::optional<int>> contours(mesh.nodes.size());
  for (std::size_t node = 0; node < mesh.nodes.size(); ++node) {
    const int marker = mesh.nodes[node].marker;
    if (marker >= kFirstHoleMarker) {
      contours[node] = outers + marker - kFirstHoleMarker;
    } else if (marker == kOuterMarker && outers > 0) {
      int nearest = 0;
      double least = std::numeric_limits<double>::infinity();
      // A single outer contour needs no search: the loop is skipped and the node gets 0.
      for (int k = 0; outers > 1 && k < outers; ++k) {
        for (EntityHandle entity : drawing.surface.outer[k]) {
          const double squared = DistanceToEntity(drawing[entity], mesh.nodes[node].point).squared;
          if (squared < least) least = squared, nearest = k;
        }
      }
      contours[node] = nearest;
    }
  }
  return contours;
}

std::vector<std::vector<int>> NodesOnPieces(const Drawing& drawing, const Mesh& mesh,
                                            const std::vector<std::optional<int>>& contours,
                                            std::optional<int> run_contour,
                                            const std::vector<BoundaryPiece>& pieces, double tolerance) {
  std::vector<std::vector<int>> on(pieces.size());
  for (std::size_t k = 0; k < pieces.size(); ++k) {
    std::optional<int> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (int node = 0; node < std::ssize(mesh.nodes); ++node) {
      // Nodes of other contours are passed over before any distance is taken, so they can't become
      // the nearest one either.
      if (!RunActsOn(run_contour, contours[node])) continue;
      const Point2D point = mesh.nodes[node].point;
      const double distance = Distance(NearestPointOnPiece(drawing, pieces[k], point), point);
      if (distance <= tolerance) on[k].push_back(node);
      if (distance < least) least = distance, nearest = node;
    }
    if (on[k].empty() && nearest) on[k].push_back(*nearest);
  }
  return on;
}

std::array<double, 2> PieceShareOfEdge(const Drawing& drawing, const BoundaryPiece& piece, Point2D a,
                                       Point2D b, double tolerance) {
  const Entity* entity = drawing.Find(piece.entity);
  // Both ends must lie on the entity itself; how much of the edge the piece covers is settled
  // afterwards.
  if (!entity || !OnEntity(*entity, a, tolerance) || !OnEntity(*entity, b, tolerance)) return {0, 0};
  const std::optional<Arc2D> arc = PieceArc(drawing, piece);
  return arc ? ShareOnArc(*arc, a, b) : ShareOnSegment(piece, a, b);
}

}  // namespace kalvo
