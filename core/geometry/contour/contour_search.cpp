// Finding the closed chain through an entity.
//
// A depth-first search succeeds through a candidate exactly when the start can be reached from its far end
// over unused entities. Testing that at each fork gives the same chain without any backtracking.
#include "core/geometry/contour/contour_search.h"

#include <map>

namespace kalvo {
namespace {

// The segments and arcs of the main list as a graph over their exact end points.
class EdgeGraph {
 public:
  struct Edge {
    EntityHandle entity;
    std::array<int, 2> ends;
    bool used = false;

    int OtherEnd(int vertex) const { return ends[0] == vertex ? ends[1] : ends[0]; }
  };

  explicit EdgeGraph(const Drawing& drawing) {
    std::map<std::pair<double, double>, int> vertex_at;
    for (const EntityHandle handle : drawing.MainEntityList()) {
      const Entity& entity = drawing[handle];
      if (!entity.As<Line2D>() && !entity.As<ArcShape>()) continue;
      Edge edge{handle, {}};
      for (const int end : {0, 1}) {
        const Point2D point = *GetEntityEndPoint(entity, end);
        edge.ends[end] = vertex_at.try_emplace({point.x, point.y}, vertex_at.size()).first->second;
        edges_at_.resize(vertex_at.size());
        edges_at_[edge.ends[end]].push_back(edges_.size());
      }
      edges_.push_back(edge);
    }
  }

  std::optional<Contour> ChainThrough(EntityHandle picked) {
    const auto first = std::ranges::find(edges_, picked, &Edge::entity);
    if (first == edges_.end()) return std::nullopt;
    first->used = true;
    Contour chain{picked};
    for (int vertex = first->ends[1];;) {
      const Edge* next = TakeNextEdge(vertex, *first, chain.size() > 1);
      if (!next) return std::nullopt;
      if (next == &*first) return chain;
      chain.push_back(next->entity);
      vertex = next->OtherEnd(vertex);
    }
  }

 private:
  // The first edge at the vertex that closes the chain or can still lead back to its start.
  const Edge* TakeNextEdge(int vertex, const Edge& first, bool may_close) {
    const int start = first.ends[0];
    const bool fork = edges_at_[vertex].size() > 2;
    for (const size_t index : edges_at_[vertex]) {
      Edge& edge = edges_[index];
      if (&edge == &first && vertex == start && may_close) return &edge;
      if (edge.used) continue;
      edge.used = true;
      if (!fork || Reaches(edge.OtherEnd(vertex), start)) return &edge;
      edge.used = false;
    }
    return nullptr;
  }

  bool Reaches(int from, int target) const {
    std::vector<bool> seen(edges_at_.size());
    for (std::vector<int> open{from}; !open.empty();) {
      const int vertex = open.back();
      open.pop_back();
      if (vertex == target) return true;
      if (seen[vertex]) continue;
      seen[vertex] = true;
      for (const size_t index : edges_at_[vertex]) {
        if (!edges_[index].used) open.push_back(edges_[index].OtherEnd(vertex));
      }
    }
    return false;
  }

  std::vector<Edge> edges_;
  std::vector<std::vector<size_t>> edges_at_;  // by vertex, in list order
};

}  // namespace

std::optional<Contour> BuildContourFrom(const Drawing& drawing, EntityHandle picked) {
  if (drawing.ShapeOf<Circle2D>(picked)) return Contour{picked};
  return EdgeGraph(drawing).ChainThrough(picked);
}

}  // namespace kalvo
