// Everything that acts on a section or plate.
#pragma once

#include "core/analysis/loads/boundary_conditions.h"
#include "core/analysis/loads/forces.h"

namespace kalvo {

struct Loading {
  ForceList normal_forces;
  ForceList tangential_forces;
  BoundaryLoadList boundary_loads;  // pressures or temperatures, by the task
  BoundaryFixingList boundary_fixings;
  PointFixingList point_fixings;

  bool operator==(const Loading&) const = default;
};

// What goes when the surface goes; the forces stay.
inline void ClearLoadsAndFixings(Loading& loading) {
  loading.boundary_loads.clear();
  loading.boundary_fixings.clear();
  loading.point_fixings.clear();
}

// Drops the runs of loads and fixings that lie on the contour.
inline void ClearRunsOn(Loading& loading, const Contour& contour) {
  const auto lies_on_it = [&](const auto& run) { return ListIndexOf(contour, run.front().entity) >= 0; };
  std::erase_if(loading.boundary_loads, lies_on_it);
  std::erase_if(loading.boundary_fixings, lies_on_it);
}

}  // namespace kalvo
