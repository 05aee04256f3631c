// The largest truss that the solver accepts; it should take under 1 ms.
#include <benchmark/benchmark.h>

#include "tests/truss/sample_trusses.h"
#include "truss/solver/solver.h"

namespace kalvo::truss {
namespace {

void TrussSolve(benchmark::State& state) {
  TrussModel model = RandomStrip(kMaxSolvedNodes, 1);
  // Rods from an early node to all others fill the matrix, which is the worst case.
  for (int node = 4; node < kMaxSolvedNodes; ++node) AddRod(model, 1, node);
  for (auto _ : state) {
    if (!SolveTruss(model)) state.SkipWithError("the truss was not solved");
  }
}
BENCHMARK(TrussSolve)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalvo::truss
