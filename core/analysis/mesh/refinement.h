// Delaunay refinement: points added where triangles are too flat or too large, and contour edges split
// where a point would crowd them, until every triangle is well shaped.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/analysis/mesh/cell_tree.h"
#include "core/analysis/mesh/contour_pieces.h"
#include "core/analysis/mesh/triangulation.h"

namespace kalvo {

// A held edge of the triangulation: the chord of a piece between two parameters, the first at `from`.
struct Subsegment {
  int piece = -1;
  int from = -1;
  double u_from = 0;
  double u_to = 0;
};

inline std::int64_t EdgeKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return static_cast<std::int64_t>(a) << 32 | static_cast<std::uint32_t>(b);
}

struct VertexInfo {
  int marker = 0;
  // The pieces that the vertex lies on, -1 where there are fewer; two where two pieces meet.
  std::array<int, 2> pieces = {-1, -1};
  bool acute = false;  // where two pieces meet at a sharp angle across the material
};

struct MeshPlan {
  Triangulation triangulation;
  std::unordered_map<std::int64_t, Subsegment> subsegments;
  std::vector<VertexInfo> vertices;
  // The vertices at the ends of each piece.
  std::vector<std::array<int, 2>> piece_ends;
};

struct RefinementLimits {
  double smallest_angle = 0;  // radians
  // A triangle whose circumradius is larger than the cells around it times this is split.
  double size_factor = 1;
  int vertices = 0;          // no more than this many
  double shortest_edge = 0;  // no edge is split below this length
  // Where the cells of `finer` are smaller than the tree's, the triangles follow `finer_share` of the
  // tree's cells instead: a size between those of the two trees.
  const CellTree* finer = nullptr;
  double finer_share = 1;
  // A triangle on a contour is no deeper from it than this many of its cells: the circumradius alone lets
  // one be about twice as deep as its side where no cell corners of that size hold it, as where the
  // triangles follow a share, and a peak at the contour, which such a triangle spreads over its depth,
  // comes out low.
  double deepest_on_contour = HUGE_VAL;

  // The side of the cells that the triangles about the point follow.
  double CellSizeAt(const CellTree& tree, Point2D point) const {
    const double size = tree.SizeAt(point);
    return finer && finer->SizeAt(point) < size ? finer_share * size : size;
  }
};

// Marks the corners of the contours where they meet at less than 60 degrees, and refines the triangles that
// are inside.
void RefineMesh(MeshPlan& plan, const ContourPieces& pieces, const CellTree& tree,
                const RefinementLimits& limits);

}  // namespace kalvo
