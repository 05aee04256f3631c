// Marking contours and showing the surface through the edit window.
#include "tests/core/editor/editor_test.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

using ContourTools = EditorTest;

// Marks closed outlines as outer or inner contours by clicking them and checks what follows. A
// test draws shapes with the menu tools or adds them straight to the drawing, picks a contour tool
// and clicks. It then compares drawing.surface, the colours on screen, the error message or the
// host's count of cleared loads. These are shared through the fixture, so each check builds on the
// clicks before it.
constexpr char kOuter[] = "Контур/Внешний контур";
constexpr char kInner[] = "Контур/Внутренний контур";

// A click 20 mm from any entity: the tools take nothing, with either button.
TEST_F(ContourTools, AClickOnEmptySpaceMarksNothing) {
  user.Use("Построение/Прямоугольник/Диагональ", {{40, 20}, {160, 100}});
  user.Use(kOuter, {{100, 20}});
  const Surface marked = drawing.surface;
  ASSERT_EQ(marked.outer.size(), 1u);
  user.Use(kInner, {{100, 60}});
  user.RightClick({100, 60});
  driver.Menu(kOuter);
  user.RightClick({100, 60});
  EXPECT_EQ(drawing.surface, marked);
  EXPECT_EQ(host.loads_cleared, 0);
  // Within the select tool's reach it is taken.
  user.Use(kInner, {{100, 20.5}});
  // The pick is 0.5 mm above the bottom side, and the outline moves from the outer list to the
  // inner one instead of standing in both.
  EXPECT_TRUE(drawing.surface.outer.empty());
  EXPECT_EQ(drawing.surface.inner.size(), 1u);
}

TEST_F(ContourTools, APlateWithAHoleIsMarkedShownAndMarkedAgainAfterItsCornersAreWorked) {
  user.Use("Построение/Прямоугольник/Диагональ", {{40, 20}, {160, 100}});
  driver.Menu("Построение/Точка/Координаты");
  driver.Fill("X", "100");
  driver.Fill("Y", "60");
  driver.Screenshot("point-coordinates");
  driver.Press("Ok");
  // The centre is clicked about 1.4 mm from the typed point and is drawn to it, so the circle has
  // centre (100, 60) and radius 20.
  user.Use("Построение/Окружность/Центр&Радиус", {{101, 61}, {120, 60}});
  // Runs unchanged before and after the corners are worked, so its picks and samples stay clear of
  // both corners. The spot (105, 65) is about 7 mm from the centre of the hole, well inside its
  // radius of 20.
  const auto mark_and_show = [&] {
    user.Use(kOuter, {{100, 21}});
    user.Use(kInner, {{119, 60}});
    driver.Menu("Контур/Показать поверхность");
    EXPECT_EQ(user.ColorAt({55, 55}), editor.colors.surface);
    EXPECT_EQ(user.ColorAt({105, 65}), editor.colors.background);
    EXPECT_EQ(user.ColorAt({75, 20}), editor.colors.outer_contour);
    EXPECT_GT(user.Capture().Count(editor.colors.inner_contour), 300);
  };
  mark_and_show();
  EXPECT_EQ(user.ColorAt({158, 98}), editor.colors.surface);

  user.Use("Построение/Скругление", {{60, 20}, {40, 40}, {50, 30}});
  // Rounding a corner replaces part of the marked outline, so the surface is dropped and both
  // contours have to be marked again.
  EXPECT_FALSE(drawing.surface.exists());
  user.Use("Построение/Фаска", {{160, 80}, {140, 100}});
  mark_and_show();
  driver.Screenshot("plate-with-hole");
  // Four sides, the rounding arc and the chamfer.
  EXPECT_EQ(drawing.surface.outer.at(0).size(), 6u);
  // The chamfer runs along x + y = 240, and 158 + 98 = 256 lies beyond it, so this spot is now cut
  // off.
  EXPECT_EQ(user.ColorAt({158, 98}), editor.colors.background);
  // This spot is 2.3 mm from both sides of the rounded corner, so it stays covered only while the
  // radius is below about 7.9 mm.
  EXPECT_EQ(user.ColorAt({42.3, 22.3}), editor.colors.surface);
  EXPECT_TRUE(LinksAreValid(drawing));
}

TEST_F(ContourTools, AnOutlineChangesItsKindAndOnlyTheUnmarkedPlateTakesTheLoads) {
  const Contour ring{drawing.Add(NewCircleEntity({{50, 50}, 20}))};
  drawing.Add(NewSegmentEntity({{150, 20}, {150, 80}}));
  const Point2D on_ring{70, 50};

  // The lone segment closes no outline and is passed over. The second click on the ring neither
  // unmarks it nor adds it twice.
  user.Use(kOuter, {{150, 50}, on_ring, on_ring});
  EXPECT_EQ(drawing.surface, (Surface{.outer = {ring}}));
  driver.Menu("Контур/Показать поверхность");
  driver.Menu(kInner);
  // The right button unmarks only the kind of the current tool: an outer ring under the inner tool
  // stays, and so does the shown surface.
  user.RightClick(on_ring);
  EXPECT_TRUE(editor.surface_shown);

  user.Click(on_ring);
  EXPECT_EQ(drawing.surface, (Surface{.inner = {ring}}));
  EXPECT_FALSE(editor.surface_shown);
  EXPECT_EQ(host.loads_cleared, 1);

  // Turning a hole back into a plate keeps the loads; the count rises when a plate is unmarked or
  // an outline becomes a hole.
  user.Use(kOuter, {on_ring});
  EXPECT_EQ(host.loads_cleared, 1);
  user.RightClick(on_ring);
  EXPECT_EQ(host.loads_cleared, 2);

  user.Use(kInner, {on_ring});
  EXPECT_EQ(host.loads_cleared, 3);
  // An unmarked hole leaves its loads for the calculation to refuse.
  user.RightClick(on_ring);
  EXPECT_EQ(drawing.surface, Surface());
  EXPECT_EQ(host.loads_cleared, 3);
}

TEST_F(ContourTools, AnOutlineThatWouldCrossAContourIsRefused) {
  const auto add_chain = [&](std::vector<Point2D> corners) {
    for (std::size_t i = 0; i < corners.size(); ++i)
      drawing.Add(NewSegmentEntity({corners[i], corners[(i + 1) % corners.size()]}));
  };
  // True only for the crossing message. An accepted click raises no message, and a different
  // message also gives false.
  const auto refused = [&](const char* tool, Point2D click) {
    user.Use(tool, {click});
    return !driver.Message().empty() &&
           driver.TakeMessage() == "Ошибка: контур пересекает себя или другой контур";
  };
  add_chain({{20, 20}, {120, 70}, {120, 20}, {20, 70}});  // a bow tie
  EXPECT_TRUE(refused(kOuter, {120, 45}));
  // The diagonals meet at (57.5, 138.75), which is a corner of one and an inner point of the
  // other, so the crossing has to be found at a shared end too.
  add_chain({{20, 120}, {57.5, 138.75}, {120, 170}, {120, 120}, {20, 150}});  // one split where it crosses
  EXPECT_TRUE(refused(kOuter, {120, 145}));
  EXPECT_EQ(drawing.surface, Surface());

  add_chain({{140, 20}, {200, 20}, {200, 80}, {140, 80}});
  drawing.Add(NewCircleEntity({{170, 50}, 30}));  // touches all four sides
  drawing.Add(NewCircleEntity({{200, 50}, 10}));  // reaches out through the right side
  add_chain({{190, 70}, {230, 70}, {210, 100}});
  EXPECT_FALSE(refused(kInner, {209, 50}));  // alone it is a hole of its own
  EXPECT_TRUE(refused(kOuter, {170, 20}));
  // The small circle must be unmarked first, because as a marked hole it bars the square whose
  // right side it crosses.
  driver.Menu(kInner);
  user.RightClick({209, 50});
  EXPECT_FALSE(refused(kOuter, {170, 20}));
  // This circle has radius 30 about the middle of a 60 mm square, so it meets the sides without
  // crossing them and gets the message for touching.
  user.Use(kInner, {{149, 29}});
  EXPECT_EQ(driver.TakeMessage(), "Ошибка: контур касается себя или другого контура");
  EXPECT_TRUE(refused(kInner, {209, 50}));
  EXPECT_TRUE(refused(kOuter, {210, 70}));
  EXPECT_EQ(drawing.surface.outer.size(), 1u);
  EXPECT_EQ(drawing.surface.inner.size(), 0u);
}

}  // namespace
}  // namespace kalvo
