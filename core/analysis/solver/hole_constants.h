// The open areas of the holes of a mesh, which the torsion stress function's hole constants answer to.
#pragma once

#include <vector>

#include "core/analysis/mesh/mesh.h"
#include "core/analysis/solver/band_matrix.h"

namespace kalvo {

// By inner contour: the area that the mesh leaves open inside it, enclosed by the free edges of its
// triangles between two nodes of that contour. For a hole the mesh follows, the polygon of its nodes.
Vector OpenHoleAreas(const Mesh& mesh, int holes);

}  // namespace kalvo
