// Placing the points of the viscosity graph, and its view.
#include <gmock/gmock.h>

#include "bearing/graph/oil_curve.h"
#include "bearing/graph/plot_view.h"

namespace kalvo::bearing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The first point is {40, 0.05}. A second at 20 degrees with 0.1 is accepted because the curve
// still falls from left to right; the order of entry does not matter. An equal temperature or an
// equal viscosity is refused without a hint.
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
  // The curve drops 600-fold in one degree, so carried back exponentially to 0 degrees it would be
  // 0.6 x 600^299, far beyond a double. The pixel must still compare as greater than 400, neither
  // wrapped to a negative number nor NaN.
  const OilCurve curve(OilData{OilMode::kTwoPoints, 0, 299, 0.6, 300, 0.001});
  EXPECT_GT(PlotView{}.y.ToPixel(curve.ViscosityAt(0), 400), 400);
}

TEST(PlotAxis, GridCoversTheScrolledRangeAndSkipsUselessSteps) {
  PlotAxis axis(100);
  axis.SetScale(0.1);
  axis.ScrollTo(5);
  EXPECT_THAT(axis.GridLines(0, 4, 500), ElementsAre(16, 20, 24));
  // Adding 0 or 1e-300 to 16 leaves 16, and -5 moves away from the end, so a loop stepping by any
  // of these would never finish.
  for (double step : {0.0, -5.0, 1e-300}) EXPECT_THAT(axis.GridLines(0, step, 500), IsEmpty());
}

TEST(PlotAxis, CursorSnapsToItsStep) {
  // A half goes up, 12.5 to 13, while -0.7 gives 0 and not the nearer -1.
  for (auto [value, snapped] : {std::pair{12.4, 12}, {12.5, 13}, {-0.7, 0}}) {
    EXPECT_EQ(SnapToCursorStep(value, 1), snapped);
  }
}

}  // namespace
}  // namespace kalvo::bearing
