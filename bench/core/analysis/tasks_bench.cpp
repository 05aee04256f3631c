// Whole calculations, from the surface to the element values.
#include <benchmark/benchmark.h>

#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

void Measure(benchmark::State& state, const Drawing& drawing, Analysis analysis) {
  for (auto _ : state) {
    if (Calculate(drawing, analysis)) state.SkipWithError("the calculation failed");
  }
  state.counters["triangles"] = analysis.mesh.triangles.size();
}

void TorsionTask(benchmark::State& state) { Measure(state, Rectangle(100, 50), Twisted(1e6)); }

void TorsionTaskWithHole(benchmark::State& state) { Measure(state, Ring(50, 25), Twisted(1e6)); }

void PlaneStressTask(benchmark::State& state) {
  const Drawing plate = Rectangle(100, 50);
  Measure(state, plate, PulledAtOneEnd(plate, 100));
}

void HeatTask(benchmark::State& state) {
  const Drawing slab = Rectangle(100, 50);
  Measure(state, slab, HeatedAtTheEnds(slab, 100, 20));
}

BENCHMARK(TorsionTask)->Unit(benchmark::kMillisecond);
BENCHMARK(TorsionTaskWithHole)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaneStressTask)->Unit(benchmark::kMillisecond);
BENCHMARK(HeatTask)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo
