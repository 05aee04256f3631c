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

// A plate of 400 x 100 held at the left and pulled at the right, with a hole of radius 8 in its middle.
void SevrinCalculateSmallHole(benchmark::State& state) {
  PlateUser user;
  user.ChooseTask(TaskType::kPlaneStress);
  user.user.Use("Построение/Прямоугольник/Диагональ", {{20, 20}, {420, 120}});
  user.user.Use("Данные/Внешний контур", {{70, 20}});
  user.user.Use("Построение/Точка/Свободная", {{220, 70}});
  user.user.Use("Построение/Окружность/Центр&Радиус", {{220, 70}, {228, 70}});
  user.user.Use("Данные/Внутренний контур", {{228, 70}});
  for (const auto& [menu_path, x] : {std::pair{"Данные/Закрепление участка границы", 20.0},
                                     std::pair{"Данные/Распределенная нагрузка", 420.0}}) {
    user.user.Use(menu_path, {{x, 20}});
    user.user.MoveTo({x, 30});
    user.user.Click({x, 120});
  }
  user.Enter(101, "100");
  for (auto _ : state) {
    user.driver.Menu("Расчёт");
    user.program.results().area().window().Update();
    user.program.results().Hide();
  }
}
BENCHMARK(SevrinCalculateSmallHole)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo::plate
