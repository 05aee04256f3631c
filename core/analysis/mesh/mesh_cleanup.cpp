// Numbering the nodes of a mesh: the reverse of a breadth-first search, from where the band is narrowest.
#include "core/analysis/mesh/mesh_cleanup.h"

#include <algorithm>

namespace kalvo {
namespace {

// The neighbours of each node, in one array.
struct Neighbours {
  std::vector<int> first;  // by node, and one past the last
  std::vector<int> nodes;

  int Degree(int node) const { return first[node + 1] - first[node]; }
};

Neighbours NeighboursOf(const Mesh& mesh) {
  const int count = static_cast<int>(mesh.nodes.size());
  std::vector<int> first(count + 1, 0);
  for (const MeshTriangle& triangle : mesh.triangles) {
    for (int node : triangle) first[node + 1] += 2;
  }
  for (int node = 0; node < count; ++node) first[node + 1] += first[node];
  std::vector<int> nodes(first.back());
  std::vector<int> filled(first.begin(), first.end() - 1);
  for (const MeshTriangle& triangle : mesh.triangles) {
    for (int i = 0; i < 3; ++i) {
      nodes[filled[triangle[i]]++] = triangle[(i + 1) % 3];
      nodes[filled[triangle[i]]++] = triangle[(i + 2) % 3];
    }
  }
  // Each neighbour once, in order.
  Neighbours neighbours{std::vector<int>(count + 1, 0), {}};
  neighbours.nodes.reserve(nodes.size() / 2);
  for (int node = 0; node < count; ++node) {
    const auto begin = nodes.begin() + first[node], end = nodes.begin() + first[node + 1];
    std::sort(begin, end);
    neighbours.nodes.insert(neighbours.nodes.end(), begin, std::unique(begin, end));
    neighbours.first[node + 1] = static_cast<int>(neighbours.nodes.size());
  }
  return neighbours;
}

// Breadth first from the start nodes over the nodes not yet numbered, the neighbours of a node by rising
// degree.
void NumberFrom(const std::vector<int>& start, const Neighbours& neighbours, std::vector<int>& order,
                std::vector<bool>& numbered) {
  std::size_t next = order.size();
  for (int node : start) {
    if (!numbered[node]) order.push_back(node);
    numbered[node] = true;
  }
  for (; next < order.size(); ++next) {
    const int node = order[next];
    const std::size_t from = order.size();
    for (int k = neighbours.first[node]; k < neighbours.first[node + 1]; ++k) {
      const int other = neighbours.nodes[k];
      if (!numbered[other]) order.push_back(other);
      numbered[other] = true;
    }
    // By rising degree, the first of equals first: an insertion sort of the few, which allocates nothing.
    for (std::size_t i = from + 1; i < order.size(); ++i) {
      const int moving = order[i];
      std::size_t j = i;
      for (; j > from && neighbours.Degree(order[j - 1]) > neighbours.Degree(moving); --j)
        order[j] = order[j - 1];
      order[j] = moving;
    }
  }
}

// The last node that a search from `start` reaches, which lies at the far rim.
int FarthestFrom(int start, const Neighbours& neighbours) {
  std::vector<int> order;
  std::vector<bool> numbered(neighbours.first.size() - 1);
  NumberFrom({start}, neighbours, order, numbered);
  return order.back();
}

// The new index of each node: the reverse of the search from the start nodes; the parts that the search
// does not reach are searched from a node at their rim.
std::vector<int> NumberingFrom(int count, const std::vector<int>& start, const Neighbours& neighbours) {
  std::vector<int> order;
  std::vector<bool> numbered(count);
  NumberFrom(start, neighbours, order, numbered);
  for (int node = 0; node < count; ++node) {
    if (!numbered[node]) NumberFrom({FarthestFrom(node, neighbours)}, neighbours, order, numbered);
  }
  std::vector<int> new_index(count);
  for (int i = 0; i < count; ++i) new_index[order[i]] = count - 1 - i;
  return new_index;
}

int HalfBandwidth(const Mesh& mesh, const std::vector<int>& new_index) {
  int half_bandwidth = 0;
  for (const MeshTriangle& triangle : mesh.triangles) {
    const auto [lowest, highest] =
        std::minmax({new_index[triangle[0]], new_index[triangle[1]], new_index[triangle[2]]});
    half_bandwidth = std::max(half_bandwidth, highest - lowest);
  }
  return half_bandwidth;
}

}  // namespace

void NumberForNarrowBand(Mesh& mesh, bool along_x) {
  const int count = static_cast<int>(mesh.nodes.size());
  if (count == 0) return;
  const Neighbours neighbours = NeighboursOf(mesh);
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
  std::vector<int> best(count);
  for (int node = 0; node < count; ++node) best[node] = node;
  int narrowest = HalfBandwidth(mesh, best);
  for (const std::vector<int>& start :
       {std::vector<int>{FarthestFrom(first_line.front(), neighbours)}, first_line}) {
    std::vector<int> new_index = NumberingFrom(count, start, neighbours);
    const int half_bandwidth = HalfBandwidth(mesh, new_index);
    if (half_bandwidth < narrowest) narrowest = half_bandwidth, best = std::move(new_index);
  }
  std::vector<MeshNode> nodes(count);
  for (int node = 0; node < count; ++node) nodes[best[node]] = mesh.nodes[node];
  mesh.nodes = std::move(nodes);
  for (MeshTriangle& triangle : mesh.triangles) {
    for (int& node : triangle) node = best[node];
  }
}

}  // namespace kalvo
