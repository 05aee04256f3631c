// What the beam scheme puts where.
#include "beam/model/beam_painter.h"

#include <gtest/gtest.h>

#include "platform/graphics/image.h"

namespace kalvo::beam {
namespace {

// A window of 100 x 60 mm at 4 pixels to the millimetre, with the world point (500, 0) in its middle.
Image Paint(const Beam& beam, double zoom) {
  // The viewport is 1000 x 600 for a client of 100 x 60 mm, and the image has 400 x 240 pixels.
  ViewTransform view{.client_width_mm = 100, .client_height_mm = 60, .viewport = {0, 0, 1000, 600}};
  // Zoom is world units per millimetre: at 1 the window shows x from 450 to 550, and the axis y =
  // 0 falls on row 120 at any zoom.
  SetViewState(view, 0, zoom, zoom, {500 - 50 * zoom, -30 * zoom});
  BeamPalette palette = BuiltInBeamPalette(3);
  // Loads and supports get a colour that counts as ink, while the outline and axis are painted
  // white, so HasInk sees only the symbols under test.
  palette.force = palette.bases = kAccentColor;
  palette.segment_border = palette.axial_line = kWhite;
  Image image({400, 240});
  Canvas canvas = image.GetCanvas();
  canvas.SetMapping(Mapping::YUp({1000, 600}, {400, 240}));
  DrawBeam(canvas, view, beam, palette);
  return image;
}

Beam PlainBeam() {
  Beam beam;
  InsertSegment(beam, {.length = 1000, .size = 20});
  return beam;
}

bool HasInk(const Image& image, Rect area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (image.At({x, y}) != kWhite) return true;
    }
  }
  return false;
}

TEST(BeamPainterTest, ALoadPointsTheWayOfItsSignAndPlane) {
  // The bands leave out rows 100 to 139 around the axis, so ink in one of them tells the side a
  // load is on.
  constexpr Rect kAbove{0, 0, 400, 100};
  constexpr Rect kBelow{0, 140, 400, 240};
  Beam beam = PlainBeam();
  AddDistributedLoad(beam, {480, 520, -2, -2});
  EXPECT_TRUE(HasInk(Paint(beam, 1), kAbove));
  EXPECT_FALSE(HasInk(Paint(beam, 1), kBelow));

  beam.loads.front() = {480, 520, 2, 2, LoadPlane::kHorizontal};
  EXPECT_FALSE(HasInk(Paint(beam, 1), kAbove));
  // The load spans columns 120 to 280, so ink left of column 100 shows that a horizontal load is
  // drawn slanting, not straight down.
  EXPECT_TRUE(HasInk(Paint(beam, 1), {0, 140, 100, 240}));

  beam.loads.front() = {480, 520, 0, 0};
  EXPECT_FALSE(HasInk(Paint(beam, 1), {0, 0, 400, 240}));
}

TEST(BeamPainterTest, ASymbolKeepsItsSizeAtAnyZoom) {
  Beam beam = PlainBeam();
  AddBeamSupport(beam, {SupportType::kLink, 500});
  // The support stands at the middle of the window, column 200, at each zoom. Its ink must reach
  // rows 163 to 169 and never pass row 170, whether the window spans 1 or 5000 units.
  for (double zoom : {0.01, 1.0, 50.0}) {
    EXPECT_TRUE(HasInk(Paint(beam, zoom), {190, 163, 210, 170})) << zoom;
    EXPECT_FALSE(HasInk(Paint(beam, zoom), {0, 171, 400, 240})) << zoom;
  }
}

TEST(BeamPainterTest, AnExtremeZoomDrawsOnlyTheVisibleArrows) {
  Beam beam = PlainBeam();
  beam.clamped_left = true;
  AddDistributedLoad(beam, {0, 1000, -1, -1});
  // The window is 1e-7 units wide here, against a load 1000 units long, so work in proportion to
  // the load's length on screen would not end in reasonable time.
  EXPECT_TRUE(HasInk(Paint(beam, 1e-9), {100, 70, 300, 100}));
  // Nothing is expected of the picture: the call only has to return. At this zoom 500 - 50 * zoom
  // rounds to exactly 500.
  Paint(beam, 1e-300);
}

}  // namespace
}  // namespace kalvo::beam
