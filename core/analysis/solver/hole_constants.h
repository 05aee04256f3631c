// The values that the torsion stress function takes on the holes of a section, from the triangles that
// carry it.
#pragma once

#include <optional>
#include <vector>

#include "core/analysis/mesh/mesh.h"
#include "core/analysis/solver/band_matrix.h"

namespace kalvo {

// By inner contour: the area that the mesh leaves open inside it, enclosed by the free edges of its
// triangles between two nodes of that contour. For a hole the mesh follows, the polygon of its nodes.
Vector OpenHoleAreas(const Mesh& mesh, int holes);

// With phi = fields[0] + sum of K_k fields[k + 1], where fields[0] solves the problem under the source with
// every hole held at 0 and fields[k + 1] is 1 on hole k, 0 on the other contours and free of source, the
// constants K_k that make phi stationary for the energy
//   1/2 integral |grad phi|^2 - source (integral phi + sum K_k areas[k]).
// They solve the symmetric system
//   sum_j a(fields[j + 1], fields[k + 1]) K_j = source areas[k] + l(fields[k + 1]) - a(fields[0], fields[k +
//   1])
// with a(u, v) the integral of grad u . grad v over the mesh and l(v) that of source v: the hole's row of
// the system in which its nodes share one unknown. A hole with no node holds 0. Nothing when the system
// cannot be solved.
std::optional<Vector> SolveHoleConstants(const Mesh& mesh, const std::vector<Vector>& fields, double source,
                                         const Vector& areas);

}  // namespace kalvo
