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

// A section of 200 x 150 with 300 holes of radius 3 at a pitch of 10, twisted.
BENCHMARK_CAPTURE(SevrinCalculate, perforated_torsion, [](PlateUser& user) {
  user.ChooseTask(TaskType::kTorsionBending);
  user.user.Use("Построение/Прямоугольник/Диагональ", {{20, 20}, {220, 170}});
  user.user.Use("Данные/Внешний контур", {{70, 20}});
  for (int column = 0; column < 20; ++column) {
    for (int row = 0; row < 15; ++row) {
      const Point2D centre = {25.0 + 10 * column, 25.0 + 10 * row};
      user.user.Use("Построение/Точка/Свободная", {centre});
      user.user.Use("Построение/Окружность/Центр&Радиус", {centre, centre + Point2D{3, 0}});
      user.user.Use("Данные/Внутренний контур", {centre + Point2D{3, 0}});
    }
  }
  user.user.Use("Данные/Касательная сила", {{220, 95}});
  user.Enter(force_dialog::kFy, "1000");
})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo::plate
