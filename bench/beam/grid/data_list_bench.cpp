// Painting a page of the grid must not depend on the length of its source.
#include <benchmark/benchmark.h>

#include "beam/grid/data_list.h"
#include "beam/grid/memory_table.h"
#include "platform/ui/dialog.h"
#include "tests/support/driver.h"

namespace kalvo::beam {
namespace {

void PaintLastGridPage(benchmark::State& state) {
  constexpr int kArea = 100;
  const int count = static_cast<int>(state.range(0));
  Driver driver;
  MemoryTable table({{"N", FieldType::kShort}, {"Value", FieldType::kDouble}});
  for (int i = 0; i < count; ++i) table.PutRow(i, {i + 1, i * 0.5});
  Dialog dialog(nullptr, {"Grid", layout::Column{layout::Area{kArea, {400, 400}}}});
  DataList grid(dialog.Area(kArea), table);
  driver.Do([&] { dialog.Show(); });
  for (auto _ : state) {
    grid.SelectRow(count);
    grid.GetWindow().Update();
  }
}
BENCHMARK(PaintLastGridPage)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo::beam
