// A plate archive as the plate program takes it: header and body read, the drawing shown with the stored
// view, the stored results mapped, and the task calculated and mapped again.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/analysis/archive/archive_body.h"
#include "core/analysis/archive/archive_header.h"
#include "core/analysis/task/run_task.h"
#include "core/analysis/ui/result_map.h"
#include "tests/fuzz/drawing_picture.h"
#include "tests/fuzz/offscreen.h"

namespace kalvo {
namespace {

void Paint(const ArchiveBody& body, const ViewTransform& view, const GridSettings& grid, bool surface_shown) {
  PaintDrawing(body.drawing, view, grid, surface_shown, [&](Canvas& canvas, const EditorColors& colors) {
    DrawResultOrSectionStress(canvas, view, colors, body.drawing, body.analysis);
    DrawDeformedBoundary(canvas, view, body.analysis.mesh, 10, colors.text);
  });
}

// What the results dialog, the legend and the readout of the map show; none of it may be other than
// finite.
void CheckShown(const Analysis& analysis) {
  const SectionProperties& s = analysis.section;
  const TaskParameters& p = analysis.parameters;
  for (double value : {s.area, s.xc, s.yc, s.ix, s.iy, s.alpha, p.max_result, p.min_result, p.strength_safety,
                       p.yield_safety}) {
    if (!std::isfinite(value)) std::abort();
  }
  for (double value : analysis.mesh.element_values) {
    if (!std::isfinite(value)) std::abort();
  }
  for (const Point2D& moved : analysis.mesh.displacements) {
    if (!std::isfinite(moved.x) || !std::isfinite(moved.y)) std::abort();
  }
}

void Run(std::span<const std::uint8_t> bytes) {
  const Bytes data(bytes.begin(), bytes.end());
  ByteReader in(data);
  int task_type = 0;
  if (!ReadArchiveHeader(in, kPlateMagic, &task_type) || task_type == kHeaderOnlyTask) return;
  std::optional<ArchiveBody> body = ReadArchiveBody(in, task_type).body;
  if (!body) return;
  const StoredView& stored = body->view;
  ViewTransform view = FuzzView();
  SetViewState(view, stored.units, stored.zoom_x, stored.zoom_x, stored.origin);
  GridSettings grid;
  if (stored.grid_step > 0) grid.step = stored.grid_step;
  const bool surface_shown = stored.surface_shown && body->drawing.surface.exists();
  CheckShown(body->analysis);
  Paint(*body, view, grid, surface_shown);
  Progress progress;
  if (RunTask(body->drawing, body->analysis, progress)) return;
  CheckShown(body->analysis);
  Paint(*body, view, grid, surface_shown);
}

}  // namespace
}  // namespace kalvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kalvo::StartOffscreenApplication();
  kalvo::Run({data, size});
  return 0;
}
