// The editor's state machine, settings dialogs, rulers, palettes and colour schemes.
#include "resources/common/corner_dialogs.h"
#include "resources/common/editor_commands.h"
#include "tests/core/editor/editor_test.h"

namespace kalvo {
namespace {

using testing::HasSubstr;
using ShellTest = EditorTest;

// A tool that has taken a pick counts it in context.step and sets kMarked on the picked entity.
// Each way of dropping a half-made construction has to undo both.
TEST_F(ShellTest, AnotherToolDeleteAndDeleteAllLetGoOfTheConstruction) {
  user.Use("Построение/Точка/Свободная", {{20, 20}, {60, 20}});
  user.Use("Построение/Окружность/Центр&Радиус", {{20, 20}});
  ASSERT_TRUE(Main(0).flags & kMarked);
  driver.Menu("Построение/Окружность/Диаметр");
  EXPECT_EQ(editor.context.step, 0);
  EXPECT_FALSE(Main(0).flags & kMarked);

  // The circle's centre is held when it goes.
  user.Use("Построение/Окружность/Центр&Радиус", {{20, 20}});
  // Entity 0 is the point at (20, 20), which the circle tool has just taken as its centre. Once it
  // is deleted, index 0 means the point at (60, 20).
  SetEntitySelected(drawing[drawing.MainEntityList().at(0)], true);
  driver.Menu("Редактирование/Удалить");
  EXPECT_EQ(editor.context.step, 0);
  ASSERT_EQ(drawing.MainEntityList().size(), 1u);
  EXPECT_FALSE(Main(0).flags & kMarked);
  user.Click({30, 20});  // starts afresh on the point that is left
  EXPECT_TRUE(Main(0).flags & kMarked);

  // The click makes (60, 20) the first end of a diameter. If that pick outlived the deletion of
  // everything, the next click at (40, 20) would finish a circle on a point that is gone. Only the
  // construction ends here; the tool stays chosen.
  user.Use("Построение/Окружность/Диаметр", {{60, 20}});
  driver.Menu("Построение/Удалить всё");
  user.Click({40, 20});
  EXPECT_TRUE(drawing.empty());
  EXPECT_TRUE(driver.IsMenuChecked("Построение/Окружность/Диаметр"));
}

TEST_F(ShellTest, AFollowUpKeepsThePickAndBothCheckMarks) {
  user.Use("Инструменты/Линия/Вертикальная", {{30, 30}});
  user.Use("Построение/Точка/На линии", {{30, 30}});
  // With a line already picked, this command joins the running tool instead of replacing it: the
  // state becomes the crossing of that line with a circle. A right click then goes back one stage,
  // to kPointOnLine, and not out of the tool.
  driver.Menu("Построение/Точка/На окружности");
  EXPECT_EQ(editor.state, ToolState::kLineCircleCrossing);
  EXPECT_TRUE(driver.IsMenuChecked("Построение/Точка/На линии"));
  EXPECT_TRUE(driver.IsMenuChecked("Построение/Точка/На окружности"));
  user.RightClick({30, 30});
  EXPECT_EQ(editor.state, ToolState::kPointOnLine);
  EXPECT_FALSE(driver.IsMenuChecked("Построение/Точка/На окружности"));
}

TEST_F(ShellTest, PreviewAndCrosshairLeaveNoTrailAndAreReadOutInTheUnits) {
  driver.Menu("Установки/Единицы");
  driver.Press("Сантиметры");
  driver.Press(kOk);
  driver.Menu("Установки/Курсор перекрестие");
  user.Use("Построение/Отрезок/Свободные концы", {{10, 10}});
  // The first move draws a preview and a crosshair that the second has to erase, so a trail could
  // show.
  user.MoveTo({90, 20});
  user.MoveTo({40, 50});
  // The pointer at (40, 50) mm reads 4 and 5 in centimetres. From (10, 10) the segment spans 30 by
  // 40 mm, so its length is 50 mm, or 5 cm, and its angle is atan(40 / 30) = 53.13 degrees.
  EXPECT_THAT(driver.Texts(), HasSubstr("X = 4  Y = 5"));
  EXPECT_THAT(driver.Texts(), HasSubstr("L= 5  A= 53.13"));
  EXPECT_TRUE(LeavesNoTrail());
}

// Its two lines stand for the pointer, which leaves with the focus.
TEST_F(ShellTest, TheCrossToolTakesItsLinesAwayWithTheFocus) {
  user.Use("Инструменты/Линия/Перпендикулярные", {{20, 20}});
  user.MoveTo({40, 50});
  ASSERT_EQ(editor.context.step, 1);
  // Opening the dialog takes the focus away, which drops the step to 0. Closing it does not
  // restore the step; the next move of the pointer does.
  driver.Menu("Установки/Единицы");
  driver.CloseModals();
  EXPECT_EQ(editor.context.step, 0);
  EXPECT_TRUE(LeavesNoTrail());
  user.MoveTo({40, 60});
  EXPECT_EQ(editor.context.step, 1);
}

TEST_F(ShellTest, ZoomFitsTheDraggedWindowAndARulerScrollsInMillimetres) {
  driver.Menu("Установки/Увеличение");
  // The dragged window is 100 by 10 mm, so its width decides the zoom and comes out exactly. The
  // height of the view follows from the shape of the drawing area and is not checked.
  user.Drag({20, 20}, {120, 30});
  EXPECT_NEAR(editor.view.world.x0, 20, 1e-9);
  EXPECT_NEAR(editor.view.world.width, 100, 1e-9);

  SetUnitsIndex(editor.view, 1);
  host.windows.Refresh();
  const Ruler& ruler = host.windows.area().ruler(Axis::kHorizontal);
  const int half = ruler.ClientSize().width / 2;
  // The drag goes left by half the ruler's width, which is half of the 100 mm in view, so the left
  // edge moves from 20 to 70 mm. The tolerance allows for the halving in whole pixels. The ruler
  // reads the same place as 7 in its own units.
  driver.Drag(ruler, {half + 10, 10}, {10, 10});
  EXPECT_NEAR(editor.view.world.x0, 70, 0.5);
  EXPECT_NEAR(ruler.Scale().position, 7, 0.05);
}

TEST_F(ShellTest, TheScaleMustBePositiveAndIsReadWhole) {
  driver.Menu("Установки/Масштаб");
  // Zero and a negative number are out of range, while "inf" is refused as no number at all. A
  // refusal leaves the dialog open, and each later round types into that same dialog.
  for (const auto& [bad, message] : {std::pair{"0", "Масштаб должен лежать между"},
                                     {"-2", "Масштаб должен лежать между"},
                                     {"inf", "должно быть число"},
                                     {"abc", "должно быть число"}}) {
    driver.Fill(scale_dialog::kScale, bad);
    driver.Press(kOk);
    EXPECT_THAT(driver.TakeMessage(), HasSubstr(message)) << bad;
    ASSERT_EQ(driver.ModalCount(), 1) << bad;
  }
  // Reading must take in the exponent and all the decimals: stopping at the "e" would give
  // 1.23456789.
  driver.Fill(scale_dialog::kScale, "1.234567890e-05");
  driver.Press(kOk);
  EXPECT_DOUBLE_EQ(editor.view.zoom_y, 1.23456789e-05);
}

TEST_F(ShellTest, TheChamferAngleIsReducedAndAZeroLengthRefused) {
  driver.Menu("Построение/Параметры фаски");
  driver.Screenshot("chamfer");
  driver.Fill(chamfer_dialog::kAngle, "-200");
  driver.Fill(chamfer_dialog::kLength, "0");
  driver.Press(kOk);
  EXPECT_THAT(driver.TakeMessage(), HasSubstr("Длина должна быть отлична от нуля"));
  // A refused OK stores nothing, so the length is still 10. The field keeps the typed -200, which
  // is why only the length is filled in again.
  EXPECT_EQ(editor.settings.chamfer.length, 10);
  driver.Fill(chamfer_dialog::kLength, "-4");
  driver.Press(kOk);
  // The angle is reduced by half turns: -200 + 180 = -20. The length loses its sign, so -4 is
  // stored as 4.
  EXPECT_NEAR(RadToDeg(editor.settings.chamfer.angle), -20, 1e-9);
  EXPECT_EQ(editor.settings.chamfer.length, 4);
}

TEST_F(ShellTest, AGridTooFineToSeeIsLeftOut) {
  // The grid has to be visible first, or the zero count at the end would prove nothing. At a step
  // of 1e-12, a stretch of 100 mm would need 1e14 lines.
  EXPECT_GT(user.Capture().Count(editor.colors.grid), 0);
  driver.Menu("Установки/Сетка");
  driver.Screenshot("grid");
  driver.Fill(grid_dialog::kStep, "1e-12");
  driver.Press(kOk);
  EXPECT_EQ(user.Capture().Count(editor.colors.grid), 0);
}

// At 1 : 10 the 10 mm grid would lie 4 pixels apart: every second line is drawn, and the cursor still snaps
// to the steps between them.
TEST_F(ShellTest, AFineGridShowsEverySecondLineAndKeepsItsStep) {
  driver.Menu("Установки/Масштаб");
  driver.Press("1 : 10");
  driver.Menu("Установки/Шаг курсора");
  driver.Fill(cursor_step_dialog::kStep, "10");
  driver.Press(kOk);
  const RuledView& area = host.windows.area();
  const double step = editor.settings.grid.step;
  ASSERT_EQ(step, 10);
  ASSERT_EQ(area.ToPixel({step, 0}).x - area.ToPixel({0, 0}).x, 4);

  driver.Screenshot("grid-fine");
  const Image shown = user.Capture();
  // A row or column counts as a grid line when more than half of its pixels have the grid colour.
  // Lines of the other direction colour only single pixels of it, so they do not reach half.
  const auto lines_along = [&](int count, int length, auto pixel) {
    std::vector<int> lines;
    for (int position = 0; position < count; ++position) {
      int grid_pixels = 0;
      for (int along = 0; along < length; ++along)
        grid_pixels += shown.At(pixel(position, along)) == editor.colors.grid;
      if (grid_pixels > length / 2) lines.push_back(position);
    }
    return lines;
  };
  const Size size = area.window().ClientSize();
  const auto columns = lines_along(size.width, size.height, [](int x, int y) { return Point{x, y}; });
  const auto rows = lines_along(size.height, size.width, [](int y, int x) { return Point{x, y}; });
  for (const auto& [lines, axis] : {std::pair{columns, 0}, {rows, 1}}) {
    ASSERT_GE(lines.size(), 10u) << axis;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) {
        EXPECT_GE(lines[i] - lines[i - 1], 8) << axis << " " << lines[i];
      }
      const Point2D world = area.ToWorld(axis == 0 ? Point{lines[i], 0} : Point{0, lines[i]});
      // One pixel is a quarter of a step here, so the tolerance of 0.25 lets a line be one pixel
      // off its place.
      const double steps = (axis == 0 ? world.x : world.y) / step;
      EXPECT_NEAR(steps, std::round(steps), 0.25) << axis << " " << lines[i];
    }
  }

  // The point lands 3 and 5 steps from the origin. A cursor that snapped to the doubled step of 20
  // could reach neither 30 nor 50.
  user.Use("Построение/Точка/Свободная", {{31, 52}});
  EXPECT_EQ(*Main(0).As<Point2D>(), (Point2D{30, 50}));
}

TEST_F(ShellTest, HiddenStripsLeaveTheirRoomToTheDrawing) {
  const Window& drawing_window = host.windows.area().window();
  const int height = host.frame.ClientSize().height;
  driver.Menu("Вид/Панель инструментов");
  driver.Menu("Вид/Линейки");
  const Rect under_status_line = drawing_window.Place();
  // The status line takes a share of the frame's height but never less than kHeight; the drawing
  // starts right below it.
  EXPECT_EQ(under_status_line.top, std::max(height / 25 + 1, StatusBar::kHeight));
  EXPECT_EQ(under_status_line.bottom, height);
  EXPECT_FALSE(host.windows.area().ruler(Axis::kHorizontal).IsVisible());

  driver.Menu("Вид/Окно статуса");
  EXPECT_EQ(drawing_window.Place(), host.frame.ClientRect());
  driver.Menu("Вид/Линейки");
  EXPECT_EQ(drawing_window.Place().left, Ruler::kThickness);
  EXPECT_TRUE(driver.IsMenuChecked("Вид/Линейки"));
}

TEST_F(ShellTest, APaletteLeadsToItsToolsAndShowsTheActiveOne) {
  driver.Press(cmd::kDrawPalette);
  EXPECT_TRUE(driver.HasWindow("Построение"));
  // Opening a nested palette replaces the one it was opened from.
  driver.Press(cmd::kRectanglePalette);
  EXPECT_TRUE(driver.HasWindow("Прямоугольник"));
  EXPECT_FALSE(driver.HasWindow("Построение"));
  driver.Press(cmd::kRectangle);
  EXPECT_EQ(editor.state, ToolState::kRectangle);
  EXPECT_TRUE(driver.IsChecked(cmd::kRectangle));
  // Zooming is another tool, so the rectangle button loses its check, though its palette stays
  // open.
  driver.Menu("Установки/Увеличение");
  EXPECT_TRUE(driver.HasWindow("Прямоугольник"));
  EXPECT_FALSE(driver.IsChecked(cmd::kRectangle));
}

TEST_F(ShellTest, AChangedColourSchemeIsStored) {
  constexpr Color kNight = Color::Rgb(0x102030);
  driver.Menu("Установки/Палитра");
  driver.Fill(scheme_dialog::kNewName, "Ночь");
  driver.Press(scheme_dialog::kAdd);
  driver.Press(scheme_dialog::kChangeColor);
  driver.ChooseColor(kNight);
  driver.Screenshot("schemes");
  driver.Press(kOk);
  EXPECT_EQ(user.ColorAt({15, 15}), kNight);

  // Fresh colours read from the host's store stand for the next run of the editor. The whole set
  // is compared, not just the colour that changed.
  EditorColors after_restart;
  LoadEditorColors(EditorTestHost::kColorStore, after_restart);
  EXPECT_EQ(after_restart, editor.colors);
}

}  // namespace
}  // namespace kalvo
