// Numbers the nodes of a mesh for a narrow band.
#pragma once

#include "core/analysis/mesh/mesh.h"

namespace kalvo {

// Renumbers the nodes, neighbours after neighbours (reversed) from a node at the rim or from the nodes
// of least x (`along_x`) or y, when that narrows the band of the mesh.
void NumberForNarrowBand(Mesh& mesh, bool along_x);

}  // namespace kalvo
