// From the Calculate command to the painted map, for each task of the plate program.
#include <benchmark/benchmark.h>

#include <functional>

#include "core/analysis/mesh/mesh_generator.h"
#include "tests/core/analysis/mesh/mesh_checks.h"
#include "tests/plate/plate_user.h"

namespace kalvo::plate {
namespace {

void SevrinCalculate(benchmark::State& state, auto set_up) {
  PlateUser user;
  std::invoke(set_up, user);
  for (auto _ : state) {
    user.driver.Menu("Расчёт");
    // A mesh coarser than its holes need is said in a box, before the map shows.
    if (!user.driver.Message().empty()) user.driver.TakeMessage();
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

// The mesh alone, at the step of a twisted section (`rounds`) or of a plate.
void MeshGenerator(benchmark::State& state, Drawing (*drawing)(), bool rounds) {
  const Drawing shape = drawing();
  const double step = mesh_checks::TaskStep(shape, rounds ? 2903 : 2103, 2);
  const MeshLimits limits = rounds ? MeshLimits{} : MeshLimits{32767 / 2, 32767};
  Progress progress;
  std::size_t triangles = 0;
  for (auto _ : state)
    triangles = GenerateMesh(shape, step, progress, limits, nullptr, rounds).triangles.size();
  state.counters["triangles"] = static_cast<double>(triangles);
}

Drawing RoundOf100() { return samples::Disc(100); }
Drawing RoundOf100As1024Gon() {
  return samples::Polygon(mesh_checks::DrawingMaker::OnEllipse({}, 100, 100, 1024));
}
Drawing Keyway() { return samples::Keyway(25, 8, 4, 0.6); }
// A strip of 100 x 20 with a hole of radius 0.02 near one end, or near both.
Drawing StripWithOneTinyHole() { return samples::WithHole(samples::Rectangle(100, 20), {{5, 10}, 0.02}); }
Drawing StripWithTwoTinyHoles() { return samples::WithHole(StripWithOneTinyHole(), {{95, 10}, 0.02}); }

BENCHMARK_CAPTURE(MeshGenerator, round_100_circle, &RoundOf100, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeshGenerator, round_100_1024_gon, &RoundOf100As1024Gon, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeshGenerator, keyway, &Keyway, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeshGenerator, strip_one_tiny_hole, &StripWithOneTinyHole, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MeshGenerator, strip_two_tiny_holes, &StripWithTwoTinyHoles, false)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo::plate
