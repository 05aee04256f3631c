// The contour nodes that a run of loads, temperatures or fixings acts on: those of its own contour only,
// however near another contour passes.
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/loads/boundary_conditions.h"
#include "core/analysis/mesh/mesh.h"

namespace kalvo {

// The marker of the nodes on the contour that holds the entity; nothing when no contour holds it.
std::optional<int> MarkerOfContourWith(const Drawing& drawing, EntityHandle entity);

// Nothing for an empty run, or one on no contour, which acts on the nodes of every contour.
template <class Run>
std::optional<int> MarkerOfRun(const Drawing& drawing, const Run& run) {
  return run.empty() ? std::nullopt : MarkerOfContourWith(drawing, run.front().entity);
}

// Whether a run with that marker acts on a node with this one.
inline bool RunActsOn(std::optional<int> run_marker, int node_marker) {
  return node_marker != kInteriorMarker && (!run_marker || *run_marker == node_marker);
}

// The runs that act on the nodes of each contour, in their order.
template <class Run>
class RunsByContour {
 public:
  RunsByContour(const Drawing& drawing, const std::vector<Run>& runs)
      : by_marker_(kFirstHoleMarker + drawing.surface.inner.size()) {
    for (const Run& run : runs) {
      const std::optional<int> marker = MarkerOfRun(drawing, run);
      for (int node_marker = 0; node_marker < std::ssize(by_marker_); ++node_marker) {
        if (RunActsOn(marker, node_marker)) by_marker_[node_marker].push_back(run);
      }
    }
  }

  // None for an interior node.
  const std::vector<Run>& Of(const MeshNode& node) const {
    static const std::vector<Run> none;
    return node.marker >= 0 && node.marker < std::ssize(by_marker_) ? by_marker_[node.marker] : none;
  }

 private:
  std::vector<std::vector<Run>> by_marker_;
};

}  // namespace kalvo
