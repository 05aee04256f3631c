// The Laplace equation with prescribed boundary temperatures.
#include "core/analysis/solver/heat.h"

#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/support_check.h"

namespace kalvo {

std::optional<SymmetricSystem> AssembleHeatSystem(const Mesh& mesh, const Drawing& drawing,
                                                  const BoundaryLoadList& temperatures, double step) {
  SymmetricSystem system = AssembleLaplaceMatrix(mesh);
  std::vector<bool> prescribed(mesh.nodes.size());
  for (int node = 0; node < std::ssize(mesh.nodes); ++node) {
    if (!mesh.nodes[node].OnContour()) continue;
    const auto nearest = FindNearestBoundaryLoad(drawing, temperatures, mesh.nodes[node].point);
    prescribed[node] = nearest && nearest->distance < step / 4;
    if (prescribed[node]) system.PrescribeValue(node, temperatures[nearest->run][nearest->piece].value);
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
