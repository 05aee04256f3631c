// Which contour holds a run, and which a node.
#include "core/analysis/solver/contour_runs.h"

#include <algorithm>
#include <limits>

#include "core/geometry/entity/picking.h"

namespace kalvo {

std::optional<int> ContourWith(const Drawing& drawing, EntityHandle entity) {
  const auto holds = [&](const Contour& contour) {
    return std::ranges::find(contour, entity) != contour.end();
  };
  const auto outer = std::ranges::find_if(drawing.surface.outer, holds);
  if (outer != drawing.surface.outer.end()) return static_cast<int>(outer - drawing.surface.outer.begin());
  const auto inner = std::ranges::find_if(drawing.surface.inner, holds);
  if (inner == drawing.surface.inner.end()) return std::nullopt;
  return static_cast<int>(drawing.surface.outer.size() + (inner - drawing.surface.inner.begin()));
}

std::vector<std::optional<int>> ContoursOfNodes(const Drawing& drawing, const Mesh& mesh) {
  const int outers = static_cast<int>(drawing.surface.outer.size());
  std::vector<std::optional<int>> contours(mesh.nodes.size());
  for (std::size_t node = 0; node < mesh.nodes.size(); ++node) {
    const int marker = mesh.nodes[node].marker;
    if (marker >= kFirstHoleMarker) {
      contours[node] = outers + marker - kFirstHoleMarker;
    } else if (marker == kOuterMarker && outers > 0) {
      int nearest = 0;
      double least = std::numeric_limits<double>::infinity();
      for (int k = 0; outers > 1 && k < outers; ++k) {
        for (EntityHandle entity : drawing.surface.outer[k]) {
          const double squared = DistanceToEntity(drawing[entity], mesh.nodes[node].point).squared;
          if (squared < least) least = squared, nearest = k;
        }
      }
      contours[node] = nearest;
    }
  }
  return contours;
}

}  // namespace kalvo
