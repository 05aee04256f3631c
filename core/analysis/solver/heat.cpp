// The Laplace equation with prescribed boundary temperatures.
#include "core/analysis/solver/heat.h"

#include "core/analysis/solver/contour_runs.h"
#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/support_check.h"

namespace kalvo {

// Builds the Laplace system of the mesh, writes the prescribed temperatures into it and solves it
// for the nodes. The assembly stands apart from the solution and reports an undefined temperature
// as an empty result, which SolveHeat turns into a failure.
std::optional<SymmetricSystem> AssembleHeatSystem(const Mesh& mesh, const Drawing& drawing,
                                                  const BoundaryLoadList& temperatures, double step) {
  SymmetricSystem system = AssembleLaplaceMatrix(mesh);
  std::vector<bool> prescribed(mesh.nodes.size());
  // A run heats the nodes of its own contour that lie on its pieces, the earlier run a node on two.
  const std::vector<std::optional<int>> contours = ContoursOfNodes(drawing, mesh);
  for (const BoundaryLoadRun& run : temperatures) {
    const std::vector<std::vector<int>> nodes =
        NodesOnRun(drawing, mesh, contours, run, OnPieceTolerance(step));
    for (std::size_t piece = 0; piece < run.size(); ++piece) {
      for (int node : nodes[piece]) {
        // The first value stays, also between pieces of one run: a corner node on pieces of 20 and
        // then 80 keeps 20.
        if (prescribed[node]) continue;
        prescribed[node] = true;
        system.PrescribeValue(node, run[piece].value);
      }
    }
  }
  // Without a prescribed value, a piece's temperature is fixed only up to a constant and its
  // equations are singular.
  if (!EveryPieceHasValue(mesh, prescribed)) return std::nullopt;
  return system;
}

Solved<Vector> SolveHeat(const Mesh& mesh, const Drawing& drawing, const BoundaryLoadList& temperatures,
                         double step, Progress& progress) {
  if (mesh.triangles.empty()) return AnalysisFailure::kNoTriangles;
  const std::optional<SymmetricSystem> system = AssembleHeatSystem(mesh, drawing, temperatures, step);
  if (!system) return AnalysisFailure::kTemperatureUndefined;
  // The default last percentage lets the solution take the bar up to 100.
  std::optional<Vector> solution = SolveBySize(*system, {progress});
  if (!solution) return AnalysisFailure::kNotFinite;
  return std::move(*solution);
}

}  // namespace kalvo
