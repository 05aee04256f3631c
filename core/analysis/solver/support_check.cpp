// The connected pieces of a mesh and what holds them.
#include "core/analysis/solver/support_check.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "core/analysis/section/value_range.h"

namespace kalvo {
namespace {

class DisjointSets {
 public:
  explicit DisjointSets(std::size_t size) : parent_(size) { std::iota(parent_.begin(), parent_.end(), 0); }

  int Root(int item) {
    while (parent_[item] != item) item = parent_[item] = parent_[parent_[item]];
    return item;
  }
  void Join(int a, int b) { parent_[Root(b)] = Root(a); }

 private:
  std::vector<int> parent_;
};

// The nodes, some repeated, of each set of triangles that hang together by their edges.
std::vector<std::vector<int>> RigidPieces(const Mesh& mesh) {
  std::vector<std::pair<std::pair<int, int>, int>> edges;
  for (int i = 0; i < std::ssize(mesh.triangles); ++i) {
    const MeshTriangle& triangle = mesh.triangles[i];
    for (int j = 0; j < 3; ++j) edges.emplace_back(std::minmax(triangle[j], triangle[(j + 1) % 3]), i);
  }
  std::ranges::sort(edges);
  DisjointSets sets(mesh.triangles.size());
  for (std::size_t i = 1; i < edges.size(); ++i) {
    if (edges[i - 1].first == edges[i].first) sets.Join(edges[i - 1].second, edges[i].second);
  }

  std::map<int, std::vector<int>> by_root;
  for (int i = 0; i < std::ssize(mesh.triangles); ++i) {
    std::ranges::copy(mesh.triangles[i], std::back_inserter(by_root[sets.Root(i)]));
  }
  std::vector<std::vector<int>> pieces;
  for (auto& [root, nodes] : by_root) pieces.push_back(std::move(nodes));
  return pieces;
}

// Both shifts must be blocked, and the turn by two x fixings at different heights or two y fixings side
// by side.
bool IsHeld(const Mesh& mesh, const std::vector<int>& piece, const std::vector<bool>& fixed,
            double tolerance) {
  std::vector<double> levers[2];
  for (int node : piece) {
    if (fixed[2 * node]) levers[0].push_back(mesh.nodes[node].point.y);
    if (fixed[2 * node + 1]) levers[1].push_back(mesh.nodes[node].point.x);
  }
  const auto blocks_turn = [&](const std::vector<double>& positions) {
    const ValueRange range = FindMinMax(positions);
    return range.max - range.min > tolerance;
  };
  return !levers[0].empty() && !levers[1].empty() && std::ranges::any_of(levers, blocks_turn);
}

}  // namespace

bool EveryPieceHasValue(const Mesh& mesh, const std::vector<bool>& prescribed) {
  DisjointSets sets(mesh.nodes.size());
  for (const auto& [a, b, c] : mesh.triangles) {
    sets.Join(a, b);
    sets.Join(a, c);
  }
  std::vector<bool> has_value(mesh.nodes.size());
  for (int node = 0; node < std::ssize(mesh.nodes); ++node) {
    if (prescribed[node]) has_value[sets.Root(node)] = true;
  }
  return std::ranges::all_of(mesh.triangles, [&](const MeshTriangle& triangle) -> bool {
    return has_value[sets.Root(triangle[0])];
  });
}

bool EveryPieceIsHeld(const Mesh& mesh, std::vector<bool> fixed, double tolerance) {
  std::vector<std::vector<int>> loose = RigidPieces(mesh);
  while (!loose.empty()) {
    const auto held = std::ranges::find_if(
        loose, [&](const std::vector<int>& piece) { return IsHeld(mesh, piece, fixed, tolerance); });
    if (held == loose.end()) return false;
    // A held piece is a support for the pieces hinged to it.
    for (int node : *held) fixed[2 * node] = fixed[2 * node + 1] = true;
    loose.erase(held);
  }
  return true;
}

}  // namespace kalvo
