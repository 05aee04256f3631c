// The searches that run while the user waits for a click to take effect.
#include <benchmark/benchmark.h>

#include "core/geometry/contour/contour_search.h"
#include "core/geometry/entity/picking.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

// Aim: 10 ms.
void RefuseDanglingPickOnLattice(benchmark::State& state) {
  Drawing drawing;
  AddLattice(drawing, 10);
  const EntityHandle dangling = drawing.Add(NewSegmentEntity({{-1, -1}, {0, 0}}));
  for (auto _ : state) benchmark::DoNotOptimize(BuildContourFrom(drawing, dangling));
}
BENCHMARK(RefuseDanglingPickOnLattice)->Unit(benchmark::kMillisecond);

// Aim: 1 ms.
void PickAmong5000Entities(benchmark::State& state) {
  Drawing drawing;
  for (int i = 0; i < 1250; ++i) {
    const Point2D at{10.0 * (i % 50), 10.0 * (i / 50)};
    drawing.Add(NewPointEntity(at));
    drawing.Add(NewSegmentEntity({at, at + Point2D{7, 3}}));
    drawing.Add(NewCircleEntity({at, 4}));
    BuildArcEndsCentre(drawing, {at, at + Point2D{5, 5}}, at, {}, {});
  }
  for (auto _ : state) benchmark::DoNotOptimize(PickEntityForEdit(drawing, {251, 123}));
}
BENCHMARK(PickAmong5000Entities)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo
