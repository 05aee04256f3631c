// The stress function on the mesh, and the torque and shear that follow from it.
#include "core/analysis/solver/torsion.h"

#include "core/analysis/solver/hole_constants.h"
#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/support_check.h"

namespace kalvo {
namespace {

constexpr double kUnitTwist = 0.00017453292519943296;  // 0.01 degree per millimetre

std::optional<double> BoundaryValue(const MeshNode& node, const std::vector<HoleValue>& holes) {
  if (!node.OnContour()) return std::nullopt;
  return node.marker == kOuterMarker ? 0 : holes[node.marker - kFirstHoleMarker].constant;
}

std::optional<Vector> SolveStressFunction(const Mesh& mesh, double source,
                                          const std::vector<HoleValue>& holes, SolveProgress progress) {
  BandSystem system = AssembleLaplaceMatrix(mesh);
  for (const MeshTriangle& triangle : mesh.triangles) {
    const double share = source * TriangleArea(mesh.Corners(triangle)) / 3;
    for (int node : triangle) system.right_side[node] += share;
  }
  std::vector<bool> prescribed(mesh.nodes.size());
  for (int node = 0; node < std::ssize(mesh.nodes); ++node) {
    const std::optional<double> value = BoundaryValue(mesh.nodes[node], holes);
    if (value) system.PrescribeValue(node, *value);
    prescribed[node] = value.has_value();
  }
  if (!EveryPieceHasValue(mesh, prescribed)) return std::nullopt;
  return SolveBanded(std::move(system), progress);
}

// Twice the volume under the stress function, which is level over each hole.
double TorsionStiffness(const Mesh& mesh, const Vector& phi, const std::vector<HoleValue>& holes) {
  const Vector means = ElementMeanValues(mesh, phi);
  double volume = 0;
  for (std::size_t i = 0; i < means.size(); ++i) {
    volume += means[i] * TriangleArea(mesh.Corners(mesh.triangles[i]));
  }
  for (const HoleValue& hole : holes) volume += hole.constant.value_or(0) * hole.area;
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

Solved<double> SolveTorsion(Mesh& mesh, const Drawing& drawing, const ElasticConstants& material,
                            double torque, double hole_step, SolveProgress progress) {
  if (mesh.triangles.empty()) return AnalysisFailure::kNoTriangles;
  const double source = 2 * material.ShearModulus() * kUnitTwist;
  const auto holes = SolveHoleValues(drawing, source, hole_step, progress);
  const auto phi = holes ? SolveStressFunction(mesh, source, *holes, progress) : std::nullopt;
  if (!phi) return AnalysisFailure::kNoTorsionalStiffness;

  const double unit_torque = TorsionStiffness(mesh, *phi, *holes);
  if (!(unit_torque > 0) || !std::isnormal(kUnitTwist / unit_torque)) {
    return AnalysisFailure::kNoTorsionalStiffness;
  }
  ElementShear(mesh, *phi, torque / unit_torque);
  return kUnitTwist / unit_torque;
}

}  // namespace kalvo
