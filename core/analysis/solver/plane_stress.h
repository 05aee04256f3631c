// A thin plate loaded in its plane, as constant-strain triangles.
#pragma once

#include <span>

#include "core/analysis/loads/loading.h"
#include "core/analysis/mesh/mesh.h"
#include "core/analysis/solver/elastic_constants.h"
#include "core/analysis/solver/failure.h"
#include "platform/system/progress.h"

namespace kalvo {

struct PlateSolution {
  std::vector<Point2D> displacements;  // per node, in millimetres
  std::vector<double> stresses;        // sigma_x, sigma_y, tau_xy per triangle, in MPa; tension is positive
};

// A force or point fixing acts at its nearest node. A pressure loads the parts of the contour edges that lie
// on its pieces, so that it carries its value times their length; a boundary fixing holds the nodes of its
// own contour that lie on its pieces, or the nearest one to a piece that none lies on. `step` is that of
// the finest cells, which sets how near to a piece a node lies on it.
Solved<PlateSolution> SolvePlaneStressBanded(const Mesh& mesh, const Drawing& drawing, const Loading& loading,
                                             const ElasticConstants& material, double thickness, double step,
                                             Progress& progress);

// sigma_x, sigma_y and tau_xy of every triangle under these displacements of the nodes, as the solve gives
// them.
std::vector<double> PlateStresses(const Mesh& mesh, std::span<const Point2D> displacements,
                                  const ElasticConstants& material);

// The von Mises stress.
double PlaneStressEquivalent(double sigma_x, double sigma_y, double tau_xy);

}  // namespace kalvo
