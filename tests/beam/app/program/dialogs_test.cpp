// What the dialogs accept and refuse, and what survives a restart.
#include "platform/controls/option_dialog_templates.h"
#include "platform/system/settings.h"
#include "resources/common/editor_strings.h"
#include "resources/marvek/material_dialogs.h"
#include "resources/marvek/strings.h"
#include "tests/beam/app/program/marvek_test.h"
#include "tests/support/number_fields.h"

namespace kalvo::beam {
namespace {

using namespace control;
using testing::ElementsAre;

// Works the program through menus, clicks and dialog fields, then reads back the beam, the
// settings, the help topic or a captured image. A refused entry leaves its dialog open, and many
// steps count on that: the next text goes into the same dialog, which Cancel or a valid entry then
// closes. Two tests run over tables of dialogs, where a closure opens the dialog and the loop
// tries the texts, and check at the end that the beam is unchanged. Others restart the program to
// see what the settings file brings back.
TEST_F(MarvekTest, AForceKeepsItsValuesThroughItsDialog) {
  AddSegment("100", 20, 40);
  Place("Радиальная сила", {{kPosition, "101"}, {kVertical, "100"}, {kHorizontal, "33.3333333"}});
  EXPECT_EQ(driver.TakeMessage(), "Выбранная позиция находится за пределами балки");
  // The refused dialog is still open with its force components filled in, so the position is all
  // that has to be entered again. 100 is the beam's very end and is accepted, while 101 was not.
  Confirm({{kPosition, "100"}});
  const std::vector<BeamItem> before = BeamItems(beam());

  ClickBeam(90, MouseButton::kRight);
  EXPECT_EQ(driver.Text(kVertical), "100");
  // Changing the form and confirming without an edit must not alter the force. Components of 100
  // and 33.3333333 make a modulus of about 105.409, with no short decimal form, so values
  // recomputed from rounded text would differ from the stored ones.
  driver.Press(kByModulus);
  driver.Press(kOk);
  EXPECT_EQ(BeamItems(beam()), before);

  ClickBeam(90, MouseButton::kRight);
  driver.Press(kByModulus);
  ExpectEntryRefused(driver, kModulus, "0", "Сила не может быть нулевой");
  Confirm({{kModulus, "50"}, {kAngle, "90"}});
  // The angle is in degrees: 90 leaves 0 in one component and puts the whole 50 in the other.
  EXPECT_THAT(BeamItems(beam()), ElementsAre(BeamItem{ItemKind::kRadialForce, 100, 50, 90, 0, 50, "F", "r"}));
}

TEST_F(MarvekTest, EveryNumberFieldRefusesATextThatIsNoNumber) {
  AddSegment("100", 20, 40);
  // Returns a closure rather than opening the dialog at once, since the table below is built
  // before the first dialog opens. The name is captured by value because the closure outlives the
  // call to tool.
  const auto tool = [this](const char* name) {
    return [this, name] {
      driver.Menu(std::string("Задать/") + name);
      ClickBeam(10);
    };
  };
  struct NumberDialog {
    std::function<void()> open;
    // Entries is an initializer_list and does not own its elements. They live as long as the table
    // because it is initialised in place; a copy of an entry kept beyond the table would point at
    // dead elements.
    Entries valid;  // that let the checks reach each field
    std::vector<int> fields;
  };
  const NumberDialog dialogs[] = {
      {[this] {
         driver.Menu("Задать/Сегмент");
         ClickBeam(10, MouseButton::kRight);
       },
       {},
       {kLength}},
      {tool("Радиальная сила"), {}, {kPosition, kVertical, kHorizontal}},
      {[this, open = tool("Радиальная сила")] {
         // The radial force dialog has two forms of entry, so it stands in the table twice; this
         // button brings up the form with modulus and angle.
         open();
         driver.Press(kByModulus);
       },
       {},
       {kModulus, kAngle}},
      {tool("Осевая сила"), {}, {kPosition, kValue}},
      {tool("Момент изгиба"), {}, {kPosition, kVertical, kHorizontal}},
      {tool("Момент кручения"), {}, {kPosition, kValue}},
      {tool("Присоединенная масса"), {}, {kPosition, kValue}},
      {tool("Момент инерции"), {}, {kPosition, kValue}},
      {[this] {
         // A distributed load takes two clicks, one for each bound, before its dialog opens.
         driver.Menu("Задать/Распределенная нагрузка");
         ClickBeam(10);
         ClickBeam(30);
       },
       {{kLeftIntensity, "1"}},
       {kLeftBound, kRightBound, kLeftIntensity, kRightIntensity}},
      {[this, open = tool("Опора")] {
         open();
         driver.Choose(kSupportType, "Упругая опора");
       },
       {},
       {kPosition, kStiffness}},
      {[this] { driver.Menu("Материал"); },
       {{kStrengthEdit, "500"}, {kYoungEdit, "200000"}, {kPoissonEdit, "0.3"}, {kDensityEdit, "7800"}},
       {kStrengthEdit, kYoungEdit, kPoissonEdit, kDensityEdit}},
  };
  // Copied before the loop, so that the last check can show that the cancelled material dialog
  // changed nothing.
  const Material material = beam().material;
  for (const NumberDialog& dialog : dialogs) {
    dialog.open();
    for (const auto& [id, text] : dialog.valid) driver.Fill(id, text);
    for (const int field : dialog.fields) {
      ExpectNoNumbersRefused(driver, field, kNoNumberMessage);
      ExpectBeyondDoubleRefused(driver, field);
    }
    driver.Press(kCancel);
  }
  // Letters cannot be turned into a modulus and an angle either.
  tool("Радиальная сила")();
  ExpectSwitchRefused(driver, kVertical, kByModulus, kByComponents);
  driver.Press(kCancel);

  EXPECT_TRUE(BeamItems(beam()).empty());
  EXPECT_TRUE(beam().loads.empty());
  EXPECT_TRUE(beam().segments.front().supports.empty());
  EXPECT_EQ(beam().material, material);
}

// A value of 0 acts on nothing; a mass, a disc or a spring below 0 would shift the natural frequencies to
// figures of no shaft. Forces and moments keep their sign, which is their direction.
TEST_F(MarvekTest, EveryDialogSaysWhyItKeepsAValueThatNoBeamCanHave) {
  AddSegment("100", 20, 40);
  const auto tool = [this](const char* name, std::function<void()> then = {}) {
    return [this, name, then] {
      driver.Menu(std::string("Задать/") + name);
      ClickBeam(10);
      // Calling an empty std::function throws, and most entries pass no extra step.
      if (then) then();
    };
  };
  struct Refusal {
    std::function<void()> open;
    int field;
    std::vector<const char*> texts;
    const char* message;
  };
  // In the entry with 1.7e308 both components fit a double, but their modulus would be about
  // 2.4e308, beyond the largest double of about 1.8e308. The message therefore concerns the
  // modulus and not the field just filled.
  const Refusal refusals[] = {
      {tool("Радиальная сила"), kVertical, {"0"}, "Сила не может быть нулевой"},
      {tool("Радиальная сила", [this] { driver.Press(kByModulus); }),
       kModulus,
       {"0"},
       "Сила не может быть нулевой"},
      {tool("Радиальная сила", [this] { driver.Fill(kHorizontal, "1.7e308"); }),
       kVertical,
       {"1.7e308"},
       "Модуль слишком велик"},
      {tool("Осевая сила"), kValue, {"0"}, "Сила не может быть нулевой"},
      {tool("Момент изгиба"), kVertical, {"0"}, "Момент не может быть нулевым"},
      {tool("Момент кручения"), kValue, {"0"}, "Момент не может быть нулевым"},
      {tool("Присоединенная масса"), kValue, {"0", "-5"}, "Масса должна быть больше нуля"},
      {tool("Момент инерции"), kValue, {"0", "-0.01"}, "Момент инерции должен быть больше нуля"},
      {[this] {
         driver.Menu("Задать/Распределенная нагрузка");
         ClickBeam(10);
         ClickBeam(30);
       },
       kLeftIntensity,
       {"0"},
       "Удельная сила на обеих границах не может быть нулевой"},
      {tool("Опора", [this] { driver.Choose(kSupportType, "Упругая опора"); }),
       kStiffness,
       {"0", "-100"},
       "Модуль упругости опоры должен быть больше нуля"},
      {[this] {
         driver.Menu("Задать/Сегмент");
         ClickBeam(10, MouseButton::kRight);
       },
       kLength,
       {"0", "-5"},
       "Длина сегмента должна быть больше нуля"},
  };
  for (const Refusal& refusal : refusals) {
    refusal.open();
    for (const char* text : refusal.texts) {
      ExpectEntryRefused(driver, refusal.field, text, refusal.message);
      // The picture is named after the title alone, so the second text of the same dialog gives
      // the same name.
      if (refusal.field == kValue) driver.Screenshot(std::string("marvek-refused-") + driver.Title());
    }
    driver.Press(kCancel);
  }
  EXPECT_TRUE(BeamItems(beam()).empty());
  EXPECT_TRUE(beam().loads.empty());
  EXPECT_TRUE(beam().segments.front().supports.empty());
  // The last entry tried to resize the existing segment, so its length has to be checked as well.
  EXPECT_EQ(BeamLength(beam()), 100);

  Place("Осевая сила", {{kPosition, "20"}, {kValue, "-300"}});
  Place("Момент кручения", {{kPosition, "30"}, {kValue, "-40"}});
  // With no window left open, both negative values were accepted at the first attempt.
  EXPECT_EQ(driver.ModalCount(), 0);
  EXPECT_THAT(BeamItems(beam()),
              ElementsAre(testing::Field(&BeamItem::modulus, -300), testing::Field(&BeamItem::modulus, -40)));
}

TEST_F(MarvekTest, ALoadNeedsDistinctBoundsAndGetsThemInOrder) {
  AddSegment("100", 20, 40);
  driver.Menu("Задать/Распределенная нагрузка");
  ClickBeam(10);
  ClickBeam(30);
  // The right bound still holds 30 from the second click, so a left bound of 30 makes the two
  // coincide.
  Confirm({{kLeftBound, "30"}, {kLeftIntensity, "1"}, {kRightIntensity, "2"}});
  EXPECT_EQ(driver.TakeMessage(), "Границы распределенной силы не должны совпадать");
  // With 80 on the left and 30 on the right the ends are swapped, and the intensities go with
  // them: 1 belongs to 80 and 2 to 30, which gives {30, 80, 2, 1}.
  Confirm({{kLeftBound, "80"}});
  EXPECT_THAT(beam().loads, ElementsAre(DistributedLoad{30, 80, 2, 1}));
}

TEST_F(MarvekTest, ClosingTheSectionEditorOrCancellingTheDialogKeepsTheSection) {
  AddSegment("100", 20, 40);
  const SectionProperties before = beam().segments.front().section.properties;
  ClickBeam(10, MouseButton::kRight);
  // The editor accepts this new section, but the segment dialog around it is then cancelled, so
  // the section must not reach the beam.
  DrawRectangleSection(10, 10);
  driver.Press(kCancel);
  EXPECT_EQ(beam().segments.front().section.properties, before);

  EXPECT_EQ(beam().segments.front().section.editor.fourth_layout_flag, 1) << "as for every new section";

  OpenNewSegmentDialog();
  // A new segment has no section yet, and closing the editor's window is not accepting one, so OK
  // must stay disabled.
  driver.Press("Задать сечение");
  driver.CloseWindow();
  EXPECT_FALSE(driver.IsEnabled(kOk)) << "the run before was accepted, this one was not";
}

TEST_F(MarvekTest, SettingsSurviveARestartAndAResizeResetsTheUnits) {
  driver.Menu("Файл/Выход");
  // The program writes its settings on the way out, so it has to be gone before the test puts its
  // own values into the file; otherwise they would be overwritten.
  program.reset();
  const Settings file("marvek.ini");
  file.Write("editor", {{"units", "2"}, {"pal", "4"}, {"gridtype", "3"}, {"gridstep", "2"}, {"scale", "5"}});
  file.Write("CALC", {{"TYPE", "9"}});
  Start();
  driver.Menu("Расчет !");
  driver.Screenshot("marvek-calc-type");
  // The stored 9 is 8 + 1, two bits, and two boxes come up checked.
  EXPECT_TRUE(driver.IsChecked(kStatic) && driver.IsChecked(kTorsion) && !driver.IsChecked(kVerticalBending));
  // Pressing a checked box clears it, so these two presses leave an empty set for OK to refuse.
  driver.Press(kStatic);
  driver.Press(kTorsion);
  driver.Press(kOk);
  EXPECT_EQ(driver.TakeMessage(), "Вы должны выбрать хотя бы один тип расчета.");
  driver.Press(kCancel);
  EXPECT_EQ(program->document().calc_type, 0) << "a refused empty set stays after Cancel";
  Restart();

  EXPECT_EQ(file.Text("editor", "gridstep"), "2.000000");
  EXPECT_EQ(file.Text("CALC", "TYPE"), "0");
  // The reference is taken after the restart because the earlier program object is gone. It stays
  // bound to the live settings, so the checks below see what the menu and the resize change.
  const BeamEditorSettings& settings = program->settings();
  // The file's step of 2 counts in units of 10 mm and becomes 20 here, while saving turned it back
  // into 2.000000 above.
  EXPECT_EQ(settings.grid, (GridSettings{20, GridType::kDots}));
  EXPECT_EQ(settings.palette.number, 0);
  EXPECT_EQ(settings.view.zoom_x, 5);
  driver.Menu("Вид/Линейки");
  EXPECT_EQ(settings.view.mm_per_unit, 10);
  driver.Resize({900, 600});
  EXPECT_EQ(settings.view.mm_per_unit, 1);
}

TEST_F(MarvekTest, ARubberBandShowsItsLengthAndLeavesNoTrail) {
  const Window& window = program->area().window();
  const Image clean = driver.Capture(window);
  driver.Menu("Задать/Сегмент");
  Click({30, 70});
  // Two moves are made so that the band drawn at the first has to be erased at the second. The
  // length runs from the click at 30 to the last position: 110 - 30 = 80.
  for (double x : {50, 110}) driver.MouseMove(window, program->area().ToPixel({x, 80}));
  EXPECT_THAT(driver.Texts(), testing::HasSubstr("L = 80"));
  EXPECT_FALSE(driver.Capture(window) == clean);
  driver.Menu("Задать/Опора");
  // Choosing another tool abandons the unfinished segment, and the picture must equal the one from
  // before, pixel for pixel.
  EXPECT_TRUE(driver.Capture(window) == clean);
  EXPECT_FALSE(driver.IsMenuChecked("Задать/Сегмент"));
}

TEST_F(MarvekTest, TheZoomToolFitsTheDraggedWindowAndLeavesTheBeamAlone) {
  AddSegment("100", 20, 40);
  const Window& window = program->area().window();
  driver.Press(cmd::kZoom);
  EXPECT_TRUE(driver.IsMenuChecked("Установки/Увеличение"));
  driver.Drag(window, program->area().ToPixel({40, 60}), program->area().ToPixel({90, 80}));
  const ViewTransform& view = program->settings().view;
  // The window was dragged from 40 to 90, hence a left edge of 40 and a width of 50. The tolerance
  // allows for corners rounded to whole pixels.
  EXPECT_NEAR(view.world.x0, 40, 0.5);
  EXPECT_NEAR(view.world.width, 50, 0.5);
  EXPECT_EQ(BeamLength(beam()), 100);
  ClickBeam(50, MouseButton::kRight);
  EXPECT_EQ(driver.ModalCount(), 0) << "a right click zooms nothing and edits nothing";
}

// Each dialog's help button opens a topic of its own, which the help file has.
TEST_F(MarvekTest, EveryHelpButtonOpensItsTopic) {
  AddSegment("100", 20, 40);
  const std::pair<std::string, int> kMenuDialogs[] = {
      {"Установки/Единицы", editor_help::kUnits}, {"Установки/Масштаб", editor_help::kScale},
      {"Установки/Сетка", editor_help::kGrid},    {"Установки/Шаг курсора", editor_help::kCursorStep},
      {"Материал", kMaterialHelpContext},         {"Расчет !", help::kCalculationType}};
  for (const auto& [item, topic] : kMenuDialogs) {
    driver.Menu(item);
    // The name is the part after the slash. For an item without one, find returns npos and adding
    // 1 wraps to 0, so the whole name is used.
    driver.Screenshot("marvek-dialog-" + item.substr(item.find('/') + 1));
    driver.Press(kHelp);
    EXPECT_EQ(driver.TakeHelpContext(), topic) << item;
    driver.Press(kCancel);
  }
  driver.Menu("Справка/Содержание");
  EXPECT_EQ(driver.TakeHelpContext(), help::kContents);

  driver.Menu("Материал");
  driver.Press("База данных");
  driver.Screenshot("marvek-dialog-database");
  driver.Press("Помощь");
  EXPECT_EQ(driver.TakeHelpContext(), kMaterialHelpContext);
  // The database window was opened from the material dialog, so both have to be closed before the
  // next menu command.
  driver.CloseModals();

  driver.Menu("Задать/Сегмент");
  ClickBeam(10, MouseButton::kRight);
  driver.Press(kHelp);
  EXPECT_EQ(driver.TakeHelpContext(), help::kSegment);
  driver.Press("Параметры сечения");
  driver.Press(kHelp);
  EXPECT_EQ(driver.TakeHelpContext(), kSectionHelpContext);
  driver.Press(kOk);
  driver.Press("Задать сечение");
  // With the section editor open, the same menu path reaches the editor's own menu, so the
  // expected topic differs from the one checked earlier.
  driver.Menu("Справка/Содержание");
  EXPECT_EQ(driver.TakeHelpContext(), editor_help::kContents);
}

TEST_F(MarvekTest, AColourSchemeColoursTheBeamOnlyWhenConfirmedAndUntilTheProgramEnds) {
  using namespace scheme_dialog;
  const BeamPalette first_start = BuiltInBeamPalette(0);
  ASSERT_EQ(program->settings().palette, first_start);
  const Color kTeal = Color::Rgb(0x008080);
  // Leaves the palette dialog open with the new colour chosen, so that the caller decides between
  // Cancel and OK.
  const auto change_background = [&] {
    driver.Menu("Установки/Палитра");
    EXPECT_EQ(driver.Text(kSchemes), "Default Scheme");
    driver.Choose(kElements, "Background");
    driver.Press(kChangeColor);
    driver.ChooseColor(kTeal);
  };

  change_background();
  driver.Press(kCancel);
  EXPECT_EQ(program->settings().palette, first_start);
  driver.Menu("Установки/Палитра");
  driver.Press(kOk);
  EXPECT_EQ(program->settings().palette, first_start) << "the default scheme is the first start's colours";

  change_background();
  driver.Screenshot("marvek-dialog-palette");
  driver.Press(kOk);
  EXPECT_EQ(program->settings().palette.background, kTeal);
  // The changed scheme is stored, but the palette in use is not: the restarted program shows the
  // first colours until the dialog is confirmed again.
  Restart();
  EXPECT_EQ(program->settings().palette, first_start);
  driver.Menu("Установки/Палитра");
  driver.Press(kOk);
  EXPECT_EQ(program->settings().palette.background, kTeal) << "OK takes the stored scheme as it stands";
}

TEST_F(MarvekTest, TheSectionEditorDrawsItsZoomWindowInTheColourOfSelectedObjects) {
  OpenNewSegmentDialog();
  driver.Press("Задать сечение");
  driver.Menu("Установки/Увеличение");
  const Window& window = driver.FindWindow("Чертёж");
  // Captured with the zoom tool already chosen and the button not yet down, so any difference from
  // the next picture comes from the drag.
  const Image before = driver.Capture(window);
  driver.MouseDown(window, {100, 100});
  driver.MouseMove(window, {200, 160});
  const Image during = driver.Capture(window);
  const Color selected = EditorColors().selected;
  int drawn = 0;
  for (int y = 0; y < window.ClientSize().height; ++y) {
    for (int x = 0; x < window.ClientSize().width; ++x) {
      const Color ground = before.At({x, y});
      if (during.At({x, y}) == ground) continue;
      ++drawn;
      // The frame is drawn by exclusive or: black ground turns into the selected colour itself,
      // white ground into its complement. The casts are needed because ^ yields an int, which
      // braces would refuse to narrow.
      const Color inverted{static_cast<std::uint8_t>(ground.red ^ selected.red),
                           static_cast<std::uint8_t>(ground.green ^ selected.green),
                           static_cast<std::uint8_t>(ground.blue ^ selected.blue)};
      ASSERT_EQ(during.At({x, y}), inverted) << x << ", " << y;
    }
  }
  // The dragged rectangle measures 100 by 60, so its outline has about 320 pixels. Without this
  // check the loop would also pass if nothing had been drawn.
  EXPECT_GE(drawn, 2 * (100 + 60));
  driver.MouseUp(window, {200, 160});
}

TEST_F(MarvekTest, TheAboutBoxIsAnimated) {
  driver.Menu("Справка/О программе");
  const Window& picture = driver.FindWindow(kAnimation);
  const Image first = driver.Capture(picture);
  driver.Advance(70);
  driver.Screenshot("marvek-about");
  EXPECT_FALSE(driver.Capture(picture) == first);
}

}  // namespace
}  // namespace kalvo::beam
