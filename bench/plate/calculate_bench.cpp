// From the Calculate command to the painted map, for each task of the plate program.
#include <benchmark/benchmark.h>

#include <functional>

#include "tests/plate/plate_user.h"

namespace kalvo::plate {
namespace {

void SevrinCalculate(benchmark::State& state, auto set_up) {
  PlateUser user;
  std::invoke(set_up, user);
  for (auto _ : state) {
    user.driver.Menu("Расчёт");
    user.program.results().area().window().Update();
    user.program.results().Hide();
  }
}
BENCHMARK_CAPTURE(SevrinCalculate, torsion, &PlateUser::SetUpTorsion)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SevrinCalculate, plane_stress, &PlateUser::SetUpPlaneStress)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SevrinCalculate, heat, &PlateUser::SetUpHeat)->Unit(benchmark::kMillisecond);

// A plate of 400 x 100 held at the left and pulled at the right, with a hole of radius 8 in its middle.
BENCHMARK_CAPTURE(SevrinCalculate, small_hole, [](PlateUser& user) {
  user.SetUpPlateWithHole(400, 100, 8);
})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo::plate
