// The band elimination beside the sparse factorisation, on the systems of heated slabs of several sizes
// and of one whose nodes are numbered at random, which makes the band as wide as the system.
#include <benchmark/benchmark.h>

#include "core/analysis/mesh/mesh_generator.h"
#include "core/analysis/solver/heat.h"
#include "core/analysis/solver/system_solve.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

// With about `triangles` triangles; numbered at random when `shuffled`.
SymmetricSystem::Reduced HeatSystem(int triangles, bool shuffled = false) {
  const Drawing slab = samples::Rectangle(100, 50);
  const double step = std::sqrt(100.0 * 50 / (triangles / 2));
  Progress progress;
  const Analysis heated = samples::HeatedAtTheEnds(slab, 100, 20);
  Mesh mesh = GenerateMesh(slab, step, progress);
  if (shuffled) mesh = samples::RenumberedAtRandom(mesh);
  return AssembleHeatSystem(mesh, slab, heated.loading.boundary_loads, step)->Reduce();
}

// The solver consumes its system, so the copy is part of the time.
void BandSolve(benchmark::State& state) {
  const auto [entries, right_side] = HeatSystem(state.range(0), state.range(1));
  const int order = std::ssize(right_side);
  const BandMatrix matrix = BandMatrixOf(order, entries);
  Progress progress;
  for (auto _ : state) benchmark::DoNotOptimize(SolveBanded(matrix, {right_side}, {progress}));
  state.counters["n"] = order;
  state.counters["b"] = matrix.HalfBandwidth();
}

// Ordering, factorisation and solution.
void SparseSolve(benchmark::State& state) {
  const auto [entries, right_side] = HeatSystem(state.range(0), state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(SolveSparseSymmetric(std::ssize(right_side), entries, {right_side}));
  }
}

void Sizes(benchmark::internal::Benchmark* bench) {
  for (int triangles : {6000, 12000, 24000, 48000}) bench->Args({triangles, 0});
  bench->Args({6000, 1});
}

BENCHMARK(BandSolve)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(SparseSolve)->Apply(Sizes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo
