// Searches of a mesh.
#include "core/analysis/mesh/mesh.h"

#include <algorithm>

#include "core/analysis/section/nearest.h"

namespace kalvo {

// Answers questions about a mesh by going through its triangles or nodes: how far apart the node
// numbers of one triangle lie, which node is nearest to a point, and which triangle uses a node.
int MeshHalfBandwidth(const Mesh& mesh) {
  int half_bandwidth = 0;
  for (const MeshTriangle& triangle : mesh.triangles) {
    const auto [lowest, highest] = std::ranges::minmax(triangle);
    half_bandwidth = std::max(half_bandwidth, highest - lowest);
  }
  return half_bandwidth;
}

std::optional<int> FindNearestNode(const std::vector<MeshNode>& nodes, Point2D point) {
  // Squared distances rank the nodes as distances do, without a square root.
  return IndexOfNearest(nodes, [&](const MeshNode& node) { return DistanceSquared(node.point, point); });
}

std::optional<int> FindTriangleWithNode(const Mesh& mesh, int node) {
  const auto found = std::ranges::find_if(
      mesh.triangles, [&](const MeshTriangle& triangle) { return std::ranges::count(triangle, node) > 0; });
  if (found == mesh.triangles.end()) return std::nullopt;
  return static_cast<int>(found - mesh.triangles.begin());
}

}  // namespace kalvo
