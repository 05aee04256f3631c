// Selecting, moving, copying and mirroring through the edit window.
#include "core/geometry/entity/selection.h"
#include "tests/core/editor/editor_test.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {
namespace {

// Selects entities by click, window or direct call, then runs the group tools on them. The
// selection lives in the drawing's entities and outlasts a command, so one test can mirror, copy,
// move and delete the same set. Results are checked by shape, link and count, and on screen by
// comparing captures.
class SelectionTools : public EditorTest {
 protected:
  void SelectWindow(Point2D from, Point2D to) {
    driver.Menu("Редактирование/Выбрать");
    user.Drag(from, to);
  }

  size_t SelectedCount() const { return CollectSelectedEntities(drawing).size(); }
  const Window& window() const { return host.windows.area().window(); }
  Point Pixel(Point2D point) const { return host.windows.area().ToPixel(point); }
};

TEST_F(SelectionTools, AClickFlipsAWindowAddsAndTheRightButtonClears) {
  AddRectangle(drawing, {20, 20}, {60, 40});
  BuildVerticalAuxLine(drawing, {40, 30});
  // The click falls where the bottom side meets the upright line, and it takes both.
  user.Use("Редактирование/Выбрать", {{40, 20}});
  EXPECT_TRUE(IsEntitySelected(Main(0)) && IsEntitySelected(Aux(0)));
  // Here only the upright line is in reach, so it is flipped off. The next click is 10 mm from
  // everything and changes nothing, which leaves one selected.
  user.Click({40, 90});
  user.Click({30, 30});
  EXPECT_EQ(SelectedCount(), 1u);
  // Dragged from right to left, the window holds only the right side whole and adds it to the
  // selection.
  user.Drag({70, 10}, {50, 50});
  EXPECT_EQ(SelectedCount(), 2u);
  EXPECT_TRUE(LeavesNoTrail());
  user.RightClick({0, 0});
  EXPECT_EQ(SelectedCount(), 0u);
}

// The distance counts in whole logical units, ten to a millimetre of screen: a point is picked up to just
// short of 1.1 mm, a circle only short of 1 mm.
TEST_F(SelectionTools, APointIsPickedWithinTheTruncatedTolerance) {
  const Point2D at{100, 60};
  drawing.Add(NewPointEntity(at));
  drawing.Add(NewCircleEntity({{200, 60}, 20}));
  driver.Menu("Редактирование/Выбрать");
  // Dividing by the zoom turns a world distance into millimetres on screen, which is what the
  // tolerance is measured in.
  const auto screen_mm = [&](Point2D a, Point2D b) { return Distance(a, b) / editor.view.zoom_x; };
  const auto click_off = [&](Point2D on, Point offset) {
    const Point pixel = Pixel(on);
    const Point2D click = host.windows.area().ToWorld({pixel.x + offset.x, pixel.y + offset.y});
    driver.Click(window(), {pixel.x + offset.x, pixel.y + offset.y});
    return click;
  };
  // The offset is about 4.1 pixels. The two assertions below make sure that this really falls
  // between 1.0 and 1.1 mm, or the test would prove nothing.
  const Point2D near = click_off(at, {4, 1});
  ASSERT_GT(screen_mm(near, at), 1.0);
  ASSERT_LT(screen_mm(near, at), 1.1);
  EXPECT_TRUE(IsEntitySelected(Main(0)));
  const Point2D beside = click_off({220, 60}, {4, 1});
  ASSERT_GT(screen_mm(beside, {220, 60}), 1.0);
  EXPECT_FALSE(IsEntitySelected(Main(1)));
}

TEST_F(SelectionTools, MirrorCopyMoveAndDelete) {
  const HandleList sides = AddRectangle(drawing, {20, 20}, {60, 40});
  BuildVerticalAuxLine(drawing, {80, 0});
  SelectWindow({10, 10}, {70, 50});

  user.Use("Редактирование/Симметрия", {{81, 90}, {5, 5}});
  // Mirrored in x = 80, an x of 20 becomes 140 and 60 becomes 100.
  EXPECT_EQ(Main(4).shape, NewSegmentEntity({{140, 20}, {100, 20}}).shape);
  // The copies are linked to each other, not to the originals.
  EXPECT_EQ(Main(5).links[0], (Link{drawing.MainEntityList()[4], 1}));

  user.Use("Редактирование/Копировать", {{200, 80}});
  user.Drag({10, 10}, {15, 30});
  // The click puts the middle of the selection, (40, 30), at (200, 80), and the drag adds (5, 20).
  // The corner (20, 20) thus lands at x = 20 + 160 + 5 = 185 and y = 20 + 50 + 20 = 90.
  EXPECT_EQ(Main(8).shape, NewSegmentEntity({{185, 90}, {225, 90}}).shape);

  driver.Menu("Редактирование/Переместить");
  user.Drag({100, 100}, {103, 110});
  EXPECT_EQ(ShapeOf<Line2D>(drawing, sides[0]), (Line2D{{23, 30}, {63, 30}}));
  EXPECT_TRUE(LinksAreValid(drawing));

  driver.Menu("Редактирование/Удалить");
  // Twelve sides less the four originals, which stayed selected throughout.
  EXPECT_EQ(drawing.MainEntityList().size(), 8u);
  EXPECT_FALSE(drawing.Find(sides[0]));
  EXPECT_TRUE(LinksAreValid(drawing));
}

TEST_F(SelectionTools, MovingPartOfAContourDropsTheSurfaceAndCutsItsLinks) {
  const HandleList sides = AddRectangle(drawing, {20, 20}, {60, 40});
  drawing.surface.outer = {sides};
  // Only the right side lies wholly within this window.
  SelectWindow({55, 15}, {65, 45});
  driver.Menu("Редактирование/Переместить");
  const Image before = user.Capture();

  user.MoveTo({100, 100});
  // Press and release are sent apart, to show that the press alone already drops the surface and
  // the loads.
  driver.MouseDown(window(), Pixel({100, 100}));
  EXPECT_FALSE(drawing.surface.exists());
  EXPECT_EQ(host.loads_cleared, 1);
  user.MoveTo({90, 70});
  user.MoveTo({133, 100});
  EXPECT_THAT(driver.Texts(), testing::HasSubstr("L= 33"));
  // The dragged side is shown at x = 60 + 33 = 93.
  EXPECT_NE(user.ColorAt({93, 33}), before.At(Pixel({93, 33})));
  EXPECT_TRUE(LeavesNoTrail());
  driver.MouseUp(window(), Pixel({133, 100}));

  // The moved side and the neighbour it left both lose their links, since their ends no longer
  // meet.
  EXPECT_EQ(drawing[sides[1]], (Entity{Line2D{{93, 20}, {93, 40}}, kFinite | kSelected}));
  EXPECT_EQ(drawing[sides[2]], NewSegmentEntity({{60, 40}, {20, 40}}));
}

TEST_F(SelectionTools, AnyNumberOfEntitiesMoveOnceForEachPress) {
  AddLattice(drawing, 15);
  SelectInsideBox(drawing, BoxAround({0, 0}, {15, 15}));
  driver.Menu("Редактирование/Переместить");
  user.Drag({50, 50}, {70, 60});
  const Drawing moved = drawing;
  // A lattice of 15 by 15 cells has 2 * 15 * 16 = 480 unit segments, so this is the last one,
  // moved by (20, 10).
  EXPECT_EQ(Main(479).shape, NewSegmentEntity({{35, 24}, {35, 25}}).shape);
  // A release without a press must not apply the move again.
  driver.MouseUp(window(), Pixel({70, 60}));
  EXPECT_EQ(drawing, moved);
}

TEST_F(SelectionTools, HangingCopiesOfEveryTypeGoWithTheRightButton) {
  drawing.Add(NewPointEntity({30, 30}));
  drawing.Add(NewCircleEntity({{50, 30}, 9}, kAuxiliary));
  drawing.Add(NewPolylineEntity({{20, 50}, {30, 60}, {40, 50}}));
  drawing.Add(NewSplineEntity({{50, 50}, {55, 60}, {65, 50}, {70, 60}}));
  BuildArcEndsCentre(drawing, {{80, 30}, {70, 40}}, {70, 30}, {}, {});
  BuildLineThroughPoints(drawing, {{0, 0}, {10, 30}}, {}, {});
  for (const EntityHandle entity : drawing.AllEntities()) SetEntitySelected(drawing[entity], true);
  const Drawing before = drawing;
  user.Use("Редактирование/Копировать", {});
  // A full repaint first, so that the later captures are compared with a settled picture.
  host.windows.Refresh();
  const Image plain = user.Capture();

  user.Click({180, 70});
  user.MoveTo({100, 100});
  driver.Screenshot("rubber-copies");
  EXPECT_FALSE(user.Capture() == plain);
  // The first right click drops only the hanging copies; the selection goes with the second.
  user.RightClick({100, 100});
  EXPECT_TRUE(user.Capture() == plain);
  EXPECT_EQ(drawing, before);
  user.RightClick({100, 100});
  EXPECT_EQ(SelectedCount(), 0u);
}

}  // namespace
}  // namespace kalvo
