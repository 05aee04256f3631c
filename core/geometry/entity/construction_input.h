// The click buffer in which the tools collect a construction.
#pragma once

#include <array>

#include "core/geometry/plane/point.h"

namespace kalvo {

struct ConstructionInput {
  // Clicked points and what a tool derives from them, in world millimetres.
  std::array<Point2D, 20> click = {};
  // The snapped cursor, kept current by the edit window.
  Point2D cursor = {};
};

inline void ClearConstructionInput(ConstructionInput& input) { input.click = {}; }

}  // namespace kalvo
