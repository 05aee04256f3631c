// From the Calculate command to the painted map, for each task of the plate program.
#include <benchmark/benchmark.h>

#include "tests/plate/plate_user.h"

namespace kalvo::plate {
namespace {

void SevrinCalculate(benchmark::State& state, void (PlateUser::*set_up)()) {
  PlateUser user;
  (user.*set_up)();
  for (auto _ : state) {
    user.driver.Menu("Расчёт");
    user.program.results().area().window().Update();
    user.program.results().Hide();
  }
}
BENCHMARK_CAPTURE(SevrinCalculate, torsion, &PlateUser::SetUpTorsion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SevrinCalculate, plane_stress, &PlateUser::SetUpPlaneStress)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SevrinCalculate, heat, &PlateUser::SetUpHeat)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo::plate
