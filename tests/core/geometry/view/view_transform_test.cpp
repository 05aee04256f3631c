// The mapping between the world and a window, and the colour scale.
#include "core/geometry/view/view_transform.h"

#include "core/geometry/view/color_scale.h"
#include "tests/core/geometry/point_matchers.h"

namespace kalvo {
namespace {

// Checks the conversions between world and device, snapping, scroll ranges and the colour scale.
// The shared view has 10 device units to one world unit, so expected values can be read off by
// moving the decimal point. Tests that change the view work on a copy.
const ViewTransform kView{100, 80, {0, 0, 1000, 800}, {0, 0, 100, 80}};

TEST(ViewTransform, TruncatesTowardsZeroAndDoesNotWrap) {
  // -0.05 becomes -0.5 and then 0; rounding down would give -1.
  EXPECT_EQ(WorldToDevice(kView, {12.34, -0.05}), (Point{123, 0}));
  EXPECT_THAT(DeviceToWorld(kView, {123, 800}), IsAt(12.3, 80));
  // The result is beyond 16 bits and must not wrap. The huge value below must likewise stay large
  // and positive.
  EXPECT_EQ(WorldToDevice(kView, {6554, -6554}), (Point{65540, -65540}));
  EXPECT_GT(WorldToDevice(kView, {1e300, 0}).x, 1000000);
  EXPECT_EQ(WorldLengthToDevice(kView, -6553.65), 65536);
  EXPECT_DOUBLE_EQ(PixelSizeInWorld(kView, -5), 0.5);
}

TEST(ViewTransform, SnapsHalvesUpwardsOnBothSidesOfZero) {
  EXPECT_EQ(SnapToStep({2.5, 2.49}, 1), (Point2D{3, 2}));
  // -0.5 goes up to 0, as 2.5 goes up to 3, while -0.6 goes to -1. A step of 0 leaves the point as
  // it is.
  EXPECT_EQ(SnapToStep({-0.5, -0.6}, 1), (Point2D{0, -1}));
  EXPECT_EQ(SnapToStep({2.49, -0.6}, 0), (Point2D{2.49, -0.6}));
}

TEST(ViewTransform, ScrollStepsDoNotDependOnTheUnit) {
  for (const int unit : {0, 2, 7}) {
    ViewTransform view = kView;
    SetViewState(view, unit, 2, 2, {5, 0});
    EXPECT_EQ(view.mm_per_unit, unit == 2 ? 1000 : 1);
    EXPECT_EQ(view.extents_x, (ViewExtents{-595, 605, 5, 60, 300}));
  }
}

TEST(ColorScale, RunsFromBlueThroughRedToMagenta) {
  EXPECT_EQ(ValueToColour(0.0625), Color::Rgb(0x0000FF));
  EXPECT_EQ(ValueToColour(0.4375), Color::Rgb(0x00FF00));
  EXPECT_EQ(ValueToColour(0.8125), Color::Rgb(0xFF0000));
  // Not a number gets magenta, while values below the scale take the colour of its lower end.
  EXPECT_EQ(ValueToColour(std::nan("")), Color::Rgb(0xFF00FF));
  EXPECT_EQ(ValueToColour(-3), ValueToColour(0));
  EXPECT_FALSE(HsvToRgb(400, 1, 1));
  EXPECT_EQ(ScaleStepColour(3).ToBgr(), 0xFFFF00u);
  EXPECT_EQ(ScaleStepColour(9), ScaleStepColour(8));
}

}  // namespace
}  // namespace kalvo
