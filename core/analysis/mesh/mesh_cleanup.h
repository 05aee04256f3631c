// Mends what pulling corners onto the boundary leaves in a mesh.
#pragma once

#include "core/analysis/mesh/mesh.h"

namespace kalvo {

// Where several corners were pulled onto one point, lets all their triangles use the first of them.
void WeldCoincidentNodes(Mesh& mesh);

// Removes the triangles without area, closing the crack that each would leave, and those that only smooth
// a contour: three nodes on contours with an angle above 177 degrees.
void RemoveDegenerateTriangles(Mesh& mesh, double step);

// The remaining nodes keep their order.
void RemoveUnusedNodes(Mesh& mesh);

// Renumbers the nodes, neighbours after neighbours (reversed) from a node at the rim or from the nodes
// of least x (`along_x`) or y, when that narrows the band of the mesh.
void NumberForNarrowBand(Mesh& mesh, bool along_x);

}  // namespace kalvo
