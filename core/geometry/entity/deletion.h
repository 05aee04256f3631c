// Deleting what is selected.
#pragma once

#include "core/geometry/entity/drawing.h"

namespace kalvo {

struct Deletion {
  bool removed = false;
  // An entity of a contour went and the surface with it: the caller drops the loads and fixings.
  bool surface_cleared = false;
};

// Deletes the selected entities of the main list or, when it has none, those of the auxiliary list.
// Polylines and splines lose only their selected parts.
Deletion DeleteSelectedEntities(Drawing& drawing);

}  // namespace kalvo
