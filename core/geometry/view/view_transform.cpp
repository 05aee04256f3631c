/*
 * Converts between world millimetres and logical units and keeps the world window in step with
 * zoom and origin. The scale is not stored: it is the ratio of viewport to world window, computed
 * anew in each conversion. The window's size comes from the client size times the zoom, so the
 * client size and the zoom must be set before the window is placed. Placing it also renews the
 * scroll extents, which depend on its origin and size.
 */
#include "core/geometry/view/view_transform.h"

namespace kalvo {
namespace {

// The range is six windows long. Origin 100 and size 200 give -500 to 700, with a line step of 60
// and a page step of 300.
ViewExtents ExtentsAround(double origin, double size) {
  const double minimum = origin - 3 * size;
  const double maximum = origin + 3 * size;
  return {minimum, maximum, origin, (maximum - minimum) * 0.05, (maximum - minimum) * 0.25};
}

void PlaceWorldWindow(ViewTransform& view, Point2D origin) {
  view.world = {origin.x, origin.y, view.client_width_mm * view.zoom_x, view.client_height_mm * view.zoom_y};
  UpdateViewExtents(view);
}

// A window narrower than a millimetre has an empty viewport.
double WorldPerUnit(double world_size, int viewport_size) {
  // Returning 0 avoids a division by zero; DeviceToWorld then maps any position to the window's
  // origin.
  return viewport_size == 0 ? 0 : world_size / viewport_size;
}

}  // namespace

Point WorldToDevice(const ViewTransform& view, Point2D world) {
  const Viewport& port = view.viewport;
  // The offset from the window's origin is truncated before the viewport's origin is added. With
  // 2000 units for 100 mm and x0 = 10, world 12.34 gives 46.8 and so 46, which DeviceToWorld turns
  // back into 12.3.
  return {port.x0 + ToCoordinate(port.width / view.world.width * (world.x - view.world.x0)),
          port.y0 + ToCoordinate(port.height / view.world.height * (world.y - view.world.y0))};
}

std::vector<Point> PointsToDevice(const ViewTransform& view, std::span<const Point2D> world) {
  std::vector<Point> logical;
  logical.reserve(world.size());
  for (const Point2D point : world) logical.push_back(WorldToDevice(view, point));
  return logical;
}

Point2D DeviceToWorld(const ViewTransform& view, Point logical) {
  const Viewport& port = view.viewport;
  return {WorldPerUnit(view.world.width, port.width) * (logical.x - port.x0) + view.world.x0,
          WorldPerUnit(view.world.height, port.height) * (logical.y - port.y0) + view.world.y0};
}

double WorldLengthToDevice(const ViewTransform& view, double length) {
  return std::trunc(std::abs(view.viewport.width / view.world.width * length));
}

double PixelSizeInWorld(const ViewTransform& view, int units) {
  return std::abs(WorldPerUnit(view.world.width, view.viewport.width) * units);
}

// The world window keeps its old size until it is placed again, as ResetViewWindow and
// SetViewState do.
void SetViewZoom(ViewTransform& view, double zoom_x, double zoom_y) {
  view.zoom_x = zoom_x;
  view.zoom_y = zoom_y;
}

void SetUnitsIndex(ViewTransform& view, int index) {
  view.units_index = ValidUnitsIndex(index);
  view.mm_per_unit = LengthUnitAt(index).millimetres;
}

void UpdateViewExtents(ViewTransform& view) {
  view.extents_x = ExtentsAround(view.world.x0, view.world.width);
  view.extents_y = ExtentsAround(view.world.y0, view.world.height);
}

void ResetViewWindow(ViewTransform& view) { PlaceWorldWindow(view, {}); }

void SetViewState(ViewTransform& view, int units_index, double zoom_x, double zoom_y, Point2D origin) {
  SetUnitsIndex(view, units_index);
  // The zoom must be stored first, because PlaceWorldWindow computes the window's size from it.
  SetViewZoom(view, zoom_x, zoom_y);
  PlaceWorldWindow(view, origin);
}

Point2D SnapToStep(Point2D point, double step) {
  const auto snap = [step](double v) {
    // With step 5, 12.5 goes to 15 and -12.5 to -10. A tiny step can make the quotient overflow;
    // the coordinate is then kept as it is.
    const double snapped = step * std::floor(v / step + 0.5);
    return std::isfinite(snapped) ? snapped : v;
  };
  return step == 0 ? point : Point2D{snap(point.x), snap(point.y)};
}

Point2D GetSnappedCursorPos(const ViewTransform& view, Point logical, double step) {
  return SnapToStep(DeviceToWorld(view, logical), step);
}

}  // namespace kalvo
