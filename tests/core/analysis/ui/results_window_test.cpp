// The colour maps and the readout of the results window.
#include "core/analysis/ui/results_window.h"

#include <gmock/gmock.h>

#include "core/analysis/ui/result_map.h"
#include "core/geometry/view/color_scale.h"
#include "platform/controls/option_dialog_templates.h"
#include "platform/graphics/image.h"
#include "tests/core/analysis/samples.h"
#include "tests/core/editor/editor_user.h"

namespace kalvo {
namespace {

using namespace samples;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class Results : public testing::Test {
 protected:
  Results() { owner.Show(); }

  // Calculates on its own copy of the analysis and shows that copy. A failed ASSERT here leaves
  // this helper but not the test that called it.
  void Show(const Drawing& drawing, Analysis analysis, const char* title = "Карта напряжений") {
    ASSERT_EQ(Calculate(drawing, analysis), std::nullopt);
    driver.Do([&] { window.Show(drawing, analysis, {.zoom_x = 0.5, .zoom_y = 0.5}); });
    driver.Activate(title);
  }

  // The place on the colour scale, 0 to 1, of the colour at a point.
  double ShareAt(Point2D point) {
    // Inverts the colour scale by trying shares in steps of 0.01 and keeping the one with the
    // closest colour; on a tie the smaller share stays. Rounding in the sum can leave out 1
    // itself, which the tolerances of 0.03 cover.
    const Color shown = user.ColorAt(point);
    const auto difference = [&](double share) {
      const Color color = ValueToColour(share);
      return std::hypot(color.red - shown.red, color.green - shown.green, color.blue - shown.blue);
    };
    double best = 0;
    for (double share = 0; share <= 1; share += 0.01)
      best = std::min(best, share, [&](double a, double b) { return difference(a) < difference(b); });
    return best;
  }

  Driver driver;
  Frame owner{"Пластина"};
  ResultsWindow window{owner, {{"host.ini", true}}};
  // Declared after the window because it works on the window's area.
  EditorUser user{driver, window.area()};
  const Drawing plate = Rectangle(100, 50);
};

TEST_F(Results, TemperaturesAreMappedAndReadOut) {
  Show(plate, HeatedAtTheEnds(plate, 100, 20), "Карта температур");
  user.MoveTo({25, 25});
  driver.Screenshot("temperature_map");
  EXPECT_THAT(driver.Texts(), HasSubstr("X = 25  Y = 25"));
  EXPECT_THAT(driver.Texts(), ContainsRegex("Температура: (79|80|81)\\.[0-9]{2} C"));
  EXPECT_THAT(driver.Texts(), Not(HasSubstr("Перемещения")));
  // The temperature falls evenly from 100 at x = 0 to 20 at x = 100, so x = 25 has 80, and (80 -
  // 20) / (100 - 20) = 0.75.
  EXPECT_NEAR(ShareAt({25, 25}), 0.75, 0.03);
  driver.Menu("Закрыть");
  EXPECT_FALSE(window.IsVisible());
}

TEST_F(Results, APlateShowsItsDisplacementsAndCanBeMagnified) {
  Show(plate, PulledAtOneEnd(plate, 100));
  user.MoveTo({100, 25});
  driver.Screenshot("plate_map");
  // 100 MPa and 0.05 mm, within the 5 % that the mesh allows.
  EXPECT_THAT(driver.Texts(), ContainsRegex("Напряжение: (9[5-9]|10[0-4])\\.[0-9]{2} MPa"));
  EXPECT_THAT(driver.Texts(), ContainsRegex("Перемещения: x = 0\\.0(4[89]|5[01])"));
  driver.Menu("Увеличение");
  user.Drag({10, 10}, {30, 20});
  // The zoom is in mm per pixel, so magnifying a box of 20 by 10 mm makes it smaller than the 0.5
  // it started from.
  EXPECT_LT(window.area().view().zoom_x, 0.1);
}

TEST_F(Results, ReadsOutInItsOwnUnitsAndScale) {
  Show(plate, PulledAtOneEnd(plate, 100));
  driver.Menu("Единицы...");
  driver.Press("Сантиметры");
  driver.Press(kOk);
  user.MoveTo({100, 25});
  // The point is still (100, 25) in mm; the readout divides by ten, and the displacement of 0.05
  // mm becomes 0.005.
  EXPECT_THAT(driver.Texts(), HasSubstr("X = 10  Y = 2.5"));
  EXPECT_THAT(driver.Texts(), ContainsRegex("Перемещения: x = 0\\.00(4[89]|5[01])"));

  driver.Menu("Масштаб...");
  driver.Fill(scale_dialog::kScale, "0.25");
  driver.Press(kOk);
  EXPECT_DOUBLE_EQ(window.area().view().zoom_y, 0.25);
}

TEST_F(Results, BendingWithoutTorsionIsBandedUpToTheCorners) {
  // Shows a torsion result first, so that the bending map has to replace an earlier one in the
  // same window.
  Show(plate, Twisted(1e6));
  Show(plate, {.task = TaskType::kTorsionBending,
               .loading = {.normal_forces = {{.point = {100, 50}, .max_value = 1e4}}}});
  user.MoveTo({50, 25});
  driver.Screenshot("bending_map");
  EXPECT_THAT(driver.Texts(), Not(HasSubstr("MPa")));
  // sigma = 2 + 0.12 (x - 50) + 0.24 (y - 25), at most 14.
  EXPECT_NEAR(ShareAt({75, 25}), 5 / 14.0, 0.03);
  // Here sigma is 2 - 4.8 - 3.6 = -6.4, so the colour goes by the magnitude, on a scale that
  // starts at 0.
  EXPECT_NEAR(ShareAt({10, 10}), 6.4 / 14, 0.03);
  EXPECT_NEAR(ShareAt({99, 49}), 0.98, 0.03);
  // 5 mm beyond the right edge of the plate nothing may be coloured.
  EXPECT_EQ(user.ColorAt({105, 25}), EditorColors().background);
}

TEST_F(Results, AUniformStressHasTheMiddleColour) {
  Show(plate, PulledAllAround(plate, 100));
  // Least and greatest stress are equal, so there is no range to divide by and the middle of the
  // scale stands in.
  EXPECT_EQ(user.ColorAt({30, 20}), ValueToColour(0.5));
}

TEST_F(Results, StoredResultsThatAreNoNumbersLeaveTheRestOfTheMap) {
  Analysis analysis = PulledAllAround(plate, 100);
  ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
  // With the lower end at 0 the uniform stress lies at the top of the scale, not in its middle, so
  // the last check also shows that the range survived the bad values.
  analysis.parameters.min_result = 0;
  // Spoilt after Calculate, which would otherwise fill in these values itself.
  analysis.mesh.element_values[0] = analysis.mesh.displacements[0].x = NAN;
  analysis.mesh.element_values[1] = -INFINITY;
  driver.Do([&] { window.Show(plate, analysis, {}); });
  EXPECT_NEAR(ShareAt({30, 20}), 1, 0.03);
}

TEST(DeformedBoundary, LeavesOutEdgesInsideThePlate) {
  // Both triangles share the diagonal from node 0 to node 2, and its ends carry the outer marker
  // like the other nodes. The markers therefore cannot tell it from a side; that it belongs to two
  // triangles can. The zero displacements leave the outline where the nodes are.
  const Mesh square = {.nodes = {{{20, 20}, kOuterMarker},
                                 {{80, 20}, kOuterMarker},
                                 {{80, 80}, kOuterMarker},
                                 {{20, 80}, kOuterMarker}},
                       .triangles = {{0, 1, 2}, {0, 2, 3}},
                       .displacements = {{}, {}, {}, {}},
                       .largest_displacement = 1};
  Image image({100, 100}, kWhite);
  {
    Canvas canvas = image.GetCanvas();
    canvas.SetMapping(Mapping::YUp({100, 100}, {100, 100}));
    DrawDeformedBoundary(canvas, {100, 100, {0, 0, 100, 100}, {0, 0, 100, 100}}, square, 5, kBlack);
  }
  // The middle of the square lies on the shared diagonal.
  EXPECT_EQ(image.At({50, 50}), kWhite);
  EXPECT_EQ(image.At({50, 20}), kBlack);
}

}  // namespace
}  // namespace kalvo
