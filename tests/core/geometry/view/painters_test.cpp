// What the painters and the regions put on an image.
#include "core/geometry/view/painters.h"

#include "core/geometry/view/world_regions.h"
#include "platform/graphics/image.h"
#include "tests/core/geometry/point_matchers.h"

namespace kalvo {
namespace {

// A window of 100 x 100 pixels.
class Painters : public testing::Test {
 protected:
  // Smoothing is off so that drawn pixels keep the pure colour; Shows and Count compare colours
  // exactly.
  Canvas MappedCanvas() {
    Canvas canvas = image.GetCanvas();
    canvas.SetMapping(Mapping::YUp({1000, 1000}, {100, 100}));
    canvas.SetSmooth(false);
    return canvas;
  }

  // Takes a new canvas but the same image, so the drawings of one test add up.
  void Draw(const Entity& entity) {
    Canvas canvas = MappedCanvas();
    DrawEntity(canvas, view, colors, entity);
  }

  // Sends the world point through the same view and mapping as the drawing, then searches the 3 x
  // 3 pixels around it; i = 5, for example, gives the offset (1, 0). This forgives a rounding
  // error of one pixel, but an expected absence needs all nine pixels to be free of the colour.
  bool Shows(Color color, Point2D at) const {
    const Point p = Mapping::YUp({1000, 1000}, {100, 100}).ToDevice(WorldToDevice(view, at));
    for (int i = 0; i < 9; ++i) {
      if (image.At(p + Point{i % 3 - 1, i / 3 - 1}) == color) return true;
    }
    return false;
  }

  // One world unit is 10 canvas units and one image pixel.
  ViewTransform view{100, 100, {0, 0, 1000, 1000}, {0, 0, 100, 100}};
  EditorColors colors;
  Image image{{100, 100}, kLightGray};
};

TEST_F(Painters, TheMarkWinsOverTheSelectionAndAnAuxiliaryLineIsEndlessAndDashed) {
  Draw(NewSegmentEntity({{10, 10}, {30, 10}}, kFinite | kSelected | kMarked));
  EXPECT_TRUE(Shows(colors.active, {20, 10}));
  EXPECT_FALSE(Shows(colors.active, {40, 10}));
  Draw(NewSegmentEntity({{50, -900}, {50, -890}}, kAuxiliary));
  // The defining points lie far below the window, so the line must be extended to show at all.
  // Unbroken it would colour about 100 pixels; fewer than 95 proves there are gaps.
  EXPECT_THAT(image.Count(colors.auxiliary), testing::AllOf(testing::Gt(40), testing::Lt(95)));
}

TEST_F(Painters, AnArcRunsCounterClockwise) {
  Draw(NewArcEntity(ArcShapeBetween({{50, 50}, 25}, {75, 50}, {50, 75})));
  EXPECT_TRUE(Shows(colors.object, {70, 65}));
  // The mirror image of the point above, which an arc drawn the other way round would cover.
  EXPECT_FALSE(Shows(colors.object, {70, 35}));
}

TEST_F(Painters, ACircleKeepsItsPlaceUnderAStrongZoom) {
  // The window is 0.1 units wide, so the circle has a radius of a million pixels. (600, 800) lies
  // on it, in the middle of the window at (500, 500) in canvas units, so the region must hold a
  // point just towards the centre and not one just beyond.
  view.world = {599.95, 799.95, 0.1, 0.1};
  const Circle2D circle{{0, 0}, 1000};
  Draw(NewCircleEntity(circle));
  EXPECT_TRUE(Shows(colors.object, {600, 800}));
  EXPECT_TRUE(Shows(colors.object, {600.04, 799.97}));
  const Region disc = DeviceEllipseRegion(MappedCanvas(), view, circle);
  EXPECT_TRUE(disc.Contains({490, 490}));
  EXPECT_FALSE(disc.Contains({510, 510}));
}

// At about three pixels to the millimetre a marker's side is shorter than a dash.
TEST_F(Painters, AnAuxiliaryPointKeepsAllFourSides) {
  const Mapping small = Mapping::YUp({1000, 1000}, {400, 400});
  Image screen({400, 400}, kLightGray);
  Canvas canvas = screen.GetCanvas();
  canvas.SetMapping(small);
  canvas.SetSmooth(false);
  DrawEntity(canvas, view, colors, NewPointEntity({50, 50}, kAuxiliary));
  // The middle of each side, and the pixels to either side of it across the side.
  const struct {
    Point2D middle;
    Point across;
  } sides[] = {{{49.2, 50}, {1, 0}}, {{50.8, 50}, {1, 0}}, {{50, 49.2}, {0, 1}}, {{50, 50.8}, {0, 1}}};
  for (const auto& [middle, across] : sides) {
    const Point at = small.ToDevice(WorldToDevice(view, middle));
    // A side may round to the pixel next to the expected one, so a neighbour across the side also
    // counts.
    const bool shown = screen.At(at) == colors.auxiliary || screen.At(at + across) == colors.auxiliary ||
                       screen.At(at - across) == colors.auxiliary;
    EXPECT_TRUE(shown) << middle.x << ", " << middle.y;
  }
}

TEST_F(Painters, ASplineIsDrawnUpToItsLastVertex) {
  // The window shows x from 5 to 6, where only the last piece, from 3 to 5.9, can be seen.
  view.world = {5, -0.5, 1, 1};
  Draw(NewSplineEntity({{0, 0}, {1, 0}, {3, 0}, {5.9, 0}}));
  EXPECT_TRUE(Shows(colors.object, {5.5, 0}));
}

}  // namespace
}  // namespace kalvo
