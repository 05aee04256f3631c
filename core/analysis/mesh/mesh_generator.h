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

// A grid of square cells of side `step` over the box of the surface, split 2 x 2, again and again, near the
// features smaller than a cell: circles and arcs of small radius, polylines that turn like a curve or have
// short segments, small contours, and walls that are fewer than eight cells thick across the material.
// Neighbouring cells differ by one level at most. The mesh has nodes along the contours as far apart as the
// cells there, and the corners of the cells that lie well inside the surface; its triangles are those of
// their constrained Delaunay triangulation, refined until no angle is below 25 degrees, except near
// contours that meet at less than 60, and no triangle is much larger than its cells. Contours with so many
// nodes of their own that such a mesh does not fit the limits even at the coarsest cells, as a tube drawn
// as two polygons of thousands of sides, are meshed to 20 degrees. Nodes are numbered for
// a narrow band. Reports 0 to 50 per cent. The mesh is empty when there is no surface or the step is
// absurdly small for it.
//
// Where the mesh would not fit the limits, the cells near the largest features grow first, a level at a
// time, down to a few cells across each, no further than the count needs; near the features that grew last
// the triangles are then refined towards the cells they had before, as far as the mesh still fits. A hole
// that still cannot be meshed within the limits, or that is smaller than a thousandth of a cell, is left
// out, and the mesh has no node on it. `finest_step` receives the side of the smallest cells, or of the
// triangles' size where they are refined below them. With `rounds`, for the stress function of a twisted
// section, whose error a curved boundary spreads over the whole section, the cells within a radius of a
// circle or arc less than 24 cells in radius are split once too, and the sides of a polygon drawn on a curve
// whose corners turn by 2 degrees or more get cells of a tenth of their length; a plate or a heated plate
// keeps its cells there.
Mesh GenerateMesh(const Drawing& drawing, double step, Progress& progress, MeshLimits limits = {},
                  double* finest_step = nullptr, bool rounds = false);

}  // namespace kalvo
