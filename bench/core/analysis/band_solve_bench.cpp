// The band elimination beside a general sparse solver, on the system of a heated slab.
#include <benchmark/benchmark.h>

#include <Eigen/SparseCholesky>

#include "core/analysis/mesh/mesh_generator.h"
#include "core/analysis/solver/heat.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

BandSystem HeatSystem() {
  const Drawing slab = samples::Rectangle(100, 50);
  const double step = std::sqrt(100.0 * 50 / 3003);
  Progress progress;
  const Analysis heated = samples::HeatedAtTheEnds(slab, 100, 20);
  return AssembleHeatSystem(GenerateMesh(slab, step, progress), slab, heated.loading.boundary_loads, step)
      .value();
}

// The solver consumes its system, so the copy is part of the time.
void BandSolve(benchmark::State& state) {
  const BandSystem system = HeatSystem();
  Progress progress;
  for (auto _ : state) benchmark::DoNotOptimize(SolveBanded(system, {progress}));
}

// Ordering, factorisation and solution.
void BandSolveEigen(benchmark::State& state) {
  const auto [band, right_side] = HeatSystem();
  std::vector<Eigen::Triplet<double>> entries;
  for (int i = 0; i < band.size(); ++i) {
    for (int j = band.First(i); j <= band.Last(i); ++j) {
      if (band(i, j) != 0) entries.emplace_back(i, j, band(i, j));
    }
  }
  Eigen::SparseMatrix<double> matrix(band.size(), band.size());
  matrix.setFromTriplets(entries.begin(), entries.end());
  const Eigen::Map<const Eigen::VectorXd> right(right_side.data(), band.size());
  for (auto _ : state) {
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(matrix);
    Eigen::VectorXd x = solver.solve(right);
    benchmark::DoNotOptimize(x.data());
  }
}

BENCHMARK(BandSolve)->Unit(benchmark::kMillisecond);
BENCHMARK(BandSolveEigen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo
