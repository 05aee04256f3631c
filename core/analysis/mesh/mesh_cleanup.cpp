// Removing flat triangles and the nodes that they leave behind.
#include "core/analysis/mesh/mesh_cleanup.h"

#include <algorithm>
#include <map>

#include "core/geometry/plane/angles.h"

namespace kalvo {
namespace {

constexpr double kFlatArea = 1e-9;  // in squared steps
constexpr double kBluntestAngle = DegToRad(177);

// The same triangle, starting at the node opposite its longest side.
MeshTriangle FromWidestCorner(const Mesh& mesh, MeshTriangle triangle) {
  const TriangleCorners p = mesh.Corners(triangle);
  const std::array sides = {DistanceSquared(p[1], p[2]), DistanceSquared(p[2], p[0]),
                            DistanceSquared(p[0], p[1])};
  std::ranges::rotate(triangle, triangle.begin() + (std::ranges::max_element(sides) - sides.begin()));
  return triangle;
}

// Lets the triangle across the long side of a flat one meet the flat one's middle node.
void SplitNeighbour(Mesh& mesh, const MeshTriangle& flat) {
  const auto [middle, a, b] = FromWidestCorner(mesh, flat);
  for (MeshTriangle& neighbour : mesh.triangles) {
    const auto has = [&](int node) { return std::ranges::count(neighbour, node) > 0; };
    if (!has(a) || !has(b) || has(middle)) continue;
    MeshTriangle other_half = neighbour;
    std::ranges::replace(neighbour, a, middle);
    std::ranges::replace(other_half, b, middle);
    mesh.triangles.push_back(other_half);
    return;
  }
}

bool OnlySmoothsContour(const Mesh& mesh, const MeshTriangle& triangle) {
  if (!std::ranges::all_of(triangle, [&](int node) { return mesh.nodes[node].OnContour(); })) return false;
  const TriangleCorners p = mesh.Corners(FromWidestCorner(mesh, triangle));
  return AngleBetween(p[1] - p[0], p[2] - p[0]) > kBluntestAngle;
}

void Renumber(Mesh& mesh, const std::vector<int>& new_index) {
  for (MeshTriangle& triangle : mesh.triangles) {
    for (int& node : triangle) node = new_index[node];
  }
}

}  // namespace

void WeldCoincidentNodes(Mesh& mesh) {
  std::map<std::pair<double, double>, int> first_at;
  std::vector<int> new_index;
  for (const MeshNode& node : mesh.nodes) {
    const int index = std::ssize(new_index);
    new_index.push_back(
        node.OnContour() ? first_at.try_emplace({node.point.x, node.point.y}, index).first->second : index);
  }
  Renumber(mesh, new_index);
}

void RemoveDegenerateTriangles(Mesh& mesh, double step) {
  const auto is_flat = [&](const MeshTriangle& triangle) {
    return TriangleArea(mesh.Corners(triangle)) < kFlatArea * step * step;
  };
  std::vector<MeshTriangle> flat;
  std::ranges::copy_if(mesh.triangles, std::back_inserter(flat), is_flat);
  std::erase_if(mesh.triangles, is_flat);

  // Of flat triangles that lie on each other, the longest is the one that touches a sound triangle.
  std::ranges::stable_sort(flat, std::greater{}, [&](const MeshTriangle& triangle) {
    const TriangleCorners p = mesh.Corners(FromWidestCorner(mesh, triangle));
    return DistanceSquared(p[1], p[2]);
  });
  for (const MeshTriangle& triangle : flat) SplitNeighbour(mesh, triangle);

  std::erase_if(mesh.triangles, [&](const MeshTriangle& triangle) {
    return is_flat(triangle) || OnlySmoothsContour(mesh, triangle);
  });
}

void RemoveUnusedNodes(Mesh& mesh) {
  std::vector<bool> used(mesh.nodes.size());
  for (const MeshTriangle& triangle : mesh.triangles) {
    for (int node : triangle) used[node] = true;
  }
  std::vector<MeshNode> kept;
  std::vector<int> new_index(mesh.nodes.size());
  for (std::size_t node = 0; node < mesh.nodes.size(); ++node) {
    new_index[node] = std::ssize(kept);
    if (used[node]) kept.push_back(mesh.nodes[node]);
  }
  mesh.nodes = std::move(kept);
  Renumber(mesh, new_index);
}

namespace {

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
  Mesh best = mesh;
  for (const std::vector<int>& start :
       {std::vector<int>{FarthestFrom(FarthestFrom(0, neighbours), neighbours)}, first_line}) {
    Mesh renumbered = NumberedFrom(mesh, start, neighbours);
    if (MeshHalfBandwidth(renumbered) < MeshHalfBandwidth(best)) best = std::move(renumbered);
  }
  mesh = std::move(best);
}

}  // namespace kalvo
