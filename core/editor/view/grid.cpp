#include "core/editor/view/grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/graphics/canvas.h"

namespace kalvo {
namespace {

// Lines closer than this fill the window rather than show where the steps are.
constexpr double kClosestLinesInPixels = 8;
// A fine grid shows every second, fifth or tenth of its lines; one finer still is left out.
constexpr int kLineIntervals[] = {1, 2, 5, 10};

// The multiples of the step that are in sight along one axis. They are counted, since far from the origin
// adding a step may change nothing.
std::vector<double> GridPositions(double origin, double visible, double step) {
  const double first = std::floor(origin / step);
  std::vector<double> positions;
  for (int i = 0; i <= visible / step + 1; ++i) positions.push_back((first + i) * step);
  return positions;
}

}  // namespace

void DrawEditorGrid(Canvas& canvas, const ViewTransform& view, const GridSettings& grid, Color color) {
  const WorldWindow& world = view.world;
  const double step_in_pixels = grid.step / world.width * canvas.DeviceSize().width;
  const auto interval = std::ranges::find_if(
      kLineIntervals, [&](int lines) { return lines * step_in_pixels >= kClosestLinesInPixels; });
  if (grid.type == GridType::kNone || interval == std::end(kLineIntervals)) return;
  const double spacing = *interval * grid.step;

  std::vector<int> columns;
  std::vector<int> rows;
  for (const double x : GridPositions(world.x0, world.width, spacing)) {
    columns.push_back(WorldToDevice(view, {x, world.y0}).x);
  }
  for (const double y : GridPositions(world.y0, world.height, spacing)) {
    rows.push_back(WorldToDevice(view, {world.x0, y}).y);
  }

  const Canvas::Guard guard(canvas);
  canvas.SetMode(DrawMode::kCopy);
  if (grid.type == GridType::kDots) {
    for (const int y : rows) {
      for (const int x : columns) canvas.Pixel({x, y}, color);
    }
    return;
  }
  canvas.SetPen({color, 1, grid.type == GridType::kDashedLines ? LineStyle::kDashed : LineStyle::kSolid});
  const Viewport& area = view.viewport;
  for (const int x : columns) canvas.Line({x, area.y0}, {x, area.y0 + area.height});
  for (const int y : rows) canvas.Line({area.x0, y}, {area.x0 + area.width, y});
}

}  // namespace kalvo
