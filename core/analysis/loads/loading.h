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

}  // namespace kalvo
