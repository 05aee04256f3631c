// The contour nodes and edges that a run of loads, temperatures or fixings acts on: those that lie on its
// pieces, on its own contour only, however near another contour or another piece of it passes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/analysis/loads/boundary_conditions.h"
#include "core/analysis/mesh/mesh.h"

namespace kalvo {

// The contour that holds the entity, the outer ones first and then the holes, each in their order; nothing
// when no contour holds it.
std::optional<int> ContourWith(const Drawing& drawing, EntityHandle entity);

// The contour of each node in the same order, nothing for an interior node. The outer contours share a
// marker: a node with it lies on the nearest of them.
std::vector<std::optional<int>> ContoursOfNodes(const Drawing& drawing, const Mesh& mesh);

// Nothing for an empty run, or one on no contour, which acts on the nodes of every contour.
template <class Run>
std::optional<int> ContourOfRun(const Drawing& drawing, const Run& run) {
  return run.empty() ? std::nullopt : ContourWith(drawing, run.front().entity);
}

// Whether a run on that contour acts on a node on this one.
inline bool RunActsOn(std::optional<int> run_contour, std::optional<int> node_contour) {
  return node_contour && (!run_contour || *run_contour == *node_contour);
}

// The nodes of a contour lie on its entities to rounding: nearer to a piece than this, in mesh steps, a
// node lies on it.
inline double OnPieceTolerance(double step) { return 1e-6 * step; }

// For each piece, the nodes of the run's contour that lie on it within `tolerance`; for a piece too short
// to hold any, the node of that contour nearest to it, lest it act on nothing.
std::vector<std::vector<int>> NodesOnPieces(const Drawing& drawing, const Mesh& mesh,
                                            const std::vector<std::optional<int>>& contours,
                                            std::optional<int> run_contour,
                                            const std::vector<BoundaryPiece>& pieces, double tolerance);

template <class Run>
std::vector<std::vector<int>> NodesOnRun(const Drawing& drawing, const Mesh& mesh,
                                         const std::vector<std::optional<int>>& contours, const Run& run,
                                         double tolerance) {
  return NodesOnPieces(drawing, mesh, contours, ContourOfRun(drawing, run),
                       std::vector<BoundaryPiece>(run.begin(), run.end()), tolerance);
}

// The part of the straight mesh edge from `a` to `b` that lies on the piece, as the integrals over that
// part of the linear shape functions of `a` and of `b`, in lengths of the edge: both 0 unless the two ends
// lie on the piece's entity within `tolerance`. On a circle or arc the edge is the chord of the shorter way
// between its ends, and a point of the piece stands for the point where its radius crosses the chord.
std::array<double, 2> PieceShareOfEdge(const Drawing& drawing, const BoundaryPiece& piece, Point2D a,
                                       Point2D b, double tolerance);

}  // namespace kalvo
