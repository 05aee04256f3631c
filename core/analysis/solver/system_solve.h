// The symmetric systems of the meshes, solved by band elimination where the band is narrow and by a sparse
// Cholesky factorisation in a fill-reducing order where it grows wide.
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/solver/band_matrix.h"
#include "platform/matrix/sparse_cholesky.h"

namespace kalvo {

// Whether the band elimination of a mesh's system of `order` unknowns, whose `nonzeros` entries lie within
// `half_bandwidth` of the diagonal, is faster than its sparse factorisation.
bool PrefersBandElimination(int order, int half_bandwidth, double nonzeros);

// The largest row - column of the entries on and below the diagonal.
int HalfBandwidth(const std::vector<SparseEntry>& entries);

// A symmetric matrix, solved as it prefers; one that is not symmetric goes to the band elimination.
std::optional<std::vector<Vector>> SolveBySize(BandMatrix matrix, std::vector<Vector> right_sides,
                                               SolveProgress progress);
std::optional<Vector> SolveBySize(BandSystem system, SolveProgress progress);

// The same for a symmetric matrix given by its entries, of which those above the diagonal are not read.
std::optional<std::vector<Vector>> SolveBySize(int order, const std::vector<SparseEntry>& entries,
                                               std::vector<Vector> right_sides, SolveProgress progress);

}  // namespace kalvo
