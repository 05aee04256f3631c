// Stiffness, loads, supports and stresses of a plate. Node i has the unknowns 2i (along x) and 2i + 1.
#include "core/analysis/solver/plane_stress.h"

#include "core/analysis/solver/contour_runs.h"
#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/support_check.h"
#include "core/analysis/solver/system_solve.h"

namespace kalvo {
namespace {

// The factor of the plane stress law that stiffness and stresses share: young 210000 and poisson
// 0.3 give 210000 / 0.91, about 230769.
double PlateModulus(const ElasticConstants& material) {
  return material.young / (1 - material.poisson * material.poisson);
}

SymmetricSystem AssembleStiffness(const Mesh& mesh, const ElasticConstants& material, double thickness) {
  SymmetricSystem system(2 * std::ssize(mesh.nodes));
  const double nu = material.poisson;
  const double shear = (1 - nu) / 2;
  for (const MeshTriangle& triangle : mesh.triangles) {
    const auto [area, gradients] = LinearTriangle(mesh.Corners(triangle));
    // Strain is constant over a triangle, so integrating over its volume is just a factor of
    // thickness times area.
    const double f = PlateModulus(material) * thickness * area;
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) {
        const Point2D a = gradients[j];
        const Point2D b = gradients[k];
        const int row = 2 * triangle[j];
        const int column = 2 * triangle[k];
        // The 2 by 2 block that couples corners j and k: the nu terms tie the two normal strains
        // together, the shear terms come from the shear strain. The block of (k, j) is the
        // transpose of this one, so the system loses nothing when Add keeps only the entries on
        // and below the diagonal.
        system.Add(row, column, f * (a.x * b.x + shear * (a.y * b.y)));
        system.Add(row, column + 1, f * (nu * (a.x * b.y) + shear * (a.y * b.x)));
        system.Add(row + 1, column, f * (nu * (a.y * b.x) + shear * (a.x * b.y)));
        system.Add(row + 1, column + 1, f * (a.y * b.y + shear * (a.x * b.x)));
      }
    }
  }
  return system;
}

void AddForce(Vector& forces, int node, Point2D force) {
  forces[2 * node] += force.x;
  forces[2 * node + 1] += force.y;
}

// Every triangle loads its own contour edges, so an edge that cuts a corner inside the plate gets two
// opposite loads. A run presses on the parts of the edges of its own contour that lie on its pieces, with
// the nodal forces of a pressure uniform along each part, however near another contour or another piece
// passes.
void AddPressure(Vector& forces, const Mesh& mesh, const Drawing& drawing,
                 const std::vector<std::optional<int>>& contours, const BoundaryLoadRun& run,
                 double tolerance) {
  const std::optional<int> contour = ContourOfRun(drawing, run);
  for (const MeshTriangle& triangle : mesh.triangles) {
    for (int corner = 0; corner < 3; ++corner) {
      const int from = triangle[corner];
      const int to = triangle[(corner + 1) % 3];
      if (!RunActsOn(contour, contours[from]) || !RunActsOn(contour, contours[to]) ||
          !IsContourEdge(mesh.nodes[from], mesh.nodes[to])) {
        continue;
      }
      const Point2D edge = mesh.nodes[to].point - mesh.nodes[from].point;
      // The edge turned a quarter clockwise, which points out of a counter-clockwise triangle; the
      // sign of the area flips it for a clockwise one. For the edge (2, 0) of a counter-clockwise
      // triangle this is (0, -2). It keeps the length of the edge, so the shares below are
      // fractions of the edge and need no further length.
      const Point2D outward =
          Point2D{edge.y, -edge.x} * std::copysign(1.0, SignedArea(mesh.Corners(triangle)));
      for (const BoundaryLoad& piece : run) {
        const auto [at_from, at_to] =
            PieceShareOfEdge(drawing, piece, mesh.nodes[from].point, mesh.nodes[to].point, tolerance);
        if (at_from == 0 && at_to == 0) continue;
        AddForce(forces, from, outward * (piece.value * at_from));
        AddForce(forces, to, outward * (piece.value * at_to));
      }
    }
  }
}

// A fixing holds the nodes of its own contour that lie on its pieces, each in every way that a piece it
// lies on holds it.
std::vector<bool> FixedFreedoms(const Mesh& mesh, const Drawing& drawing, const Loading& loading,
                                double tolerance) {
  std::vector<bool> fixed(2 * mesh.nodes.size());
  const auto fix = [&](int node, FixingKind kind) {
    // Any kind but kX and kY holds both directions. Freedoms are only ever set, so fixings that
    // overlap add up and their order does not matter.
    if (kind != FixingKind::kY) fixed[2 * node] = true;
    if (kind != FixingKind::kX) fixed[2 * node + 1] = true;
  };
  for (const PointFixing& fixing : loading.point_fixings) {
    // The nearest node is taken without a test, which relies on the mesh having nodes; the solve
    // turns away a mesh without triangles before it gets here.
    fix(*FindNearestNode(mesh.nodes, fixing.point), fixing.kind);
  }
  const std::vector<std::optional<int>> contours = ContoursOfNodes(drawing, mesh);
  for (const BoundaryFixingRun& run : loading.boundary_fixings) {
    const std::vector<std::vector<int>> nodes = NodesOnRun(drawing, mesh, contours, run, tolerance);
    for (std::size_t piece = 0; piece < run.size(); ++piece) {
      for (int node : nodes[piece]) fix(node, run[piece].kind);
    }
  }
  return fixed;
}

}  // namespace

Solved<PlateSolution> SolvePlaneStressBanded(const Mesh& mesh, const Drawing& drawing, const Loading& loading,
                                             const ElasticConstants& material, double thickness, double step,
                                             Progress& progress) {
  if (mesh.triangles.empty()) return AnalysisFailure::kNoTriangles;
  const double tolerance = OnPieceTolerance(step);
  const std::vector<bool> fixed = FixedFreedoms(mesh, drawing, loading, tolerance);
  // The check works on its own copy of `fixed`: the nodes it marks as supports for hinged pieces
  // must not be prescribed as zero below. Its tolerance, 0.002 for a step of 2, is the least lever
  // that stops a turn, and is separate from the one that puts nodes on pieces.
  if (!EveryPieceIsHeld(mesh, fixed, 1e-3 * step)) return AnalysisFailure::kLooselyFixed;

  SymmetricSystem system = AssembleStiffness(mesh, material, thickness);
  for (const Force& force : loading.tangential_forces) {
    AddForce(system.right_side, *FindNearestNode(mesh.nodes, force.point), force.max_components);
  }
  const std::vector<std::optional<int>> contours = ContoursOfNodes(drawing, mesh);
  for (const BoundaryLoadRun& run : loading.boundary_loads) {
    AddPressure(system.right_side, mesh, drawing, contours, run, tolerance);
  }
  for (int freedom = 0; freedom < std::ssize(fixed); ++freedom) {
    // This only records the value; Reduce works it in during the solve. There the right side of a
    // held freedom is overwritten by its diagonal times 0, so a load on it moves nothing.
    if (fixed[freedom]) system.PrescribeValue(freedom, 0);
  }

  const std::optional<Vector> u = SolveBySize(system, {progress});
  if (!u) return AnalysisFailure::kNotFinite;
  PlateSolution solution;
  // The order of the system is twice the number of nodes, so the pairs come out even and in node
  // order.
  for (std::size_t i = 0; i < u->size(); i += 2) solution.displacements.push_back({(*u)[i], (*u)[i + 1]});
  solution.stresses = PlateStresses(mesh, solution.displacements, material);
  return solution;
}

// Each triangle appends three values in mesh order, so those of triangle i start at 3i. The
// displacements must be indexed by the nodes of the same mesh.
std::vector<double> PlateStresses(const Mesh& mesh, std::span<const Point2D> displacements,
                                  const ElasticConstants& material) {
  const double g = PlateModulus(material);
  const double nu = material.poisson;
  std::vector<double> stresses;
  stresses.reserve(3 * mesh.triangles.size());
  for (const MeshTriangle& triangle : mesh.triangles) {
    const LinearTriangle element(mesh.Corners(triangle));
    const auto [a, b, c] = triangle;
    const Point2D du = element.Gradient(displacements[a].x, displacements[b].x, displacements[c].x);
    const Point2D dv = element.Gradient(displacements[a].y, displacements[b].y, displacements[c].y);
    // The same material law as in AssembleStiffness, so the two must change together. The factor
    // of the shear strain, g * (1 - nu) / 2, equals young / (2 * (1 + nu)).
    stresses.insert(stresses.end(),
                    {g * (du.x + nu * dv.y), g * (dv.y + nu * du.x), g * (1 - nu) / 2 * (du.y + dv.x)});
  }
  return stresses;
}

double PlaneStressEquivalent(double sigma_x, double sigma_y, double tau_xy) {
  const double difference = sigma_x - sigma_y;
  // As a sum of squares this cannot round to a negative number under the root. Tension of 100
  // along x alone gives sqrt((10000 + 10000) / 2) = 100, and pure shear of 10 gives sqrt(600 / 2),
  // about 17.3.
  return std::sqrt((difference * difference + sigma_x * sigma_x + sigma_y * sigma_y + 6 * tau_xy * tau_xy) /
                   2);
}

}  // namespace kalvo
