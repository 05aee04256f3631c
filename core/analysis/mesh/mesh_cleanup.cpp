// Numbering the nodes of a mesh: the reverse of a breadth-first search, from where the band is narrowest.
#include "core/analysis/mesh/mesh_cleanup.h"

#include <algorithm>

namespace kalvo {
namespace {

void Renumber(Mesh& mesh, const std::vector<int>& new_index) {
  for (MeshTriangle& triangle : mesh.triangles) {
    for (int& node : triangle) node = new_index[node];
  }
}

// Breadth first from the start nodes over the nodes not yet numbered, the neighbours of a node by rising
// degree.
void NumberFrom(const std::vector<int>& start, const std::vector<std::vector<int>>& neighbours,
                std::vector<int>& order, std::vector<bool>& numbered) {
  std::size_t next = order.size();
  for (int node : start) {
    if (!numbered[node]) order.push_back(node);
    numbered[node] = true;
  }
  for (; next < order.size(); ++next) {
    std::vector<int> around;
    for (int node : neighbours[order[next]]) {
      if (!numbered[node]) around.push_back(node);
      numbered[node] = true;
    }
    std::ranges::stable_sort(around, {}, [&](int node) { return neighbours[node].size(); });
    order.insert(order.end(), around.begin(), around.end());
  }
}

// The last node that a search from `start` reaches, which lies at the far rim.
int FarthestFrom(int start, const std::vector<std::vector<int>>& neighbours) {
  std::vector<int> order;
  std::vector<bool> numbered(neighbours.size());
  NumberFrom({start}, neighbours, order, numbered);
  return order.back();
}

// The mesh with its nodes in the reverse of the search from the start nodes; the parts that the search
// does not reach are searched from a node at their rim.
Mesh NumberedFrom(const Mesh& mesh, const std::vector<int>& start,
                  const std::vector<std::vector<int>>& neighbours) {
  const int count = std::ssize(mesh.nodes);
  std::vector<int> order;
  std::vector<bool> numbered(count);
  NumberFrom(start, neighbours, order, numbered);
  for (int node = 0; node < count; ++node) {
    if (!numbered[node]) NumberFrom({FarthestFrom(node, neighbours)}, neighbours, order, numbered);
  }
  std::ranges::reverse(order);

  Mesh renumbered = mesh;
  std::vector<int> new_index(count);
  for (int i = 0; i < count; ++i) {
    new_index[order[i]] = i;
    renumbered.nodes[i] = mesh.nodes[order[i]];
  }
  Renumber(renumbered, new_index);
  return renumbered;
}

}  // namespace

void NumberForNarrowBand(Mesh& mesh, bool along_x) {
  const int count = std::ssize(mesh.nodes);
  if (count == 0) return;
  std::vector<std::vector<int>> neighbours(count);
  for (const MeshTriangle& triangle : mesh.triangles) {
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        if (i != j) neighbours[triangle[i]].push_back(triangle[j]);
      }
    }
  }
  for (std::vector<int>& around : neighbours) {
    std::ranges::sort(around);
    around.erase(std::ranges::unique(around).begin(), around.end());
  }
  // From a node at the rim, and from the whole line of nodes where the sweep begins.
  const auto along = [&](int node) { return along_x ? mesh.nodes[node].point.x : mesh.nodes[node].point.y; };
  std::vector<int> first_line;
  double first = along(0);
  for (int node = 0; node < count; ++node) first = std::min(first, along(node));
  for (int node = 0; node < count; ++node) {
    if (along(node) == first) first_line.push_back(node);
  }
  std::ranges::sort(first_line, {},
                    [&](int node) { return along_x ? mesh.nodes[node].point.y : mesh.nodes[node].point.x; });
  Mesh best = mesh;
  for (const std::vector<int>& start :
       {std::vector<int>{FarthestFrom(FarthestFrom(0, neighbours), neighbours)}, first_line}) {
    Mesh renumbered = NumberedFrom(mesh, start, neighbours);
    if (MeshHalfBandwidth(renumbered) < MeshHalfBandwidth(best)) best = std::move(renumbered);
  }
  mesh = std::move(best);
}

}  // namespace kalvo
