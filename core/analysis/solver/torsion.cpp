// The stress function on the mesh, and the torque and shear that follow from it.
#include "core/analysis/solver/torsion.h"

#include "core/analysis/solver/hole_constants.h"
#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/support_check.h"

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

// By superposition: field 0 under the source with every contour at 0, field k + 1 with hole k at 1 and no
// source. All share one elimination.
std::optional<std::vector<Vector>> SolveUnitFields(const Mesh& mesh, int holes, double source,
                                                   SolveProgress progress) {
  const int n = std::ssize(mesh.nodes);
  BandMatrix matrix = AssembleLaplaceMatrix(mesh).matrix;
  std::vector<Vector> right_sides(holes + 1, Vector(n));
  right_sides[0] = AssembleSourceVector(mesh, source);
  std::vector<bool> prescribed(n);
  Vector values(holes + 1);
  for (int node = 0; node < n; ++node) {
    const MeshNode& at = mesh.nodes[node];
    if (!at.OnContour()) continue;
    const int hole = at.marker - kFirstHoleMarker;
    std::ranges::fill(values, 0);
    if (hole >= 0 && hole < holes) values[hole + 1] = 1;
    PrescribeValue(matrix, right_sides, node, values);
    prescribed[node] = true;
  }
  if (!EveryPieceHasValue(mesh, prescribed)) return std::nullopt;
  return SolveBanded(std::move(matrix), std::move(right_sides), progress);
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
  std::optional<std::vector<Vector>> fields = SolveUnitFields(mesh, holes, source, progress);
  if (!fields) return AnalysisFailure::kNoTorsionalStiffness;
  StressFunction phi{.hole_areas = OpenHoleAreas(mesh, holes)};
  std::optional<Vector> constants = SolveHoleConstants(mesh, *fields, source, phi.hole_areas);
  if (!constants) return AnalysisFailure::kNoTorsionalStiffness;
  phi.hole_constants = std::move(*constants);
  phi.values = std::move(fields->front());
  for (int k = 0; k < holes; ++k) {
    for (std::size_t node = 0; node < phi.values.size(); ++node) {
      phi.values[node] += phi.hole_constants[k] * (*fields)[k + 1][node];
    }
  }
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
