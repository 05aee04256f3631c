// Sizing the mesh, running a solver and reducing its solution to element values.
#include "core/analysis/task/mesh_tasks.h"

#include <algorithm>
#include <vector>

#include "core/analysis/mesh/mesh_generator.h"
#include "core/analysis/section/section_stress.h"
#include "core/analysis/solver/heat.h"
#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/plane_stress.h"
#include "core/analysis/solver/torsion.h"
#include "core/geometry/contour/contour.h"

namespace kalvo {
namespace {

// A surface holds about count / per_cell cells.
// Only the torsion mesh follows rounds: see GenerateMesh.
struct MeshTarget {
  double count;
  double per_cell;
  bool rounds = false;
};

constexpr MeshTarget kTorsionTarget = {2903, 2, true};
constexpr MeshTarget kPlaneStressTarget = {2103, 2};
constexpr MeshTarget kHeatTarget = {3003, 1};

double BoxArea(const Drawing& drawing) {
  const Box2D box = ContoursBoundingBox(drawing).value_or(Box2D{});
  return box.Width() * box.Height();
}

// What an archive holds of a plane-stress mesh: it keeps 2n displacements and m triangles behind 16-bit
// counts. The 3m stresses that it cannot count it works out again from the displacements.
constexpr MeshLimits kPlaneStressLimits = {32767 / 2, 32767};

// Replaces the mesh and returns its step. `finest` receives that of the cells split where the geometry is
// fine, the spacing of the boundary nodes there.
double Remesh(Mesh& mesh, const Drawing& drawing, double area, MeshTarget target, Progress& progress,
              MeshLimits limits = {}, double* finest = nullptr) {
  const double box_area = BoxArea(drawing);
  const double step = std::sqrt(box_area / std::trunc(box_area / area * target.count) * target.per_cell);
  mesh = GenerateMesh(drawing, step, progress, limits, finest, target.rounds);
  return step;
}

AnalysisFailure Abandon(Mesh& mesh, AnalysisFailure failure) {
  FreeMesh(mesh);
  return failure;
}

}  // namespace

bool MissesAHole(const Mesh& mesh, const Drawing& drawing) {
  if (mesh.triangles.empty()) return false;
  std::vector<int> nodes_on(drawing.surface.inner.size());
  for (const MeshNode& node : mesh.nodes) {
    const int hole = node.marker - kFirstHoleMarker;
    if (hole >= 0 && hole < std::ssize(nodes_on)) ++nodes_on[hole];
  }
  return std::ranges::any_of(nodes_on, [](int count) { return count < 3; });
}

Solved<TorsionResult> RunTorsionStress(const Drawing& drawing, const SectionProperties& section,
                                       const Resultants& forces, const ElasticConstants& material, Mesh& mesh,
                                       SolveProgress progress) {
  Remesh(mesh, drawing, section.area, kTorsionTarget, progress.progress);
  const Solved<double> compliance = SolveTorsion(mesh, drawing, material, forces.mz, progress);
  if (!compliance) return Abandon(mesh, compliance.failure());

  TorsionElementStresses(mesh, section, forces);
  if (!AllFinite(mesh.element_values)) return Abandon(mesh, AnalysisFailure::kNotFinite);
  return TorsionResult{FindAbsExtremes(mesh.element_values), *compliance};
}

void TorsionElementStresses(Mesh& mesh, const SectionProperties& section, const Resultants& forces,
                            double shear_factor) {
  const SectionStress stress(section, forces);
  mesh.element_values.resize(mesh.shear_x.size());
  for (std::size_t i = 0; i < mesh.element_values.size(); ++i) {
    const Point2D shear = Point2D{mesh.shear_x[i], mesh.shear_y[i]} * shear_factor;
    double peak = 0;
    for (const Point2D corner : mesh.Corners(mesh.triangles[i])) {
      peak = std::max(peak, stress.TorsionBendingEquivalentStress(corner - section.Centroid(), shear));
    }
    mesh.element_values[i] = peak;
  }
}

Solved<ValueRange> RunPlaneStress(const Drawing& drawing, double area, const Loading& loading,
                                  const TaskParameters& parameters, Mesh& mesh, Progress& progress) {
  // Loads and fixings take the nodes on their pieces, to within a millionth of the finest cells' step.
  double step = 0;
  Remesh(mesh, drawing, area, kPlaneStressTarget, progress, kPlaneStressLimits, &step);
  const Solved<PlateSolution> solution = SolvePlaneStressBanded(mesh, drawing, loading, parameters.material,
                                                                parameters.thickness, step, progress);
  if (!solution) return Abandon(mesh, solution.failure());

  mesh.displacements = solution->displacements;
  for (Point2D displacement : mesh.displacements) {
    mesh.largest_displacement =
        std::max(mesh.largest_displacement, std::hypot(displacement.x, displacement.y));
  }
  const Vector& stresses = mesh.task_array = solution->stresses;
  for (std::size_t i = 0; i < stresses.size(); i += 3) {
    mesh.element_values.push_back(PlaneStressEquivalent(stresses[i], stresses[i + 1], stresses[i + 2]));
  }
  if (!AllFinite(mesh.element_values)) return Abandon(mesh, AnalysisFailure::kNotFinite);
  return FindMinMax(mesh.element_values);
}

Solved<ValueRange> RunHeatConduction(const Drawing& drawing, double area,
                                     const BoundaryLoadList& temperatures, Mesh& mesh, Progress& progress) {
  double step = 0;  // as for plane stress
  Remesh(mesh, drawing, area, kHeatTarget, progress, {}, &step);
  const Solved<Vector> solution = SolveHeat(mesh, drawing, temperatures, step, progress);
  if (!solution) return Abandon(mesh, solution.failure());

  mesh.task_array = *solution;
  mesh.element_values = ElementMeanValues(mesh, *solution);
  if (!AllFinite(mesh.element_values)) return Abandon(mesh, AnalysisFailure::kNotFinite);
  return FindMinMax(mesh.element_values);
}

}  // namespace kalvo
