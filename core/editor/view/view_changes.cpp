#include "core/editor/view/view_changes.h"

#include <algorithm>
#include <cmath>

namespace kalvo {
namespace {

// Closer than this, neighbouring pixels of an ordinary drawing are one and the same double.
constexpr double kSmallestZoom = 1e-9;

}  // namespace

void FitViewToClient(ViewTransform& view, Size client, const DisplaySize& display) {
  // A window squeezed to nothing keeps its last size, so that no conversion divides by zero.
  const auto fit = [](int pixels, double mm_per_pixel, int units_per_mm, double& mm, int& units,
                      int& units_per_pixel) {
    if (pixels > 0) mm = pixels * mm_per_pixel;
    mm = std::max(mm, 1.0);
    units = static_cast<int>(mm) * units_per_mm;
    if (pixels > 0) units_per_pixel = units / pixels;
  };
  fit(client.width, 1.0 * display.width_mm / display.width_px, view.units_per_mm_x, view.client_width_mm,
      view.viewport.width, view.units_per_pixel_x);
  fit(client.height, 1.0 * display.height_mm / display.height_px, view.units_per_mm_y, view.client_height_mm,
      view.viewport.height, view.units_per_pixel_y);
  SetViewState(view, view.units_index, view.zoom_x, view.zoom_y, {view.world.x0, view.world.y0});
}

bool ZoomViewTo(ViewTransform& view, Point2D a, Point2D b) {
  if (a.x == b.x || a.y == b.y) return false;
  const double factor =
      std::max(std::abs(a.x - b.x) / view.world.width, std::abs(a.y - b.y) / view.world.height);
  if (!std::isfinite(factor) || view.zoom_x * factor < kSmallestZoom) return false;
  SetViewZoom(view, view.zoom_x * factor, view.zoom_y * factor);
  ResetViewWindow(view);
  CentreViewOn(view, (a + b) / 2);
  return true;
}

void CentreViewOn(ViewTransform& view, Point2D point) {
  view.world.x0 = point.x - view.world.width / 2;
  view.world.y0 = point.y - view.world.height / 2;
  UpdateViewExtents(view);
}

}  // namespace kalvo
