// The closed contours marked on a drawing, and the surface that they bound.
#pragma once

#include <vector>

#include "core/geometry/entity/handle.h"

namespace kalvo {

// One circle, or segments and arcs of the main list in the order of the chain: each shares an end with the
// next, and the last with the first. An entity may be stored against the direction of the chain.
using Contour = HandleList;

// The material inside the outer contours and outside the inner ones.
struct Surface {
  std::vector<Contour> inner;
  std::vector<Contour> outer;

  bool exists() const { return !outer.empty(); }
  bool operator==(const Surface&) const = default;
};

inline void ClearSurface(Surface& surface) { surface = {}; }

// The index of the first contour that holds the entity, -1 when none does.
int FindContourWithItem(const std::vector<Contour>& contours, EntityHandle entity);

bool IsContourEntity(const Surface& surface, EntityHandle entity);

}  // namespace kalvo
