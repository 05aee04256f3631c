// The editor in which the user places the oil's two viscosity points with the mouse.
#pragma once

#include "bearing/graph/oil_curve.h"
#include "platform/ui/widget.h"

namespace kalvo::bearing {

// The title of the editor's plane.
inline constexpr char kOilPlaneTitle[] = "Edit plane";

// Edits `curve`, at the default scale and grid. True when the user accepts it with both points placed.
bool ShowOilGraphDialog(Owner owner, OilCurve& curve);

}  // namespace kalvo::bearing
