// Whether the boundary conditions determine a solution. The elimination cannot tell: rounding turns the
// zero pivot of a singular system into one as large as those of a slender but sound body.
#pragma once

#include <vector>

#include "core/analysis/mesh/mesh.h"

namespace kalvo {

// For a scalar field: whether every connected piece of the mesh has a node with a prescribed value.
bool EveryPieceHasValue(const Mesh& mesh, const std::vector<bool>& prescribed);

// For a plate whose node i has the freedoms 2i (x) and 2i + 1 (y): whether no piece can shift or turn.
// Pieces that share only a node are hinged there. Nodes closer than `tolerance` give no lever.
bool EveryPieceIsHeld(const Mesh& mesh, std::vector<bool> fixed, double tolerance);

}  // namespace kalvo
