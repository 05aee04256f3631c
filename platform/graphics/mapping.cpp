// From logical coordinates to device units, and on to physical pixels.
#include <cmath>

#include "platform/graphics/native.h"

namespace kalvo {
namespace {

// An extent of zero yields 1, so no scale made from it is zero and ToLogical can divide by it.
double Ratio(int device, int logical) { return device == 0 || logical == 0 ? 1 : 1.0 * device / logical; }

Point Rounded(double x, double y) {
  // Halves go up on either side of zero, 2.5 to 3 and -2.5 to -2, so a shape keeps its size when
  // moved across the origin.
  return {ToCoordinate(std::floor(x + 0.5)), ToCoordinate(std::floor(y + 0.5))};
}

}  // namespace

Mapping Mapping::YUp(Size logical, Size device) {
  // With a logical height of 100 on 200 units, y = 25 lands at 200 - 2 * 25 = 150.
  return {Ratio(device.width, logical.width), -Ratio(device.height, logical.height), 0, 1.0 * device.height};
}

Mapping Mapping::IsotropicYUp(Size logical, Size device) {
  // The smaller ratio lets the whole logical area fit; spare room is left at the right or the top.
  const double scale = std::min(Ratio(device.width, logical.width), Ratio(device.height, logical.height));
  return {scale, -scale, 0, 1.0 * device.height};
}

Point Mapping::ToDevice(Point logical) const {
  return Rounded(origin_x + scale_x * logical.x, origin_y + scale_y * logical.y);
}

Point Mapping::ToLogical(Point device) const {
  return Rounded((device.x - origin_x) / scale_x, (device.y - origin_y) / scale_y);
}

QPoint CanvasDevice::Physical(Point logical) const {
  const Mapping& m = state.mapping;
  // Rounds once, after scaling: 3 at a mapping of 0.5 and a scale of 2 gives 3, where going
  // through ToDevice would give 4.
  return ToQt(
      Rounded((m.origin_x + m.scale_x * logical.x) * scale, (m.origin_y + m.scale_y * logical.y) * scale));
}

QRect CanvasDevice::Physical(Rect logical) const {
  const QPoint a = Physical(Point{logical.left, logical.top});
  const QPoint b = Physical(Point{logical.right, logical.bottom});
  // A y-up mapping swaps top and bottom, so the corners are sorted here.
  return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()), std::abs(a.y() - b.y())};
}

QRect CanvasDevice::Bounds() const {
  return {0, 0, static_cast<int>(std::ceil(size.width * scale)),
          static_cast<int>(std::ceil(size.height * scale))};
}

}  // namespace kalvo
