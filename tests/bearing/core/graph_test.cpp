// Placing the points of the viscosity graph, and its view.
#include <gmock/gmock.h>

#include <cmath>

#include "bearing/graph/axis_ticks.h"
#include "bearing/graph/oil_curve.h"
#include "bearing/graph/plot_view.h"

namespace kalvo::bearing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(OilCurve, SecondPointMustGiveAFallingCurve) {
  const struct {
    OilPoint second;
    std::optional<Str> hint;
    bool accepted;
  } cases[] = {{{80, 0.01}, {}, true},
               {{20, 0.1}, {}, true},
               {{40, 0.01}, {}, false},
               {{80, 0.05}, {}, false},
               {{80, 0.08}, Str::kCurveMustFall, false},
               {{20, 0.01}, Str::kCurveMustFall, false},
               {{80, 0}, Str::kViscosityNearZero, false}};
  for (const auto& c : cases) {
    OilCurve curve;
    curve.Place({40, 0.05});
    EXPECT_EQ(curve.Place(c.second), c.hint) << c.second.viscosity;
    EXPECT_EQ(curve.IsComplete(), c.accepted) << c.second.viscosity;
  }
}

TEST(OilCurve, AnOilWithOnePointStartsAnEmptyGraph) {
  EXPECT_THAT(OilCurve(OilData{.temperature_1 = 40, .viscosity_1 = 0.05}).Points(), IsEmpty());
}

TEST(PlotAxis, SteepCurveStaysWithinPixels) {
  const OilCurve curve(OilData{OilMode::kTwoPoints, 0, 299, 0.6, 300, 0.001});
  EXPECT_GT(PlotView{}.y.ToPixel(curve.ViscosityAt(0), 400), 400);
}

TEST(PlotAxis, GridCoversTheScrolledRangeAndSkipsUselessSteps) {
  PlotAxis axis(100);
  axis.SetScale(0.1);
  axis.ScrollTo(5);
  EXPECT_THAT(axis.GridLines(0, 4, 500), ElementsAre(16, 20, 24));
  for (double step : {0.0, -5.0, 1e-300}) EXPECT_THAT(axis.GridLines(0, step, 500), IsEmpty());
}

TEST(PlotAxis, CursorSnapsToItsStep) {
  for (auto [value, snapped] : {std::pair{12.4, 12}, {12.5, 13}, {-0.7, 0}}) {
    EXPECT_EQ(SnapToCursorStep(value, 1), snapped);
  }
}

TEST(AxisTicks, CoverTheRangeInRoundSteps) {
  const struct {
    double start, end;
    int limit;
    double first, step;
    int count;
  } cases[] = {{0, 100, 20, 0, 10, 12},    {15, 115, 20, 10, 10, 12}, {-3.2, 3.1, 9, -4, 1, 9},
               {0, 0.21, 20, 0, 0.02, 12}, {5, 5, 20, 0, 0, 0},       {0, INFINITY, 20, 0, 0, 0}};
  for (const auto& c : cases) {
    const AxisTicks ticks = ComputeAxisTicks(c.start, c.end, c.limit);
    EXPECT_DOUBLE_EQ(ticks.first, c.first) << c.end;
    EXPECT_DOUBLE_EQ(ticks.step, c.step) << c.end;
    EXPECT_EQ(ticks.count, c.count) << c.end;
  }
}

TEST(AxisTicks, APowerOfTenHasTheSmallestMantissa) {
  EXPECT_DOUBLE_EQ(SplitDecimal(1000).mantissa, 0.1);
  EXPECT_EQ(SplitDecimal(1000).exponent, 4);
}

}  // namespace
}  // namespace kalvo::bearing
