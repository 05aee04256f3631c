// The band elimination and the sparse factorisation on the systems of meshes, and the choice between them.
#include "core/analysis/solver/system_solve.h"

#include <gmock/gmock.h>

#include "core/analysis/mesh/mesh_generator.h"
#include "core/analysis/solver/heat.h"
#include "core/analysis/solver/plane_stress.h"
#include "core/analysis/solver/torsion.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

// A slab of 100 x 50 held at 100 on its left side and at 20 on its right carries 100 - 0.8 x, which linear
// triangles take exactly, whatever the numbering of the nodes and whichever solver eliminates.
TEST(SystemSolve, BothSolversGiveTheLinearFieldOfAHeatedSlabAndTheWideBandGoesToTheSparseOne) {
  const Drawing slab = Rectangle(100, 50);
  const double step = 2;
  Progress progress;
  const Analysis heated = HeatedAtTheEnds(slab, 100, 20);
  const Mesh natural = GenerateMesh(slab, step, progress);
  for (const auto& [mesh, band_is_narrow] :
       {std::pair{natural, true}, {RenumberedAtRandom(natural), false}}) {
    const SymmetricSystem system =
        AssembleHeatSystem(mesh, slab, heated.loading.boundary_loads, step).value();
    const auto [entries, right_side] = system.Reduce();
    const auto banded = SolveBanded(BandMatrixOf(system.order(), entries), {right_side}, {progress});
    const auto sparse = SolveSparseSymmetric(system.order(), entries, {right_side});
    const auto chosen = SolveBySize(system, {progress});
    ASSERT_TRUE(banded && sparse && chosen);
    for (std::size_t node = 0; node < mesh.nodes.size(); ++node) {
      const double field = 100 - 0.8 * mesh.nodes[node].point.x;
      EXPECT_NEAR(banded->front()[node], field, 1e-10);
      EXPECT_NEAR(sparse->front()[node], field, 1e-10);
      EXPECT_NEAR((*chosen)[node], field, 1e-10);
    }
    const BandMatrix band = BandMatrixOf(system.order(), entries);
    int nonzeros = 0;
    for (int i = 0; i < band.size(); ++i) {
      for (int j = band.First(i); j <= band.Last(i); ++j) nonzeros += band(i, j) != 0;
    }
    EXPECT_EQ(PrefersBandElimination(system.order(), band.HalfBandwidth(), nonzeros), band_is_narrow);
  }
}

// Fixings are worked into the sparse factorisation as into the band elimination: a bar held along its left
// side only against the pull, and at one node across it, stretches by u = s x / E, v = -nu s (y - y0) / E,
// which linear triangles give exactly. Numbered as the mesh comes, the system goes to the band elimination;
// numbered at random, its band is as wide as the system and it goes to the sparse factorisation.
TEST(SystemSolve, FixingsHoldWhicheverSolverEliminatesAndHoleConstantsWhateverTheNumbering) {
  Progress progress;
  const double step = 1.5;
  const Drawing bar = Rectangle(60, 15);
  Analysis pulled = PulledAtOneEnd(bar, 100);
  pulled.loading.boundary_fixings[0][0].kind = FixingKind::kX;
  pulled.loading.point_fixings = {{FixingKind::kY, {0, 7.5}}};
  const ElasticConstants steel;
  const Mesh natural = GenerateMesh(bar, step, progress);
  for (const Mesh& mesh : {natural, RenumberedAtRandom(natural)}) {
    const auto solution = SolvePlaneStressBanded(mesh, bar, pulled.loading, steel, 1, step, progress);
    ASSERT_TRUE(solution);
    const double strain = 100 / steel.young;
    const double y0 = mesh.nodes[*FindNearestNode(mesh.nodes, {0, 7.5})].point.y;
    for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
      const Point2D p = mesh.nodes[i].point;
      ASSERT_NEAR(solution->displacements[i].x, strain * p.x, 1e-9) << p.x << ", " << p.y;
      ASSERT_NEAR(solution->displacements[i].y, -steel.poisson * strain * (p.y - y0), 1e-9)
          << p.x << ", " << p.y;
    }
  }

  // The holes' constants, and the stress function node by node, do not depend on the numbering.
  Drawing plate = Rectangle(60, 30);
  for (const auto& [centre, radius] :
       {std::pair{Point2D{12, 15}, 6.0}, {Point2D{30, 12}, 3.0}, {Point2D{46, 17}, 8.0}}) {
    plate = WithHole(plate, {centre, radius});
  }
  const Mesh holed = GenerateMesh(plate, step, progress);
  const Mesh renumbered = RenumberedAtRandom(holed);
  const StressFunction phi = *SolveStressFunction(holed, 3, 2, {progress});
  const StressFunction shuffled = *SolveStressFunction(renumbered, 3, 2, {progress});
  const double largest = std::ranges::max(phi.values);
  for (int hole = 0; hole < 3; ++hole) {
    EXPECT_NEAR(shuffled.hole_constants[hole], phi.hole_constants[hole], 1e-12 * largest) << hole;
  }
  for (std::size_t node = 0; node < holed.nodes.size(); ++node) {
    const int at = *FindNearestNode(renumbered.nodes, holed.nodes[node].point);
    EXPECT_NEAR(shuffled.values[at], phi.values[node], 1e-12 * largest) << node;
  }
}

}  // namespace
}  // namespace kalvo
