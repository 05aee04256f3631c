// The Calculate command of a bearing with fluid friction: the samples and the temperature iteration.
#include <benchmark/benchmark.h>

#include "bearing/calc/calculation.h"
#include "bearing/calc/spread.h"
#include "tests/bearing/reference_cases.h"

namespace kalvo::bearing {
namespace {

void BearingFluid(benchmark::State& state) {
  Document document = FluidCase();
  RandomSequence random = NewSpreadSequence();
  Progress progress;
  for (auto _ : state) benchmark::DoNotOptimize(Calculate(document, random, progress));
}
BENCHMARK(BearingFluid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo::bearing
