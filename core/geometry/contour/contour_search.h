// Finding the closed chain through an entity.
#pragma once

#include <optional>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// A picked circle alone, or the first closed chain of segments and arcs of the main list that a depth-first
// search in list order finds from the second end of the picked entity. Ends must match exactly. The picked
// entity comes first.
std::optional<Contour> BuildContourFrom(const Drawing& drawing, EntityHandle picked);

}  // namespace kalvo
