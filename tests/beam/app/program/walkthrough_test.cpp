// Whole jobs, from an empty window to results, files and the report.
#include <numbers>

#include "platform/system/files.h"
#include "platform/system/text.h"
#include "resources/marvek/strings.h"
#include "tests/beam/app/program/marvek_test.h"
#include "tests/support/damage.h"
#include "tests/support/same_pictures.h"

namespace kalvo::beam {
namespace {

using namespace control;
using testing::AllOf;
using testing::HasSubstr;

constexpr char kStiffnessLabel[] = "Жесткость на кручение, [Н*кв.мм/Град]";

// The helpers act through menus, clicks and dialogs as a user would, and the tests then read the
// document behind the window. Positions given to ClickBeam and to the dialogs are measured along
// the beam.
class WalkthroughTest : public MarvekTest {
 protected:
  // Needs a beam of length 1000 to be there already, since the second support stands at its far
  // end. Only the static calculation is run, so the vibration results are not filled here.
  void LoadSimpleBeam() {
    Place("Опора", {{kPosition, "0"}});
    Place("Опора", {{kPosition, "1000"}});
    Place("Радиальная сила", {{kPosition, "500"}, {kVertical, "-1000"}});
    Calculate({kStatic});
  }

  // Whether the map shows the section at x.
  bool ShowStressMapAt(double x) {
    // The result depends on the state of the beam: the click opens no map when the results were
    // dropped or came from an archive.
    driver.Menu("Результаты/Напряжения в сечении");
    ClickBeam(x);
    return driver.HasWindow("Карта напряжений");
  }

  // Leaves two windows open, the segment dialog and the editor over it. The caller has to leave
  // the editor first and then the dialog.
  void OpenSectionEditorAt(double x) {
    driver.Menu("Задать/Сегмент");
    ClickBeam(x, MouseButton::kRight);
    driver.Press("Задать сечение");
  }

  // Counts modal windows instead of looking for a title, so it serves any button that opens
  // exactly one window. The window that held the button stays open.
  void OpenAndClose(const Driver::Control& button) {
    const int modals = driver.ModalCount();
    driver.Press(button);
    EXPECT_EQ(driver.ModalCount(), modals + 1) << button.id;
    driver.CloseWindow();
  }

  // The click at 10 only brings up the dialog; the position typed into it decides where the
  // support stands.
  void AddSupport(int type, const char* position) {
    driver.Menu("Задать/Опора");
    ClickBeam(10);
    driver.Choose(kSupportType, type);
    // Not every type takes a stiffness. Asking the field itself lets one helper place all the
    // types.
    if (driver.IsEnabled(kStiffness)) driver.Fill(kStiffness, "2000");
    driver.Screenshot("marvek-support");
    Confirm({{kPosition, position}});
  }

  // The two clicks open the dialog for a new load, and the entries then replace its values. Fields
  // that are not in the entries keep what the dialog offers, so a caller may pass a single
  // intensity.
  void AddLoad(int plane, Entries entries) {
    driver.Menu("Задать/Распределенная нагрузка");
    ClickBeam(10);
    ClickBeam(30);
    driver.Press(plane);
    driver.Screenshot("marvek-load");
    Confirm(entries);
  }

  // The segments end at 90, 190 and 260, and everything placed below lies within that length. The
  // editing test relies on the amounts: one item of each kind, four supports and one load in each
  // plane. Add to the shaft only together with the counts expected there.
  void BuildSteppedShaft() {
    AddSegment("90", 15, 15);
    AddSegment("100", 25, 25);
    AddSegment("70", 12, 20);
    driver.Menu("Задать/Заделка на левом конце");
    driver.Press(command::kClampRight);
    AddSupport(0, "45");
    AddSupport(1, "105");
    AddSupport(2, "170");
    AddSupport(3, "215");
    Place("Радиальная сила", {{kPosition, "25"}, {kVertical, "-500"}, {kHorizontal, "200"}});
    Place("Осевая сила", {{kPosition, "80"}, {kValue, "300"}});
    Place("Момент изгиба", {{kPosition, "125"}, {kVertical, "20"}, {kHorizontal, "10"}});
    Place("Момент кручения", {{kPosition, "152"}, {kValue, "30"}});
    Place("Присоединенная масса", {{kPosition, "182"}, {kValue, "5"}});
    Place("Момент инерции", {{kPosition, "200"}, {kValue, "0.01"}});
    AddLoad(kVerticalPlane,
            {{kLeftBound, "220"}, {kRightBound, "255"}, {kLeftIntensity, "-2"}, {kRightIntensity, "-4"}});
    // This load shares no stretch with the vertical one, 50 to 65 against 220 to 255, so the two
    // differ in both plane and place.
    AddLoad(kHorizontalPlane,
            {{kLeftBound, "50"}, {kRightBound, "65"}, {kLeftIntensity, "-1"}, {kRightIntensity, "-1"}});
  }
};

TEST_F(WalkthroughTest, FromADrawnSectionToReactionsDiagramsAndTheStressMap) {
  OpenNewSegmentDialog();
  // A segment without a section cannot be confirmed; drawing one is what makes the button usable.
  EXPECT_FALSE(driver.IsEnabled(kOk));
  DrawRectangleSection(20, 40);
  driver.Screenshot("marvek-segment");
  driver.Press("Параметры сечения");
  driver.Screenshot("marvek-section-parameters");
  // For a rectangle 20 wide and 40 high the area is 20 * 40 = 800, and the moments are 20 * 40^3 /
  // 12 = 106667 and 40 * 20^3 / 12 = 26667. The tolerances are about 1 percent of each value.
  EXPECT_NEAR(driver.Number("Площадь сечения    [кв.мм]"), 800, 8);
  EXPECT_NEAR(driver.Number("вокруг оси X   [мм^4]"), 106667, 1100);
  EXPECT_NEAR(driver.Number("вокруг оси Y   [мм^4]"), 26667, 300);
  // The torsional stiffness is not known from drawing alone. It is read again after the
  // calculation, when it has a value.
  EXPECT_EQ(driver.Text(kStiffnessLabel), "n/def");
  driver.Press(kOk);
  Confirm({{kLength, "1000"}});
  LoadSimpleBeam();

  const ResultDiagrams& statics = program->document().results.statics;
  // The force of 1000 stands midway between the supports, so each carries half of it.
  EXPECT_NEAR(statics.vertical_reactions[0], 500, 1e-6);
  EXPECT_NEAR(statics.vertical_reactions[1], 500, 1e-6);
  // G J in N mm2 per radian of twist, shown per degree.
  const double per_radian = beam().segments.front().section.torsional_stiffness;
  // A stiffness of 0 would let the comparison of texts below pass without showing that anything
  // was calculated.
  ASSERT_GT(per_radian, 0);
  driver.Menu("Задать/Сегмент");
  ClickBeam(100, MouseButton::kRight);
  driver.Press("Параметры сечения");
  // One degree is pi / 180 = 0.01745 radian, so a stored 1e9 is shown as 1.7453e+07. The dialog
  // must use the same five significant digits, because the texts are compared and not the numbers.
  EXPECT_EQ(driver.Text(kStiffnessLabel), Format("%.5g", per_radian * std::numbers::pi / 180));
  driver.Press(kOk);
  driver.Press(kCancel);
  driver.Menu("Результаты/Графики");
  // The buttons are addressed by consecutive ids, both ends included, which makes 14 windows
  // opened one after another over the diagrams.
  for (int button = 1200; button <= 1213; ++button) OpenAndClose(button);
  driver.CloseWindow();

  EXPECT_TRUE(ShowStressMapAt(200));
  OpenSectionEditorAt(200);
  driver.Menu("Файл/Новый");
  EXPECT_FALSE(driver.HasWindow("Карта напряжений")) << "the section editor's New hides it";
  driver.Menu("Файл/Отменить");
  driver.Press(kCancel);

  // That the map opens again shows that leaving the editor by Отменить and the dialog by Cancel
  // kept the section and its results.
  driver.Menu("Результаты/Напряжения в сечении");
  ClickBeam(200);
  EXPECT_TRUE(driver.HasWindow("Карта напряжений"));
  driver.Menu("Файл/Новый");
  // The beam was never saved, so Новый asks first; only after this answer is the document
  // replaced.
  driver.AnswerMessage("Нет");
  EXPECT_FALSE(driver.HasWindow("Карта напряжений"));
  EXPECT_TRUE(program->document().results == BeamResults{});
}

// A hole moved in the section editor: the map, the results and the printed results of the old section go
// until the next calculation.
TEST_F(WalkthroughTest, AMovedHoleTakesTheResultsOfTheOldSectionWithIt) {
  OpenNewSegmentDialog();
  driver.Press("Задать сечение");
  driver.Menu("Файл/Новый");
  driver.Menu("Построение/Прямоугольник/Диагональ");
  ClickSection({50, 50});
  ClickSection({90, 90});
  driver.Menu("Контур/Внешний контур");
  // The point lies on the left side of the rectangle, x = 50, away from the corners, so the click
  // picks the outline.
  ClickSection({50, 55});
  driver.Menu("Построение/Точка/Свободная");
  ClickSection({70, 70});
  driver.Menu("Построение/Окружность/Центр&Радиус");
  ClickSection({70, 70});
  // The second click sets the radius: from (70, 70) to (75, 70) it is 5.
  ClickSection({75, 70});
  driver.Menu("Контур/Внутренний контур");
  ClickSection({75, 70});
  driver.Menu("Файл/Ok");
  Confirm({{kLength, "1000"}});
  LoadSimpleBeam();
  ASSERT_FALSE(program->document().results == BeamResults{});
  ASSERT_TRUE(ShowStressMapAt(200));

  OpenSectionEditorAt(200);
  driver.Menu("Редактирование/Выбрать");
  // The frame from 62 to 78 encloses the circle, which spans 65 to 75, but not the rectangle from
  // 50 to 90, so only the hole is selected.
  DragSection({62, 62}, {78, 78});
  driver.Menu("Редактирование/Переместить");
  // Moves the hole by 8 to the left. It then spans 57 to 67 in x and is still inside the
  // rectangle, which keeps the section valid.
  DragSection({70, 70}, {62, 70});
  driver.Screenshot("marvek-moved-hole");
  EXPECT_FALSE(driver.HasWindow("Карта напряжений"));
  EXPECT_THAT(driver.Texts(), HasSubstr("Отметки контуров сняты"));
  // The move has taken the contour marks off, so both contours are marked again before Ok. The
  // hole is now picked at x = 67, its new right edge.
  driver.Menu("Контур/Внешний контур");
  ClickSection({50, 55});
  driver.Menu("Контур/Внутренний контур");
  ClickSection({67, 70});
  driver.Menu("Файл/Ok");
  driver.Press(kOk);
  EXPECT_TRUE(program->document().results == BeamResults{});
  EXPECT_FALSE(ShowStressMapAt(200));
  driver.Menu("Файл/Печать");
  driver.PrintTo(driver.Path("moved.pdf"));
  std::string report;
  for (const std::string& page : ReadPdfPages(driver.Path("moved.pdf"))) report += page;
  // The segments are still printed, so the report is not simply empty; only the part that rests on
  // a calculation is gone.
  EXPECT_THAT(report, AllOf(HasSubstr("Сегмент"), testing::Not(HasSubstr("Реакции в опорах"))));

  Calculate({kStatic});
  EXPECT_FALSE(program->document().results == BeamResults{});
  EXPECT_TRUE(ShowStressMapAt(200));
}

// Nothing is calculated here, so a frequency above 0 can only have come from the file.
TEST_F(WalkthroughTest, TheExampleOpensWithItsResults) {
  ASSERT_TRUE(ReplaceFile("example.mvs", ReadFile(KALVO_SOURCE_DIR "/examples/shaft.mvs").value()));
  FileCommand("Загрузить", "example.mvs");
  EXPECT_EQ(driver.Message(), "");
  EXPECT_GT(program->document().results.vibrations.torsion.frequencies[0], 0);
}

// Both reports are printed from one loaded beam with nothing done in between, so a difference
// would mean that the first print left something behind.
TEST_F(WalkthroughTest, ASecondReportIsTheSamePictureAsTheFirst) {
  ASSERT_TRUE(ReplaceFile("example.mvs", ReadFile(KALVO_SOURCE_DIR "/examples/shaft.mvs").value()));
  FileCommand("Загрузить", "example.mvs");
  for (const char* name : {"marvek-first.pdf", "marvek-second.pdf"}) {
    driver.Menu("Файл/Печать");
    driver.PrintTo(driver.Path(name));
  }
  EXPECT_TRUE(SamePictures(driver.Path("marvek-first.pdf"), driver.Path("marvek-second.pdf")));
}

TEST_F(WalkthroughTest, ASteppedShaftIsCalculatedPrintedAndRestored) {
  BuildSteppedShaft();
  driver.Screenshot("marvek-shaft");
  Calculate({kStatic, kVerticalBending, kHorizontalBending, kTorsion});
  ASSERT_EQ(driver.Message(), "");
  driver.Menu("Результаты/Графики");
  // Each table opens over the diagrams and has its own button for the mode shape. The shape is
  // closed first, then the table, and the diagrams window after the loop.
  for (int table : {1214, 1215, 1216}) {
    driver.Press(table);
    OpenAndClose("Показать форму");
    driver.CloseWindow();
  }
  driver.CloseWindow();

  driver.Menu("Файл/Печать");
  driver.PrintTo(driver.Path("marvek-report.pdf"));
  std::string report;
  // The pages are joined so that the checks do not depend on which page a heading or a number
  // falls on.
  for (const std::string& page : ReadPdfPages(driver.Path("marvek-report.pdf"))) report += page;
  EXPECT_THAT(report, AllOf(HasSubstr("Сегмент 2"), HasSubstr("Распределенные нагрузки"),
                            HasSubstr("Реакции в опорах"), HasSubstr("Крутильные колебания")));

  const BeamResults& calculated = program->document().results;
  // The numbers are looked for as the report rounds them, two decimals for a reaction and three
  // for a frequency. A change of format in the report has to be made here too.
  EXPECT_THAT(report, AllOf(HasSubstr(Format("%.2f", calculated.statics.vertical_reactions[1])),
                            HasSubstr(Format("%.3f", calculated.vibrations.torsion.frequencies[0]))));

  driver.Menu("Материал");
  driver.Fill("Модуль Юнга, МПа", "70000");
  driver.Press(kOk);
  EXPECT_EQ(beam().material.young, 70000);
  // A copy and not a reference, so that it outlives Restart. It is taken after the material was
  // changed and so holds exactly what is saved next.
  const BeamDocument before = program->document();
  FileCommand("Сохранить", "Shaft.mvs");
  Restart();
  FileCommand("Загрузить", "Shaft.mvs");
  EXPECT_EQ(BeamItems(beam()), BeamItems(before.beam));
  EXPECT_EQ(BeamSupports(beam()), BeamSupports(before.beam));
  EXPECT_EQ(beam().loads, before.beam.loads);
  EXPECT_EQ(beam().material, before.beam.material);
  EXPECT_TRUE(driver.IsMenuChecked("Задать/Заделка на правом конце"));
  const BeamResults& results = program->document().results;
  EXPECT_TRUE(results.vibrations == before.results.vibrations);
  EXPECT_EQ(results.statics[DiagramType::kStress], before.results.statics[DiagramType::kStress]);

  driver.Menu("Результаты/Напряжения в сечении");
  ClickBeam(30);
  EXPECT_FALSE(driver.HasWindow("Карта напряжений")) << "an archive keeps no meshes";
}

TEST_F(WalkthroughTest, RightClicksEditAndDeleteEverything) {
  BuildSteppedShaft();
  const std::pair<std::string, int> kTools[] = {{"Радиальная сила", help::kRadialForce},
                                                {"Осевая сила", help::kAxialForce},
                                                {"Момент изгиба", help::kBendingMoment},
                                                {"Момент кручения", help::kTorsionMoment},
                                                {"Присоединенная масса", help::kMass},
                                                {"Момент инерции", help::kInertia},
                                                {"Опора", help::kSupport}};
  for (const auto& [tool, topic] : kTools) {
    driver.Menu("Задать/" + tool);
    // The click is at 0 although the items stand elsewhere, the support nearest to it at 45: the
    // tool finds an item of its own kind without an exact hit.
    ClickBeam(0, MouseButton::kRight);
    driver.Screenshot("marvek-edit-" + tool);
    driver.Press(kHelp);
    EXPECT_EQ(driver.TakeHelpContext(), topic) << tool;
    Confirm({{kPosition, "5"}});
    // Opening the item again and reading 5 shows that the first dialog moved it, before it is
    // deleted.
    ClickBeam(0, MouseButton::kRight);
    EXPECT_EQ(driver.Number(kPosition), 5) << tool;
    driver.Press(kDelete);
  }
  EXPECT_TRUE(BeamItems(beam()).empty());
  // Of the four supports one was deleted. The clamps at the ends are not counted among them.
  EXPECT_EQ(BeamSupports(beam()).size(), 3u);

  driver.Menu("Задать/Распределенная нагрузка");
  // 250 lies within the vertical load, yet with Shift the click takes the horizontal one, as the
  // load left over shows.
  ClickBeam(250, MouseButton::kRight, {.shift = true});
  driver.Press(kHelp);
  EXPECT_EQ(driver.TakeHelpContext(), help::kDistributedLoad);
  driver.Press(kDelete);
  ASSERT_EQ(beam().loads.size(), 1u);
  EXPECT_EQ(beam().loads.front().plane, LoadPlane::kVertical);

  driver.Menu("Задать/Сегмент");
  // The click at 10 hits whichever segment is first by then: 260 - 90 = 170, 170 - 100 = 70, 70 -
  // 70 = 0.
  for (double length : {170, 70, 0}) {
    ClickBeam(10, MouseButton::kRight);
    driver.Press(kDelete);
    EXPECT_EQ(BeamLength(beam()), length);
  }
  EXPECT_FALSE(driver.IsMenuEnabled("Задать/Заделка на левом конце"));
}

TEST_F(WalkthroughTest, ASavedSectionLoadsIntoAnotherSegment) {
  AddSegment("100", 20, 40);
  // No menu command is needed before this click, because the segment tool is still active after
  // AddSegment.
  ClickBeam(10, MouseButton::kRight);
  driver.Press("Задать сечение");
  driver.Screenshot("marvek-section-editor");
  FileCommand("Сохранить", "missing/Bar.mvc");
  EXPECT_THAT(driver.TakeMessage(), testing::EndsWith("/missing/Bar.mvc\nНет такой папки"));
  FileCommand("Сохранить", "Bar.mvc");
  // The title shows the name in lower case, while the file is found under the name as it was
  // typed.
  EXPECT_THAT(driver.Title(), AllOf(testing::StartsWith("Kalvo Marvek ["), testing::EndsWith("/bar.mvc]")));
  EXPECT_TRUE(FileExists(driver.Path("Bar.mvc")));
  driver.Menu("Файл/Отменить");
  driver.Press(kCancel);

  OpenNewSegmentDialog();
  driver.Press("Задать сечение");
  driver.Menu("Файл/Новый");
  // Ok is refused while the drawing has no section, and the editor stays open, so the file can be
  // loaded into it next.
  driver.Menu("Файл/Ok");
  EXPECT_EQ(driver.TakeMessage(), "Не задано поперечное сечение");
  driver.Menu("Файл/Загрузить");
  EXPECT_THAT(driver.FileTypes(), testing::ElementsAre("Marvek Cross Section (*.mvc)", "All Files (*.*)"));
  driver.ChooseFile(driver.Path("Bar.mvc"));
  driver.Menu("Файл/Ok");
  driver.Press(kOk);
  ASSERT_EQ(beam().segments.size(), 2u);
  // The properties are compared exactly: a section that went through the file must not differ even
  // by rounding.
  EXPECT_EQ(beam().segments.back().section.properties, beam().segments.front().section.properties);
}

TEST_F(WalkthroughTest, ADamagedArchiveThatLoadsCanBeDrawnAndCalculated) {
  AddSegment("1000", 20, 40);
  Place("Опора", {{kPosition, "0"}});
  Place("Момент изгиба", {{kPosition, "100"}, {kVertical, "20"}});
  AddLoad(kVerticalPlane, {{kLeftIntensity, "-2"}});
  driver.Menu("Задать/Заделка на правом конце");
  FileCommand("Сохранить", "whole.mvs");
  // Most of the file is empty results: damage only what describes the beam.
  const Bytes whole = *ReadFile(driver.Path("whole.mvs"));
  // Splits the file at the first "R0", where the results begin. The iterator points into the bytes
  // of the whole file, which must therefore stay unchanged during the loop.
  const auto results = std::ranges::search(whole, std::string_view("R0")).begin();
  ForEachCorruption(Bytes(whole.begin(), results), 20, [&](Bytes damaged) {
    // The results are put back untouched, so that the file is complete apart from the damage to
    // the beam.
    damaged.insert(damaged.end(), results, whole.end());
    ASSERT_TRUE(ReplaceFile(driver.Path("damaged.mvs"), damaged));
    driver.MenuDroppingChanges("Файл/Загрузить");
    driver.ChooseFile(driver.Path("damaged.mvs"));
    // An open window here means that the file was refused. Otherwise the damaged beam was accepted
    // and has to stand a calculation and, below, drawing; the test passes if the program survives
    // both.
    if (driver.ModalCount() == 0) Calculate({kStatic});
    driver.CloseModals();
    driver.Capture(program->area().window());
  });
}

TEST_F(WalkthroughTest, RandomUseLeavesASoundBeam) {
  BuildSteppedShaft();
  // The acts pile up on one beam, so what a seed does depends on the seeds before it. To repeat a
  // failure, run from 0 up to the seed in the message.
  for (unsigned seed = 0; seed < 1200; ++seed) {
    driver.RandomAct(seed);
    if (!driver.HasWindow("Kalvo Marvek")) {
      // A random act may close the program. The document is copied before Start and put back after
      // it, so the beam built up so far is not lost.
      const BeamDocument kept = program->document();
      Start();
      program->document() = kept;
    }
    // Checked after each act, so the first one that leaves an item off the beam, for example by
    // shortening a segment, is named by its seed.
    for (const BeamItem& item : BeamItems(beam())) ASSERT_TRUE(IsOnBeam(beam(), item.position)) << seed;
  }
}

TEST_F(WalkthroughTest, FileFailuresAreReportedAndChangeNothing) {
  FileCommand("Сохранить", "empty.mvs");
  // With no beam to describe, only the header of 8 bytes is written.
  EXPECT_EQ(ReadFile(driver.Path("empty.mvs"))->size(), 8u);
  AddSegment("100", 20, 40);
  FileCommand("Сохранить", "whole.mvs");
  Bytes cut = *ReadFile(driver.Path("whole.mvs"));
  cut.resize(cut.size() / 2);
  ASSERT_TRUE(ReplaceFile(driver.Path("cut.mvs"), cut));
  ASSERT_TRUE(ReplaceTextFile(driver.Path("other.mvs"), "something else"));

  // The first file has a proper header but ends halfway, the second does not begin as an archive
  // at all, and each gets its own message.
  const std::pair<const char*, const char*> cases[] = {{"cut.mvs", "Файл поврежден"},
                                                       {"other.mvs", "is not a valid Marvek archive file"}};
  for (const auto& [name, message] : cases) {
    FileCommand("Загрузить", name);
    EXPECT_THAT(driver.TakeMessage(), HasSubstr(message));
  }
  driver.Menu("Файл/Загрузить");
  EXPECT_THAT(driver.FileTypes(), testing::ElementsAre("Marvek archive (*.mvs)", "All Files (*.*)"));
  driver.ChooseFile(driver.Path("empty.mvs"));
  // The empty file loads without a message and leaves the beam in place. The length also shows
  // that the two refused files before it changed nothing.
  EXPECT_EQ(BeamLength(beam()), 100);
  FileCommand("Сохранить", "missing/beam.mvs");
  EXPECT_EQ(driver.TakeMessage(),
            "Не удалось сохранить файл\n" + driver.Path("missing/beam.mvs") + "\nНет такой папки");

  // A file system with no space left: the user may still try, and then the write fails.
  driver.Menu("Файл/Сохранить");
  driver.ChooseFile("/proc/beam.mvs");
  // Answered with no: the save is given up and no further message follows.
  EXPECT_EQ(driver.TakeMessage(false), "Нет места на диске\n Сохранить?");
  EXPECT_EQ(driver.Message(), "");
  driver.Menu("Файл/Сохранить");
  driver.ChooseFile("/proc/beam.mvs");
  // Answered with yes this time: the write is tried, and its failure brings the second message.
  EXPECT_EQ(driver.TakeMessage(), "Нет места на диске\n Сохранить?");
  EXPECT_EQ(
      driver.TakeMessage(),
      "Не удалось сохранить файл\n/proc/beam.mvs\nНет права записи в папку или файл, или нет места на диске");
}

}  // namespace
}  // namespace kalvo::beam
