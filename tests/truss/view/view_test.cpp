// The mapping of the edit view, hit tests, number formats and stress classes.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/image.h"
#include "tests/truss/sample_trusses.h"
#include "truss/solver/solver.h"
#include "truss/view/numbers.h"
#include "truss/view/picking.h"
#include "truss/view/stress_classes.h"
#include "truss/view/truss_painter.h"
#include "truss/view/truss_view.h"

namespace kalvo::truss {
namespace {

// 200 x 100 mm of the display.
TrussView ViewAtScale(double scale) {
  TrussView view{.scale = scale};
  ResizeView(view, 799, 399);
  return view;
}

TEST(TrussView, ShowsATrueScaleInTheUserUnit) {
  TrussView view = ViewAtScale(1);
  // At the scale 1 a millimetre of the display stands for one user unit: 200 mm show 200 m. After
  // SetUserUnit it stands for 10 mm, so the same width shows 2000 mm and the grid step follows to
  // 10.
  EXPECT_DOUBLE_EQ(view.LogicalToModelX(view.Visible().max.x), 200000);
  SetUserUnit(view, 1);
  EXPECT_DOUBLE_EQ(view.LogicalToModelX(view.Visible().max.x), 2000);
  EXPECT_DOUBLE_EQ(view.grid_step, 10);
}

// The view is 200 x 100 m at the scale 1, so its middle lies at (100000, 50000) mm of the unscrolled view.
TEST(TrussView, CentringMovesTheViewToARoundPlaceAndLeavesTheNodes) {
  const TrussModel model{.nodes = {{-3000, 7000}, {-1765.5, 7000}, {-531, 9000}}};
  TrussView view = ViewAtScale(1);
  // Exact centring would put the origin at (-101765.5, -42000). The expected round place is 1234.5
  // and 1000 mm away from it.
  CentreTrussInView(view, model);
  EXPECT_EQ(view.origin.x, -103000);
  EXPECT_EQ(view.origin.y, 7000 - 50000);
  EXPECT_EQ(model.nodes[0].x, -3000);

  for (double scale : {300.0, 0.003, 150.0, 0.006}) {
    view = ViewAtScale(scale);
    CentreTrussInView(view, model);
    const Position middle = view.LogicalToModel(view.Visible().Centre());
    // The middle may be off by 25 mm of the display or by 0.3 of the truss, which is 2469 mm wide
    // and 2000 mm high, whichever is more. At the scale 0.003 these are 75 and 740.7 mm, so the
    // truss decides.
    EXPECT_NEAR(middle.x, -1765.5, std::max(25000 * scale, 0.3 * 2469)) << scale;
    EXPECT_NEAR(middle.y, 8000, std::max(25000 * scale, 0.3 * 2000)) << scale;
  }
}

// A resize moves the lower edge of the view; what shows in its upper left corner stays.
// The grid looks the same wherever the view stands, and far beyond where its lines can be told apart it
// still ends.
TEST(TrussView, TheGridIsDrawnAlikeFarFromTheOriginAndEndsBeyondIt) {
  const auto grid_pixels = [](double far) {
    TrussView view = ViewAtScale(0.01);
    view.grid_step = 100;
    view.origin = {far, far};
    Image image({200, 100});
    Canvas canvas = image.GetCanvas();
    SetEditMapping(canvas, view);
    DrawGrid(canvas, view);
    return image.Count(kWhite);
  };
  const int near = grid_pixels(0);
  // Fewer white pixels than the image has prove that a grid was drawn at all, without which the
  // comparison below would mean nothing.
  ASSERT_LT(near, 200 * 100);
  EXPECT_EQ(grid_pixels(1e12), near);
  // Neighbouring doubles near 1e20 are 16384 apart, so adding a step of 100 changes nothing, and a
  // loop that waits for such a sum to pass the edge would not end.
  EXPECT_LT(grid_pixels(1e20), 200 * 100);
}

TEST(TrussView, ResizeKeepsTheUpperLeftCorner) {
  TrussView view = ViewAtScale(1);
  view.origin = {-5000, 3000};
  // A scrolled view, so that the scroll position has to be taken into account as well. The sizes
  // follow one another on the same view, and each result is compared with the first corner.
  view.vertical.scroll_position = 4;
  const Position corner = view.LogicalToModel({view.Visible().min.x, view.Visible().max.y});
  for (const auto& [width, height] : {std::pair{799, 199}, {1599, 799}, {300, 1000}}) {
    ResizeView(view, width, height);
    const Position moved = view.LogicalToModel({view.Visible().min.x, view.Visible().max.y});
    EXPECT_NEAR(moved.x, corner.x, 1e-6) << height;
    EXPECT_NEAR(moved.y, corner.y, 1e-6) << height;
  }
}

// A centimetre of the display covers 10 m times the scale. At 0.37 that is 3.7 m, and the step
// 0.25 * 10^1 = 2.5 m puts the ticks 6.8 mm apart.
TEST(TrussView, RulerTicksAreAboutACentimetreApart) {
  const struct {
    double scale, fraction;
    int exponent;
  } cases[] = {{0.37, 0.25, 1}, {1.2, 0.1, 2}, {0.2, 0.2, 1}, {0.08, 1, 0}, {0.005, 0.5, -1}};
  for (const auto& [scale, fraction, exponent] : cases) {
    EXPECT_EQ(RulerStep(ViewAtScale(scale)).fraction, fraction) << scale;
    EXPECT_EQ(RulerStep(ViewAtScale(scale)).exponent, exponent) << scale;
  }
}

// The side of length 0 must not limit the scale: 100 / 400 = 0.25 for the level bar and 50 / 400 =
// 0.125 for the upright one.
TEST(TrussView, AStraightBarFitsByItsLengthAlone) {
  EXPECT_EQ(ScaleToFit({{0, 5}, {400, 5}}, 100, 50), 0.25);
  EXPECT_EQ(ScaleToFit({{5, 0}, {5, 400}}, 100, 50), 0.125);
}

TEST(TrussPicking, FindsTheFirstNearNodeAndNoFarOne) {
  const TrussView view = ViewAtScale(1);
  // The squares of these distances vanish in 32 bits.
  TrussModel model{
      .nodes = {{view.LogicalToModelX(65536.5), 0}, {1e30, 0}, {view.LogicalToModelX(34.5), 0}, {0, 0}}};
  // Node 2 is 34.5 units away and wins over node 3, which lies exactly at the point, because it
  // comes first. One unit to the left it is 35.5 away and out of reach.
  EXPECT_EQ(FindNodeAt(model, view, {0, 0}), 2);
  EXPECT_EQ(FindNodeAt(model, view, {-1, 0}), 3);
  EXPECT_EQ(FindNodeAt(model, view, {-35, 0}), std::nullopt);
}

// The box reaches 50 to each side of its centre, and its edge belongs to it. Its corner has x + y
// = 100, so the slanted line with the sum 99 meets it and the one with 102 passes by.
TEST(TrussPicking, SegmentsMeetTheBoxWhereverTheirEndsAre) {
  const std::pair<Segment, bool> cases[] = {
      {{{-5, -5}, {5, 5}}, true},      {{{0, 0}, {900, 70}}, true}, {{{-1e9, 50}, {1e9, 50}}, true},
      {{{51, -90}, {51, 90}}, false},  {{{0, 99}, {99, 0}}, true},  {{{0, 102}, {102, 0}}, false},
      {{{60, 60}, {900, 900}}, false},
  };
  for (const auto& [segment, meets] : cases) {
    EXPECT_EQ(SegmentMeetsBox(segment, {0, 0}, 100), meets) << segment.to.x;
  }
  const Segment clipped = ClipSegment({{0, 0}, {2e30, 1e30}}).value();
  EXPECT_TRUE(IsDrawable(clipped.to));
  // Clipping has to shorten the segment along its own line, so the slope of 0.5 stays.
  EXPECT_NEAR(clipped.to.y / clipped.to.x, 0.5, 1e-9);
}

TEST(TrussNumbers, SnapsHalvesTowardsZero) {
  for (auto [value, snapped] :
       {std::pair{1480, 1000}, {520, 1000}, {1500, 1000}, {-1500, -1000}, {-1501, -2000}}) {
    EXPECT_EQ(SnapToGrid(1000, value), snapped);
  }
  // Rounding -3 to the grid can give a negative zero, which would be printed with a minus sign.
  EXPECT_FALSE(std::signbit(SnapToGrid(1000, -3)));
}

TEST(TrussNumbers, ChoosesDecimals) {
  const std::pair<double, const char*> formats[] = {
      {-55.9017, "%1.0f"}, {5.123, "%1.3f"}, {12.5, "%1.2f"}, {-5.1, "%1.2f"}, {0.012345, "%1.4f"},
      {1234.7, "%1.0f"},   {7, "%1.0f"},     {2e-6, "%1.6f"}, {1e-9, "%1.0f"}};
  for (const auto& [value, format] : formats) EXPECT_EQ(FormatForValue(value), format) << value;
  // Six decimals are the most: 1/3 is cut off there, and 0.99999999 rounds to 1 and needs none.
  for (auto [value, decimals] : {std::pair{0.25, 2}, {1000, 0}, {-3.1, 1}, {1.0 / 3, 6}, {0.99999999, 0}}) {
    EXPECT_EQ(DecimalsOf(value), decimals) << value;
  }
}

// The absolute stresses run from 10 to 160 in 15 classes of 10 each. 85.5 lies 7.55 classes up and
// falls into class 7, while 160 would come out as 15 and has to be held at 14.
TEST(TrussStressClasses, SpanTheAbsoluteStresses) {
  TrussModel model;
  for (double stress : {-10.0, 85.5, 160.0}) model.rods.push_back({.result = RodResult{0, stress}});
  const StressColourBounds bounds = ComputeStressColourBounds(model);
  EXPECT_EQ(bounds[0], 10);
  EXPECT_EQ(bounds[14], 150);
  EXPECT_EQ(StressClassOfRod(bounds, *model.rods[0].result), 0);
  EXPECT_EQ(StressClassOfRod(bounds, *model.rods[1].result), 7);
  EXPECT_EQ(StressClassOfRod(bounds, *model.rods[2].result), 14);
}

// With equal stresses the classes have no width, so the class must not come from a division by it.
// Both rods reach every bound and land in the last class.
TEST(TrussStressClasses, EqualStressesShareOneClass) {
  TrussModel model = TwoRodFrame();
  ASSERT_TRUE(SolveTruss(model));
  const StressColourBounds bounds = ComputeStressColourBounds(model);
  for (double bound : bounds) EXPECT_NEAR(bound, 55.9017, 1e-4);
  for (const TrussRod& rod : model.rods) EXPECT_EQ(StressClassOfRod(bounds, *rod.result), 14);
}

}  // namespace
}  // namespace kalvo::truss
