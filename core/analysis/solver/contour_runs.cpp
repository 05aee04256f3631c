// Which contour holds a run.
#include "core/analysis/solver/contour_runs.h"

#include <algorithm>

namespace kalvo {

std::optional<int> MarkerOfContourWith(const Drawing& drawing, EntityHandle entity) {
  const auto holds = [&](const Contour& contour) {
    return std::ranges::find(contour, entity) != contour.end();
  };
  if (std::ranges::any_of(drawing.surface.outer, holds)) return kOuterMarker;
  const auto inner = std::ranges::find_if(drawing.surface.inner, holds);
  if (inner == drawing.surface.inner.end()) return std::nullopt;
  return kFirstHoleMarker + static_cast<int>(inner - drawing.surface.inner.begin());
}

}  // namespace kalvo
