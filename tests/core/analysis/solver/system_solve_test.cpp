// The band elimination and the sparse factorisation on the systems of meshes, and the choice between them.
#include "core/analysis/solver/system_solve.h"

#include <gmock/gmock.h>

#include "core/analysis/mesh/mesh_generator.h"
#include "core/analysis/solver/heat.h"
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

}  // namespace
}  // namespace kalvo
