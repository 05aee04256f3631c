// Lays a mesh of triangles over the surface of a drawing.
#pragma once

#include "core/analysis/mesh/mesh.h"
#include "core/geometry/entity/drawing.h"
#include "platform/system/progress.h"

namespace kalvo {

// Every square cell of side `step` that touches the surface gives two triangles, or fewer where its outside
// corners, pulled onto the boundary or onto a corner of a contour within the cell, meet. Nodes are numbered
// across the shorter side of the surface's box, which keeps the band of the system narrow. Reports 0 to 50
// per cent. The mesh is empty when there is no surface or the step is absurdly small for it.
Mesh GenerateMesh(const Drawing& drawing, double step, Progress& progress);

}  // namespace kalvo
