// Lays a mesh of triangles over the surface of a drawing.
#pragma once

#include "core/analysis/mesh/mesh.h"
#include "core/geometry/entity/drawing.h"
#include "platform/system/progress.h"

namespace kalvo {

// What an archive holds.
struct MeshLimits {
  int nodes = 32767;
  int triangles = 32767;
};

// Every square cell of side `step` that touches the surface gives two triangles, or fewer where its outside
// corners, pulled onto the boundary or onto a corner of a contour within the cell, meet. Nodes are numbered
// across the shorter side of the surface's box, which keeps the band of the system narrow. Reports 0 to 50
// per cent. The mesh is empty when there is no surface or the step is absurdly small for it.
//
// Near a circle or arc whose radius is not many cells, a contour only a few cells across, or a wall thinner
// than a cell, cells are split 2 x 2, again and again, as far as the limits allow; the levels of neighbours
// differ by one at most. Such a mesh is numbered for a narrow band afresh. `finest_step` receives the side
// of the smallest cells. With `rounds`, for the stress function of a twisted section, whose error a curved
// boundary spreads over the whole section, the cells within a radius of a circle or arc less than 24 cells
// in radius are split once too; a plate or a heated plate keeps its cells there.
Mesh GenerateMesh(const Drawing& drawing, double step, Progress& progress, MeshLimits limits = {},
                  double* finest_step = nullptr, bool rounds = false);

}  // namespace kalvo
