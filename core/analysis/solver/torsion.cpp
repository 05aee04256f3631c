// The stress function on the mesh, and the torque and shear that follow from it.
#include "core/analysis/solver/torsion.h"

#include "core/analysis/solver/hole_constants.h"
#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/support_check.h"
#include "core/analysis/solver/system_solve.h"

namespace kalvo {
namespace {

constexpr double kUnitTwist = 0.00017453292519943296;  // 0.01 degree per millimetre

// The consistent load of a uniform source: each node of a triangle takes a third of source times its area.
Vector AssembleSourceVector(const Mesh& mesh, double source) {
  Vector loads(mesh.nodes.size());
  for (const MeshTriangle& triangle : mesh.triangles) {
    const double share = source * TriangleArea(mesh.Corners(triangle)) / 3;
    for (int node : triangle) loads[node] += share;
  }
  return loads;
}

// The unknown of each node, in a system of the mesh's order: its own for a node inside, that of the first
// node of its hole for every node of a hole, and none for a node of an outer contour, which holds 0. The
// holes' unknowns are their constants.
struct Unknowns {
  std::vector<int> of_node;
  std::vector<int> of_hole;  // none for a hole without nodes, which holds 0
};

Unknowns NumberUnknowns(const Mesh& mesh, int holes) {
  Unknowns unknowns{std::vector<int>(mesh.nodes.size(), -1), std::vector<int>(holes, -1)};
  for (int node = 0; node < std::ssize(mesh.nodes); ++node) {
    const MeshNode& at = mesh.nodes[node];
    const int hole = at.marker - kFirstHoleMarker;
    if (!at.OnContour()) {
      unknowns.of_node[node] = node;
    } else if (hole >= 0 && hole < holes) {
      if (unknowns.of_hole[hole] < 0) unknowns.of_hole[hole] = node;
      unknowns.of_node[node] = unknowns.of_hole[hole];
    }
  }
  return unknowns;
}

// Galerkin's equations for phi = 0 on the outer contours and one constant on each hole: a node's row of
// integral grad N_i . grad phi = source integral N_i, the rows of a hole's nodes summed into one, to which
// the hole adds source times its open area. An unknown that no triangle touches, and every number that
// stands for no unknown, holds 0.
std::optional<Vector> SolveWithHoleConstants(const Mesh& mesh, const Unknowns& unknowns, double source,
                                             const Vector& hole_areas, SolveProgress progress) {
  const int n = std::ssize(mesh.nodes);
  std::vector<SparseEntry> entries;
  entries.reserve(6 * mesh.triangles.size() + n);
  const Vector loads = AssembleSourceVector(mesh, source);
  Vector right_side(n);
  for (int node = 0; node < n; ++node) {
    if (unknowns.of_node[node] >= 0) right_side[unknowns.of_node[node]] += loads[node];
  }
  std::vector<bool> touched(n);
  for (const MeshTriangle& triangle : mesh.triangles) {
    const auto [area, gradients] = LinearTriangle(mesh.Corners(triangle));
    for (int p = 0; p < 3; ++p) {
      const int row = unknowns.of_node[triangle[p]];
      if (row < 0) continue;
      touched[row] = true;
      for (int q = 0; q < 3; ++q) {
        const int column = unknowns.of_node[triangle[q]];
        if (column < 0 || column > row) continue;
        entries.push_back({row, column, Dot2(gradients[p], gradients[q]) * area});
      }
    }
  }
  for (std::size_t hole = 0; hole < hole_areas.size(); ++hole) {
    const int row = unknowns.of_hole[hole];
    if (row >= 0) right_side[row] += source * hole_areas[hole];
  }
  for (int i = 0; i < n; ++i) {
    if (touched[i]) continue;
    entries.push_back({i, i, 1});
    right_side[i] = 0;
  }
  auto solutions = SolveBySize(n, entries, {std::move(right_side)}, progress);
  if (!solutions) return std::nullopt;
  return std::move(solutions->front());
}

// Twice the volume under phi, which is level over each hole: the torque of the twist whose source phi
// solves for.
double TorsionStiffness(const Mesh& mesh, const StressFunction& phi) {
  const Vector means = ElementMeanValues(mesh, phi.values);
  double volume = 0;
  for (std::size_t i = 0; i < means.size(); ++i) {
    volume += means[i] * TriangleArea(mesh.Corners(mesh.triangles[i]));
  }
  for (std::size_t k = 0; k < phi.hole_constants.size(); ++k) {
    volume += phi.hole_constants[k] * phi.hole_areas[k];
  }
  return 2 * volume;
}

void ElementShear(Mesh& mesh, const Vector& phi, double scale) {
  mesh.shear_x.clear();
  mesh.shear_y.clear();
  for (const MeshTriangle& triangle : mesh.triangles) {
    const auto [a, b, c] = triangle;
    const Point2D gradient = LinearTriangle(mesh.Corners(triangle)).Gradient(phi[a], phi[b], phi[c]);
    mesh.shear_x.push_back(gradient.y * scale);
    mesh.shear_y.push_back(-gradient.x * scale);
  }
}

}  // namespace

Solved<StressFunction> SolveStressFunction(const Mesh& mesh, int holes, double source,
                                           SolveProgress progress) {
  std::vector<bool> prescribed(mesh.nodes.size());
  for (std::size_t node = 0; node < mesh.nodes.size(); ++node)
    prescribed[node] = mesh.nodes[node].OnContour();
  if (!EveryPieceHasValue(mesh, prescribed)) return AnalysisFailure::kNoTorsionalStiffness;

  const Unknowns unknowns = NumberUnknowns(mesh, holes);
  StressFunction phi{.hole_areas = OpenHoleAreas(mesh, holes)};
  const std::optional<Vector> solution =
      SolveWithHoleConstants(mesh, unknowns, source, phi.hole_areas, progress);
  if (!solution) return AnalysisFailure::kNoTorsionalStiffness;
  const auto value_of = [&](int unknown) { return unknown < 0 ? 0.0 : (*solution)[unknown]; };
  for (const int unknown : unknowns.of_node) phi.values.push_back(value_of(unknown));
  for (const int unknown : unknowns.of_hole) phi.hole_constants.push_back(value_of(unknown));
  return phi;
}

Solved<double> SolveTorsion(Mesh& mesh, const Drawing& drawing, const ElasticConstants& material,
                            double torque, SolveProgress progress) {
  if (mesh.triangles.empty()) return AnalysisFailure::kNoTriangles;
  const double source = 2 * material.ShearModulus() * kUnitTwist;
  const Solved<StressFunction> phi =
      SolveStressFunction(mesh, std::ssize(drawing.surface.inner), source, progress);
  if (!phi) return phi.failure();

  const double unit_torque = TorsionStiffness(mesh, *phi);
  if (!(unit_torque > 0) || !std::isnormal(kUnitTwist / unit_torque)) {
    return AnalysisFailure::kNoTorsionalStiffness;
  }
  ElementShear(mesh, phi->values, torque / unit_torque);
  return kUnitTwist / unit_torque;
}

}  // namespace kalvo
