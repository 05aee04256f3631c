// The contour nodes that a run of loads, temperatures or fixings acts on: those of its own contour only,
// however near another contour passes.
#pragma once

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

// The runs that act on the nodes of each contour, in their order.
template <class Run>
class RunsByContour {
 public:
  RunsByContour(const Drawing& drawing, const std::vector<Run>& runs)
      : by_contour_(drawing.surface.outer.size() + drawing.surface.inner.size()) {
    for (const Run& run : runs) {
      const std::optional<int> contour = ContourOfRun(drawing, run);
      for (int node_contour = 0; node_contour < std::ssize(by_contour_); ++node_contour) {
        if (RunActsOn(contour, node_contour)) by_contour_[node_contour].push_back(run);
      }
    }
  }

  // None for an interior node.
  const std::vector<Run>& Of(std::optional<int> node_contour) const {
    static const std::vector<Run> none;
    return node_contour && *node_contour >= 0 && *node_contour < std::ssize(by_contour_)
               ? by_contour_[*node_contour]
               : none;
  }

 private:
  std::vector<std::vector<Run>> by_contour_;
};

}  // namespace kalvo
