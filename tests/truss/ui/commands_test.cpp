// Files, view settings, the calculation with its result windows, and help.
#include "platform/system/files.h"
#include "tests/support/number_fields.h"
#include "tests/support/same_pictures.h"
#include "tests/truss/dolgar_fixture.h"
#include "tests/truss/sample_trusses.h"

namespace kalvo::truss {
namespace {

using testing::HasSubstr;

// Drives the whole program through its menus, buttons and dialogs, and checks messages, titles,
// windows, printed pages and the model behind them. Most tests call Open(), which writes a sample
// truss to a file, sets the scale and loads it, and then Calculate(), which needs a truss that can
// be solved. Results and view settings depend on that order. The model and the view are watched
// through const references to the live workspace, so a value to compare later has to be copied
// first.
TEST_F(Dolgar, CalculationSaysWhyItRefuses) {
  const std::pair<TrussModel, const char*> cases[] = {
      {{}, "Нет конструкции для расчёта!"},
      {Triangle(SupportKind::kFixedX), "Ошибка в вычислениях.\nПроверьте правильность конструкции"},
      {RandomStrip(46, 1), "Нехватает памяти для расчёта!"},
  };
  for (const auto& [truss, message] : cases) {
    Open(truss);
    driver_.Menu("Расчёт");
    EXPECT_EQ(driver_.TakeMessage(), message);
    EXPECT_EQ(OpenResultWindows(), 0);
  }
}

TEST_F(Dolgar, ExampleLoadsAndCalculates) {
  SetScale("0.1");
  Load(KALVO_SOURCE_DIR "/examples/truss.dgx");
  EXPECT_EQ(driver_.Title(), "Калво Dolgar  [" KALVO_SOURCE_DIR "/examples/truss.dgx]");
  Calculate();
  EXPECT_NEAR(model_.nodes.at(2).displacement.v, -98.676, 0.0005);
  driver_.Screenshot("dolgar-results");
  // Closing the windows one by one keeps the results: the menu item that opens the displacements
  // again is enabled afterwards, until a new truss drops them.
  for (const char* title : {"Напряжения в стержнях", "Диапазон цветов", "Перемещения"}) {
    driver_.Activate(title);
    driver_.Screenshot(std::string("dolgar-") + title);
    driver_.CloseWindow();
  }
  EXPECT_TRUE(driver_.IsMenuEnabled("Результаты/Показать перемещения"));

  driver_.Menu("Файл/Новый");
  EXPECT_EQ(driver_.Title(), "Калво Dolgar");
  EXPECT_FALSE(driver_.IsMenuEnabled("Результаты/Показать перемещения"));
  // With no elements there is nothing to write, so a message comes instead of a file dialog.
  driver_.Menu("Файл/Сохранить");
  EXPECT_EQ(driver_.TakeMessage(), "Нет конструкции для сохранения");
}

// The legend's title bar holds its whole title beside the icon and three buttons (at least 100 pixels of
// any usual window manager), and the windows beside it do not hide it.
TEST_F(Dolgar, TheResultWindowsShowTheirTitlesSideBySide) {
  Open(Triangle());
  Calculate();
  Canvas canvas = program_.Results().color_range.GetCanvas();
  // Bold, so that the measured width is not less than that of the title as drawn.
  canvas.SetFont({.bold = true});
  const Rect legend = program_.Results().color_range.Place();
  const Rect displacements = program_.Results().displacements.Place();
  const Rect rods = program_.Results().stresses.Place();
  EXPECT_GE(legend.Width(), canvas.TextExtent("Диапазон цветов").width + 100);
  EXPECT_GE(legend.Width(), program_.Editor().ClientSize().width / 6 - 8);
  // Strict comparisons from left to right: legend, displacements, rods, with no shared column of
  // pixels.
  EXPECT_GT(displacements.left, legend.right);
  EXPECT_GT(rods.left, displacements.right);
}

TEST_F(Dolgar, FailedLoadOrSaveKeepsTheTrussAndItsTitle) {
  Open(Triangle());
  const std::string title = driver_.Title();
  // The right magic, but only one of the two bytes of the node count.
  ASSERT_TRUE(ReplaceTextFile(driver_.Path("cut.dgx"), "dgx\x05"));
  Load(driver_.Path("cut.dgx"));
  EXPECT_EQ(driver_.TakeMessage(), "Неправильный формат файла");

  driver_.Menu("Файл/Сохранить");
  driver_.ChooseFile("/proc/truss.dgx");  // a file system with no space available
  EXPECT_EQ(driver_.TakeMessage(), "Нет места на диске");

  // Written through the workspace because model_ is const. The number does not fit a float, so the
  // archive refuses it before the disk matters, and the message differs from the one above.
  program_.workspace.model.nodes[0].x = 1e300;
  driver_.Menu("Файл/Сохранить");
  driver_.ChooseFile(driver_.Path("other.dgx"));
  EXPECT_EQ(driver_.TakeMessage(), "Не удалось записать файл");
  // A failed save must not take over the name that was chosen for it.
  EXPECT_EQ(driver_.Title(), title);
  EXPECT_EQ(model_.RodCount(), 3);
}

// What a dialog would not take, a file may not bring: each is refused, and the open truss stays. Damaged
// bytes are told so; an area or a modulus that the earlier build took, such as one below the least full
// float of 1.2e-38, gets its value, as the file holds it, and the range.
TEST_F(Dolgar, AFileWithAValueTheDialogsRefuseIsNotLoaded) {
  const std::string range = "; допустимы значения от 1.2e-38 до 3.4e+38";
  // In this archive the three areas begin at 67 and the three moduli at 79, 4 bytes each. So 71 is
  // the area of rod 1 and 87 the modulus of rod 2, the numbers that the messages name.
  const struct {
    const char* name;
    int offset;  // into the archive of Triangle()
    Bytes patch;
    // Stands for all cases but those of an area or a modulus that is finite and out of range.
    std::string message = "Неправильный формат файла";
  } cases[] = {
      {"coordinate not a number", 9, {0, 0, 0xC0, 0x7F}},
      {"infinite coordinate", 13, {0, 0, 0x80, 0xFF}},
      {"rod to a node beyond the last", 35, {3, 0}},
      {"rod to a negative node", 37, {0xFF, 0xFF}},
      {"unknown support kind", 51, {0xFF, 0xFF}},
      {"infinite force", 63, {0, 0, 0x80, 0xFF}},
      {"force of zero", 59, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"infinite area", 67, {0, 0, 0x80, 0x7F}},
      {"area of zero", 71, {0, 0, 0, 0}, "В файле: поперечное сечение стержня 1: 0" + range},
      {"negative area", 67, {0, 0, 0x80, 0xBF}, "В файле: поперечное сечение стержня 0: -1" + range},
      {"modulus of zero", 83, {0, 0, 0, 0x80}, "В файле: модуль упругости стержня 1: -0" + range},
      {"negative modulus", 87, {0, 0, 0x80, 0xBF}, "В файле: модуль упругости стержня 2: -1" + range},
      {"area too small to type",
       67,
       {0, 0, 0x40, 0},
       "В файле: поперечное сечение стержня 0: 5.877472e-39" + range},
      {"modulus too small to type", 87, {1, 0, 0, 0}, "В файле: модуль упругости стержня 2: 1e-45" + range},
  };
  ASSERT_TRUE(WriteTrussArchive(driver_.Path("sound.dgx"), Triangle()));
  const Bytes sound = ReadFile(driver_.Path("sound.dgx")).value();
  ASSERT_EQ(sound.size(), 91u);
  // Has as many nodes as the truss in the file but 2 rods instead of 3, so the rod count shows
  // which one is open.
  Open(TwoRodFrame());
  const std::string title = driver_.Title();
  for (const auto& [name, offset, patch, message] : cases) {
    // A fresh copy for each case, so that the patches do not add up.
    Bytes bytes = sound;
    std::ranges::copy(patch, bytes.begin() + offset);
    ASSERT_TRUE(ReplaceFile(driver_.Path("damaged.dgx"), bytes));
    Load(driver_.Path("damaged.dgx"));
    // Compared before TakeMessage() so that a wrong or missing message stops the test with the
    // name of the case.
    ASSERT_EQ(driver_.Message(), message) << name;
    driver_.TakeMessage();
    EXPECT_EQ(driver_.Title(), title) << name;
    ASSERT_EQ(model_.NodeCount(), 3) << name;
    EXPECT_EQ(model_.RodCount(), 2) << name;
    ASSERT_EQ(model_.forces.size(), 1u) << name;
    EXPECT_EQ(model_.forces[0].fy, -10000) << name;
  }
}

TEST_F(Dolgar, TheSelectedNodeStaysUntilAnotherTrussIsLoaded) {
  Open(Triangle());
  program_.workspace.input.picked_node = 2;
  ASSERT_TRUE(ReplaceTextFile(driver_.Path("text.dgx"), "text"));
  Load(driver_.Path("text.dgx"));
  driver_.TakeMessage();
  // The file was refused before anything was replaced. The load below succeeds and drops the
  // selection, even though it brings the same truss again, since a node number has no meaning in
  // another truss.
  EXPECT_EQ(program_.workspace.input.SelectedNode(), 2);
  Load(driver_.Path("sample.dgx"));
  EXPECT_FALSE(program_.workspace.input.SelectedNode());
}

TEST_F(Dolgar, OnlyTheOpenButtonDropsAPendingRodEndWhenCancelled) {
  Open(Triangle());
  Tool("Стержни");
  ClickNode(0);
  driver_.Menu("Файл/Загрузить");
  driver_.CloseModals();
  // 0 is the node that was clicked, not the absence of one.
  EXPECT_EQ(program_.workspace.input.PendingRodEnd(), 0);
  driver_.Press("Загрузить");
  driver_.CloseModals();
  EXPECT_FALSE(program_.workspace.input.PendingRodEnd());

  // Отмена of the question whether to save a changed truss leaves the end too.
  Tool("Одинаковые сечения");
  // Changes the truss, because the question about saving is asked only for a changed one.
  Confirm({{kAreaEdit, "50"}});
  Tool("Стержни");
  ClickNode(0);
  driver_.Press("Загрузить");
  EXPECT_EQ(driver_.AnswerMessage("Отмена"), "Сохранить изменения?");
  EXPECT_EQ(program_.workspace.input.PendingRodEnd(), 0);
}

TEST_F(Dolgar, DisplayModeDecidesWhatACalculationOpens) {
  Open(Triangle());
  driver_.Menu("Результаты/Режим показа результатов");
  for (int control : {kStressesOnRodsRadio, kColorRangeCheck, kDisplacementsCheck}) driver_.Press(control);
  EXPECT_FALSE(driver_.IsEnabled(kFitWholeRadio));
  driver_.Press(kOk);
  Calculate();
  driver_.Screenshot("dolgar-stresses-on-rods");
  // The calculation has run, but the chosen mode opens none of the three windows. The stresses can
  // still be called up from the menu below.
  EXPECT_EQ(OpenResultWindows(), 0);

  driver_.Menu("Результаты/Показать напряжения");
  EXPECT_FALSE(driver_.IsMenuEnabled("Результаты/Показать напряжения"));
  // Hiding counts as closing: the menu item, disabled while the window is open, comes back.
  driver_.ContextMenu(program_.Results().stresses, "Hide");
  EXPECT_EQ(OpenResultWindows(), 0);
  EXPECT_TRUE(driver_.IsMenuEnabled("Результаты/Показать напряжения"));
}

// So far out that a tick's or a grid line's step is lost in the rounding of its place.
TEST_F(Dolgar, AFarTrussIsShownWithItsRulersAndGrid) {
  driver_.Menu("Установки/Сетка");
  driver_.Press(kShowGridCheck);
  driver_.Press(kOk);
  // Doubles near 1e20 lie 16384 apart, so adding 2000 changes nothing and both nodes fall on one
  // place. A loop that adds a small step to such a number would not advance.
  Open({.nodes = {{1e20, 1e20}, {1e20 + 2000, 1e20}}, .rods = {{0, 1}}});
  driver_.Screenshot("dolgar-far");
  EXPECT_FLOAT_EQ(model_.nodes.at(1).x, 1e20);  // a file holds single precision
}

TEST_F(Dolgar, AStraightBarIsDrawnWholeAndPrinted) {
  Open({.nodes = {{0, 0}, {1000, 0}, {3000, 0}},
        .rods = {{0, 1}, {1, 2}},
        .supports = {{0, SupportKind::kFixedXY}, {1, SupportKind::kFixedY}, {2, SupportKind::kFixedXY}},
        .forces = {{1, 3000, 0}}});
  driver_.Menu("Результаты/Режим показа результатов");
  driver_.Press(kFitWholeRadio);
  driver_.Press(kOk);
  Calculate();
  // With equal rods the shorter one, 1000 against 2000 long, is twice as stiff and takes 2000 of
  // the 3000 N; the other takes 1000 in compression. Values on the rods replace the table.
  EXPECT_THAT(Print("dolgar-bar", {kPrintParametersCheck, kValuesOnRodsRadio, kRodsLoadRadio}).at(0),
              testing::AllOf(HasSubstr("2000"), HasSubstr("-1000"), testing::Not(HasSubstr("Таблица"))));
  driver_.Activate("Перемещения");
  driver_.Screenshot("dolgar-fitted");
  const Window& drawing = driver_.FindWindow("Truss Window");
  // A level bar has no height to fit, so the scale must come from its width. The count asks for
  // more pixels of the bar than half the window has columns.
  EXPECT_GT(driver_.Capture(drawing).Count({200, 0, 0}), drawing.ClientSize().width / 2);
}

TEST_F(Dolgar, ASecondPrintoutIsTheSamePictureAsTheFirst) {
  Open(RandomStrip(12, 3));
  Calculate();
  // Both prints follow one calculation, so a difference could only come from something the first
  // print left changed.
  for (const char* name : {"dolgar-first", "dolgar-second"}) {
    Print(name, {kPrintParametersCheck, kPrintDisplacementsCheck, kTableLoadCheck});
  }
  EXPECT_TRUE(SamePictures(driver_.Path("dolgar-first.pdf"), driver_.Path("dolgar-second.pdf")));
}

// The rod table scrolls until its last row stands at the top; the displacement table stops once its
// last row has come into sight.
TEST_F(Dolgar, ResultTablesScrollToTheirLastRow) {
  Open(RandomStrip(45, 3));
  Calculate();
  const auto last_position = [&](NumberTable& table) {
    ScrollBar& bar = table.Body().GetScrollBar(Axis::kVertical);
    driver_.Scroll(bar, ScrollAction::kToEnd);
    return bar.Position();
  };
  // Positions count from 0: the strip has 2 * 45 - 3 = 87 rods, so the last row is 86.
  EXPECT_EQ(last_position(program_.Results().stresses.Table()), model_.RodCount() - 1);
  NumberTable& displacements = program_.Results().displacements.Table();
  const int visible_rows = (displacements.Body().ClientSize().height - 3) / NumberTable::kRowHeight;
  // With 10 rows in sight, for example, the bar would stop at 35, which shows rows 35 to 44.
  EXPECT_EQ(last_position(displacements), model_.NodeCount() - visible_rows);
}

TEST_F(Dolgar, LongTablesContinueUnderRepeatedHeadings) {
  Open(RandomStrip(45, 3));
  Calculate();
  driver_.Menu("Файл/Печать");
  // OK stays disabled until something to print is chosen, and again when the table has lost its
  // last result column.
  EXPECT_FALSE(driver_.IsEnabled(kOk));
  for (int control : {kPrintParametersCheck, kTableStressCheck}) driver_.Press(control);
  EXPECT_FALSE(driver_.IsEnabled(kOk)) << "a table without results";
  driver_.Press(kCancel);

  // Opens the dialog afresh and relies on the cancelled choices being forgotten, so the stress
  // column is back.
  const std::vector<std::string> pages = Print("dolgar-long", {kPrintParametersCheck});
  ASSERT_GE(pages.size(), 3u);
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_THAT(pages[i], HasSubstr(Format("Dolgar Результаты (Страница: %zu)", i + 1)));
    EXPECT_THAT(pages[i], HasSubstr("Таблица: Параметры стержней"));
    // The load column was not asked for, so it may not appear on any page.
    EXPECT_THAT(pages[i], testing::Not(HasSubstr("Нагрузка")));
  }
  // The last rod has to be on the last page; rows lost at a page break would push it forward or
  // out.
  EXPECT_THAT(pages.back(), HasSubstr(Format("%.2f", model_.rods.back().result->stress)));
}

TEST_F(Dolgar, ScaleAndZoomKeepTheirLimits) {
  // A typed scale loses its sign and is then brought to the nearest limit, 0.003 or 300.
  for (const auto& [typed, scale] : {std::pair{"-5", 5.0}, {"1000", 300}, {"0.0001", 0.003}}) {
    SetScale(typed);
    EXPECT_EQ(view_.scale, scale);
  }
  // Zooming doubles or halves the scale, and a step that would pass a limit is not taken at all:
  // 256 would become 512 and stays, while 150 becomes exactly 300. Likewise 0.005 stays and 0.006
  // becomes 0.003.
  for (const auto& [from, button, scale] : {std::tuple{"256", kZoomOut, 256.0},
                                            {"150", kZoomOut, 300},
                                            {"0.005", kZoomIn, 0.005},
                                            {"0.006", kZoomIn, 0.003}}) {
    SetScale(from);
    driver_.Press(button);
    EXPECT_EQ(view_.scale, scale);
  }
}

TEST_F(Dolgar, AGridFinerThanTwoPixelsIsLeftOut) {
  driver_.Menu("Установки/Сетка");
  driver_.Press(kShowGridCheck);
  Confirm({{kGridStepEdit, "10"}});
  EXPECT_GT(Pixels(kGridColour), 0);
  driver_.Screenshot("dolgar-grid");
  driver_.Menu("Установки/Сетка");
  // The grid is still switched on, so the check box must not be pressed again. Drawing lines at
  // this step would practically never end.
  Confirm({{kGridStepEdit, "1e-20"}});
  EXPECT_EQ(Pixels(kGridColour), 0);
}

// A step of 0 or less makes no grid: the dialog says so and stays open, and the old step stays.
TEST_F(Dolgar, AGridStepOfZeroOrLessIsRefusedWithAWord) {
  const double step = view_.grid_step;
  driver_.Menu("Установки/Сетка");
  // The entry with a comma is read as the number zero, and so gets the same word as 0.
  for (const char* typed : {"0", "-5", "0,0"})
    ExpectEntryRefused(driver_, kGridStepEdit, typed, "больше нуля");
  driver_.Press(kCancel);
  EXPECT_EQ(view_.grid_step, step);
}

TEST_F(Dolgar, UnitsChangeTheGridButNotTheSizeOfTheTruss) {
  Open(Triangle());
  driver_.Menu("Установки/Единицы");
  driver_.Press("футы");
  driver_.Press(kOk);
  driver_.Menu("Установки/Сетка");
  EXPECT_EQ(driver_.Text(kGridStepLabel), "Шаг сетки [foot]");
  // The step starts again at one of the new unit, while the model stays in millimetres, as the
  // width of 4000 shows.
  EXPECT_EQ(driver_.Text(kGridStepEdit), "1.000");
  EXPECT_NEAR(NodeBounds(model_).Width(), 4000, 1e-9);
}

// The view follows the truss; the coordinates that the engineer typed or loaded never change.
TEST_F(Dolgar, LoadingZoomingAndUnitsMoveTheViewNotTheNodes) {
  const TrussModel file = Triangle();
  Open(file);
  const auto node_pixels = [&] {
    std::vector<Point> pixels;
    for (const TrussNode& node : model_.nodes) pixels.push_back(PixelOf(PositionOf(node)));
    return pixels;
  };
  const auto centred = [&] {
    const Rect window = program_.Editor().ClientRect();
    const Point middle = PixelOf(NodeBounds(model_).Centre());
    // The middle of the truss must lie in the middle half of the window in both directions.
    return std::abs(middle.x - window.Width() / 2) < window.Width() / 4 &&
           std::abs(middle.y - window.Height() / 2) < window.Height() / 4;
  };
  const std::vector<Point> loaded = node_pixels();
  // The acts run in this order and build on one another: the cancelled change of units can be
  // compared with the loaded pixels only because no zoom has come before it.
  const std::pair<std::string, std::function<void()>> acts[] = {
      {"load", [] {}},
      {"units cancelled",
       [&] {
         driver_.Menu("Установки/Единицы");
         driver_.Press("миллиметры");
         driver_.Press(kCancel);
         EXPECT_EQ(node_pixels(), loaded);
         EXPECT_EQ(view_.unit, kMetres);
       }},
      {"zoom out", [&] { driver_.Press(kZoomOut); }},
      {"zoom in", [&] { driver_.Press(kZoomIn); }},
      {"centimetres",
       [&] {
         SetScale("4");
         driver_.Menu("Установки/Единицы");
         driver_.Press("сантиметры");
         driver_.Press(kOk);
       }},
      {"scale", [&] { SetScale("2.5"); }},
  };
  for (const auto& [name, act] : acts) {
    act();
    // Exact equality: converting coordinates to another unit and back would already leave a
    // rounding difference.
    for (int i = 0; i < model_.NodeCount(); ++i) {
      EXPECT_EQ(model_.nodes[i].x, file.nodes[i].x) << name;
      EXPECT_EQ(model_.nodes[i].y, file.nodes[i].y) << name;
    }
    EXPECT_TRUE(centred()) << name;
  }
  driver_.Menu("Файл/Сохранить");
  driver_.ChooseFile(driver_.Path("saved.dgx"));
  // After all these changes of view the saved bytes are still those of the file that was loaded.
  EXPECT_EQ(ReadFile(driver_.Path("saved.dgx")), ReadFile(driver_.Path("sample.dgx")));
}

// Pixels count from the upper left corner of the edit window, so the nodes keep their pixels; the scale
// follows the window's size in millimetres plus one pixel, which may move them by one.
TEST_F(Dolgar, AResizeKeepsTheUpperEdgeOfTheView) {
  Open(Triangle());
  driver_.Screenshot("dolgar-before-resize");
  const Point apex = PixelOf(PositionOf(model_.nodes[2]));
  for (Size size : {Size{1000, 500}, Size{1280, 700}}) {
    driver_.Resize(size);
    // Compared with the place before the first resize, so that small shifts cannot add up
    // unnoticed.
    const Point moved = PixelOf(PositionOf(model_.nodes[2]));
    EXPECT_NEAR(moved.x, apex.x, 1) << size.height;
    EXPECT_NEAR(moved.y, apex.y, 1) << size.height;
    driver_.Screenshot(Format("dolgar-resized-%d", size.height));
  }
}

TEST_F(Dolgar, TheKeyboardReachesTheMenuAfterACalculation) {
  Open(Triangle());
  Calculate();
  EXPECT_EQ(OpenResultWindows(), 3);
  driver_.Advance(0);
  // The three result windows have just opened; if one of them kept the focus, the shortcuts below
  // would not reach the menu.
  EXPECT_TRUE(program_.Editor().HasFocus());
  driver_.PressKey(Key::kRight);
  driver_.Shortcut('N');
  EXPECT_TRUE(driver_.IsMenuChecked("Инструменты/Узлы"));
  driver_.Shortcut('R');
  EXPECT_TRUE(driver_.IsMenuChecked("Инструменты/Стержни"));
}

TEST_F(Dolgar, EveryDialogOpensItsHelpTopic) {
  Open(Triangle());
  // Some dialogs need two acts: the shortcut picks the tool and the click on a node opens its
  // dialog.
  const std::pair<int, std::function<void()>> dialogs[] = {
      {1792,
       [&] {
         driver_.DoubleClick(program_.Editor(), PixelOf(PositionOf(model_.nodes[0])), MouseButton::kRight);
       }},
      {1793, [&] { driver_.Shortcut('U'); }},
      {1794, [&] { driver_.Shortcut('C'); }},
      {1795, [&] { driver_.Shortcut('G'); }},
      {1796, [&] { driver_.Shortcut('F'), ClickNode(0); }},
      {1797, [&] { driver_.Shortcut('P'), ClickNode(0); }},
      {1798, [&] { Tool("Одинаковые модули упругости"); }},
      {1799, [&] { Tool("Одинаковые сечения"); }},
      {1800, [&] { driver_.Shortcut('M'); }},
      {1801, [&] { driver_.Shortcut('O'); }},
  };
  for (const auto& [context, open] : dialogs) {
    open();
    driver_.Screenshot(Format("dolgar-dialog-%d", context));
    driver_.Press("Подсказка");
    EXPECT_EQ(driver_.TakeHelpContext(), context);
    // Each dialog must be closed before the next is opened, since an open one would block the
    // editor and the menu.
    driver_.Press("Отмена");
  }
}

TEST_F(Dolgar, AboutBoxIsAnimated) {
  driver_.Menu("Подсказка/О программе");
  const Image before = driver_.Capture(driver_.FindWindow(kAboutPicture));
  driver_.Advance(300);
  driver_.Screenshot("dolgar-about");
  // Only the clock has moved between the two pictures, by 300 ms, so a difference means that the
  // animation runs by itself.
  EXPECT_FALSE(driver_.Capture(driver_.FindWindow(kAboutPicture)) == before);
}

TEST_F(Dolgar, RandomUseLeavesATrussThatCanBeSavedAndLoaded) {
  Open(RandomStrip(12, 5));
  Calculate();
  for (unsigned seed = 0; seed < 400; ++seed) {
    // The seed is the number of the act, so a failing run can be repeated exactly.
    driver_.RandomAct(seed);
    program_.MainWindow().Show();  // in case the act was Exit
  }
  TrussModel loaded;
  // Whatever the acts left must pass the archive's rules in both directions; an empty truss is a
  // valid outcome too.
  EXPECT_TRUE(WriteTrussArchive(driver_.Path("random.dgx"), model_));
  EXPECT_TRUE(ReadTrussArchive(driver_.Path("random.dgx"), loaded));
}

}  // namespace
}  // namespace kalvo::truss
