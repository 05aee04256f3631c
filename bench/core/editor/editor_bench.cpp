// How fast the edit window follows the mouse and repaints, with 2,000 entities on a 1920 x 1080 screen.
#include <benchmark/benchmark.h>

#include "tests/core/editor/editor_test_host.h"
#include "tests/core/editor/editor_user.h"

namespace kalvo {
namespace {

struct CrowdedEditor {
  CrowdedEditor() {
    for (int i = 0; i < 1000; ++i) {
      const Point2D at{10.0 + i % 40 * 11, 10.0 + i / 40 * 8};
      host.drawing.Add(NewSegmentEntity({at, at + Point2D{20, 7}}));
      host.drawing.Add(NewCircleEntity({at, 5}));
    }
    host.windows.Refresh();
  }

  Driver driver{{.screen = {1920, 1080}}};
  EditorTestHost host;
  EditorUser user{driver, host.windows.area()};
};

void EditorMoveWithPreview(benchmark::State& state) {
  CrowdedEditor editor;
  editor.user.Use("Построение/Отрезок/Свободные концы", {{5, 5}});
  int step = 0;
  for (auto _ : state) editor.user.MoveTo({300.0 + ++step % 100, 200});
}
BENCHMARK(EditorMoveWithPreview)->Unit(benchmark::kMillisecond);

void EditorRepaint(benchmark::State& state) {
  CrowdedEditor editor;
  Window& window = editor.host.windows.area().window();
  for (auto _ : state) {
    window.Invalidate();
    window.Update();
  }
}
BENCHMARK(EditorRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kalvo
