// The Laplace equation with prescribed boundary temperatures.
#include "core/analysis/solver/heat.h"

#include "core/analysis/solver/contour_runs.h"
#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/support_check.h"

namespace kalvo {

std::optional<SymmetricSystem> AssembleHeatSystem(const Mesh& mesh, const Drawing& drawing,
                                                  const BoundaryLoadList& temperatures, double step) {
  SymmetricSystem system = AssembleLaplaceMatrix(mesh);
  std::vector<bool> prescribed(mesh.nodes.size());
  // A run heats the nodes of its own contour only, however near another one passes.
  const RunsByContour by_contour(drawing, temperatures);
  const std::vector<std::optional<int>> contours = ContoursOfNodes(drawing, mesh);
  for (int node = 0; node < std::ssize(mesh.nodes); ++node) {
    const BoundaryLoadList& runs = by_contour.Of(contours[node]);
    const auto nearest = FindNearestBoundaryLoad(drawing, runs, mesh.nodes[node].point);
    prescribed[node] = nearest && nearest->distance < step / 4;
    if (prescribed[node]) system.PrescribeValue(node, runs[nearest->run][nearest->piece].value);
  }
  if (!EveryPieceHasValue(mesh, prescribed)) return std::nullopt;
  return system;
}

Solved<Vector> SolveHeat(const Mesh& mesh, const Drawing& drawing, const BoundaryLoadList& temperatures,
                         double step, Progress& progress) {
  if (mesh.triangles.empty()) return AnalysisFailure::kNoTriangles;
  const std::optional<SymmetricSystem> system = AssembleHeatSystem(mesh, drawing, temperatures, step);
  if (!system) return AnalysisFailure::kTemperatureUndefined;
  std::optional<Vector> solution = SolveBySize(*system, {progress});
  if (!solution) return AnalysisFailure::kNotFinite;
  return std::move(*solution);
}

}  // namespace kalvo
