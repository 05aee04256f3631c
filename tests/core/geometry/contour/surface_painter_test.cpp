// The region of the surface against the closed form.
#include "core/geometry/contour/surface_painter.h"

#include "platform/graphics/image.h"
#include "tests/core/geometry/contour/sample_surfaces.h"

namespace kalvo {
namespace {

TEST(SurfaceRegion, CoversTheInsideAndLeavesHollowsAndHoles) {
  // The view shows 10 pixels per millimetre, so the band of 0.3 mm skipped around the boundary is
  // 3 pixels wide on each side, enough for rounding to whole pixels.
  const ViewTransform view{.viewport = {0, 0, 800, 800}, .world = {-40, -40, 80, 80}};
  // The image only lends its canvas; the region reaches far beyond its single pixel.
  Image image({1, 1});
  for (const SampleSurface& sample : SampleSurfaces()) {
    const Region region = SurfaceRegion(image.GetCanvas(), view, sample.drawing);
    for (double y = -34.3; y < 35; y += 2) {
      for (double x = -34.6; x < 35; x += 2) {
        const double depth = sample.depth({x, y});
        if (std::abs(depth) < 0.3) continue;
        ASSERT_EQ(region.Contains(WorldToDevice(view, {x, y})), depth > 0)
            << sample.name << ' ' << x << ' ' << y;
      }
    }
  }
}

}  // namespace
}  // namespace kalvo
