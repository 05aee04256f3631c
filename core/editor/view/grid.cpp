#include "core/editor/view/grid.h"

#include <cmath>
#include <vector>

#include "platform/graphics/canvas.h"

namespace kalvo {
namespace {

constexpr double kFinestStepInPixels = 2;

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
  if (grid.type == GridType::kNone || !(step_in_pixels >= kFinestStepInPixels)) return;

  std::vector<int> columns;
  std::vector<int> rows;
  for (const double x : GridPositions(world.x0, world.width, grid.step)) {
    columns.push_back(WorldToDevice(view, {x, world.y0}).x);
  }
  for (const double y : GridPositions(world.y0, world.height, grid.step)) {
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
