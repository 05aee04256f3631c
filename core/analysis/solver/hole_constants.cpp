// The open area of each hole, from the free edges of the triangles round it.
#include "core/analysis/solver/hole_constants.h"

#include <algorithm>

#include "core/analysis/solver/linear_triangle.h"

namespace kalvo {
namespace {

// A side of a triangle, running counter-clockwise round it, between two nodes of one hole.
struct HoleEdge {
  int from;
  int to;
  int hole;

  std::pair<int, int> Key() const { return std::minmax(from, to); }
};

std::vector<HoleEdge> HoleEdges(const Mesh& mesh, int holes) {
  std::vector<HoleEdge> edges;
  for (const MeshTriangle& triangle : mesh.triangles) {
    const bool counter_clockwise = SignedArea(mesh.Corners(triangle)) > 0;
    for (int corner = 0; corner < 3; ++corner) {
      int from = triangle[corner], to = triangle[(corner + 1) % 3];
      const int hole = mesh.nodes[from].marker - kFirstHoleMarker;
      if (hole < 0 || hole >= holes || mesh.nodes[to].marker != mesh.nodes[from].marker) continue;
      if (!counter_clockwise) std::swap(from, to);
      edges.push_back({from, to, hole});
    }
  }
  return edges;
}

}  // namespace

Vector OpenHoleAreas(const Mesh& mesh, int holes) {
  std::vector<HoleEdge> edges = HoleEdges(mesh, holes);
  std::ranges::sort(edges, {}, &HoleEdge::Key);
  // A free edge belongs to one triangle. The material's boundary runs clockwise round a hole, so the sum
  // of cross(from - o, to - o) / 2 over its free edges is minus the area they enclose, whatever the point o.
  // Where the hole touches another contour, or a wall is thinner than the mesh, the nodes there are the
  // other contour's and the loop is open; taken about the middle of the hole's nodes, the sum then misses
  // only the part towards the gap.
  std::vector<Point2D> middles(holes);
  std::vector<int> counts(holes);
  for (const MeshNode& node : mesh.nodes) {
    const int hole = node.marker - kFirstHoleMarker;
    if (hole < 0 || hole >= holes) continue;
    middles[hole] += node.point;
    ++counts[hole];
  }
  for (int k = 0; k < holes; ++k) middles[k] = middles[k] / std::max(counts[k], 1);

  Vector areas(holes);
  for (std::size_t i = 0; i < edges.size();) {
    std::size_t next = i + 1;
    while (next < edges.size() && edges[next].Key() == edges[i].Key()) ++next;
    const HoleEdge& edge = edges[i];
    if (next == i + 1) {
      const Point2D middle = middles[edge.hole];
      areas[edge.hole] -=
          Cross2(mesh.nodes[edge.from].point - middle, mesh.nodes[edge.to].point - middle) / 2;
    }
    i = next;
  }
  return areas;
}

}  // namespace kalvo
