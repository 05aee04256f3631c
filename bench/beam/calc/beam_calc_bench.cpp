#include <benchmark/benchmark.h>

#include "beam/calc/calculation.h"
#include "beam/calc/vibration/bending.h"
#include "beam/calc/vibration/torsion.h"
#include "tests/beam/calc/sample_beams.h"

namespace kalvo::beam {
namespace {

void BeamBending(benchmark::State& state) {
  const Beam beam = SimplySupported();
  Progress silent;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        BendingVibrations(BuildVibrationModel(beam, kCalcVerticalBending), LoadPlane::kVertical, silent));
  }
}
BENCHMARK(BeamBending)->Unit(benchmark::kMillisecond);

void BeamTorsion(benchmark::State& state) {
  const Beam beam = Shaft().ClampLeft();
  Progress silent;
  for (auto _ : state)
    benchmark::DoNotOptimize(TorsionalVibrations(BuildVibrationModel(beam, kCalcTorsion), silent));
}
BENCHMARK(BeamTorsion)->Unit(benchmark::kMillisecond);

void BeamStatics(benchmark::State& state) {
  SampleBeam sample;
  for (int i = 0; i < 10; ++i) sample.Segment(100, DrawnRound(30 + 3 * i));
  Beam beam = sample.Supports({0, 450, 1000})
                  .Force(300, -1000)
                  .Load({0, 1000, -1, -1})
                  .Torque(100, 50)
                  .Torque(900, -50);
  BeamResults results;
  Progress silent;
  for (auto _ : state) {
    if (RunCalculations(beam, kCalcStatic, results, silent) != CalcError::kNone)
      state.SkipWithError("not solved");
  }
}
BENCHMARK(BeamStatics)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo::beam
