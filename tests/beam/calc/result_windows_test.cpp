/*
 * Drives the real frame, dialogs, stress map and printed report as a user would and reads back
 * titles, messages, button states and PDF text. Calculate stores the beam and fills the results,
 * and the results dialog and the report then read both from the fixture. Work on windows goes
 * through the driver, and a dialog may still be open when a helper returns, so the next step of a
 * test acts on that dialog. Tests that skip Calculate check what is shown for empty results.
 */
#include <gmock/gmock.h>

#include "beam/calc/report/report.h"
#include "beam/calc/windows/calculate_command.h"
#include "beam/calc/windows/result_graphs.h"
#include "beam/calc/windows/results_dialog.h"
#include "beam/calc/windows/stress_map.h"
#include "core/analysis/ui/results_window.h"
#include "platform/system/files.h"
#include "platform/system/text.h"
#include "platform/ui/frame.h"
#include "resources/common/analysis_strings.h"
#include "resources/common/editor_strings.h"
#include "resources/marvek/result_dialogs.h"
#include "tests/beam/calc/sample_beams.h"
#include "tests/core/analysis/samples.h"
#include "tests/core/editor/editor_user.h"
#include "tests/support/driver.h"
#include "tests/support/pdf_words.h"

namespace kalvo::beam {
namespace {

using namespace result_control;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr CalcType kEverything = kCalcStatic | kCalcHorizontalBending | kCalcVerticalBending | kCalcTorsion;

// The shoulder is at 400. There is no load and no clamp, so a test must add a load before a static
// run, and any torques or axial forces it adds must balance to be accepted.
SampleBeam SteppedShaft() {
  return SampleBeam().Segment(400, DrawnRound(40)).Segment(600, DrawnRound(60)).Supports({0, 1000});
}

class ResultWindows : public testing::Test {
 protected:
  void SetUp() override {
    driver_.Do([&] { frame_.Show(); });
  }
  // Runs before the members are destroyed, so no dialog is left open over a frame that is going
  // away.
  void TearDown() override { driver_.CloseModals(); }

  void Calculate(Beam beam, CalcType calc_type) {
    // Stored first, because the results dialog and the report opened later refer to this beam.
    beam_ = std::move(beam);
    driver_.Do([=, this] { CalculateBeam(frame_, beam_, calc_type, results_); });
  }
  void OpenResults(CalcType calc_type) {
    // The type is captured by value: the dialog stays open while the test goes on, after this
    // function's parameter is gone.
    driver_.Do([=, this] { ShowResultsDialog(frame_, beam_, calc_type, results_); });
  }
  void StartPrinting() {
    driver_.Do([&] { PrintBeamReport(frame_, printer_, beam_, results_, BuiltInBeamPalette(0)); });
  }
  // Gives the text of the printed file, one string for each page, so page 1 is at index 0.
  std::vector<std::string> Print(std::string_view name) {
    StartPrinting();
    driver_.PrintTo(driver_.Path(name));
    return ReadPdfPages(driver_.Path(name));
  }

  // Declared before the frame, so it is destroyed after it.
  Driver driver_;
  Frame frame_{"Beam"};
  Printer printer_;
  Beam beam_;
  BeamResults results_;
};

// Each refusal must reach the user as a message, and taking that message lets the next calculation
// begin.
TEST_F(ResultWindows, RefusalsAreExplained) {
  Calculate(SimplySupported(), kCalcStatic);
  EXPECT_EQ(driver_.TakeMessage(), "Не задана нагрузка");
  Calculate(Shaft().Supports({0, 500, 500.001, 1000}).Force(500, 1), kCalcStatic);
  EXPECT_THAT(driver_.TakeMessage(), HasSubstr("слишком близко"));
  // Without a clamp nothing holds the shaft against turning.
  Calculate(SimplySupported().Force(500, 1).Torque(300, 50).Torque(700, -49.9), kCalcStatic);
  driver_.Screenshot("beam-torques-not-held");
  EXPECT_THAT(driver_.TakeMessage(), HasSubstr("Крутящие моменты не уравновешены"));
  // The refused run must leave no diagrams behind.
  EXPECT_EQ(results_.statics, ResultDiagrams{});
  driver_.Do([&] { EXPECT_FALSE(ComputeSectionGeometry(frame_, {})); });
  EXPECT_EQ(driver_.TakeMessage(), "Не задано поперечное сечение");
  // The sides fit a double, but the second moment of area is of the order of 1e80^4 = 1e320, past
  // its largest value of about 1.8e308.
  driver_.Do([&] { EXPECT_FALSE(ComputeSectionGeometry(frame_, samples::Rectangle(1e80, 1e80))); });
  EXPECT_THAT(driver_.TakeMessage(), HasSubstr("слишком велико"));
  // The added segment follows 400 + 600 mm, so it starts at 1000. Segments are counted from 0 in
  // the message, which makes this third one number 2.
  Calculate(SteppedShaft().Segment(200, DrawnRoundWithHole(40, 0, 1e-5)).Force(500, 1), kCalcStatic);
  driver_.Screenshot("beam-section-refused");
  EXPECT_EQ(driver_.TakeMessage(),
            "Сегмент 2 (от 1000.0 мм): отверстие сечения меньше ячейки сетки конечных элементов");
}

TEST_F(ResultWindows, EveryDiagramAndTableOpens) {
  Calculate(SimplySupported().Force(500, -1000), kEverything);
  OpenResults(kEverything);
  driver_.Screenshot("beam-results");
  driver_.Press("Справка");
  EXPECT_EQ(driver_.TakeHelpContext(), result_help::kResults);
  // The diagram buttons have consecutive ids right after the reactions button, in the order of
  // DiagramType, which starts at 1. Inserting a control between them would break this loop.
  for (int type = 1; type <= kDiagramCount; ++type) {
    driver_.Press(kReactions + type);
    EXPECT_EQ(driver_.Title(), DiagramGraph(results_.statics, static_cast<DiagramType>(type), 1000).title);
    if (type == 2) driver_.Screenshot("beam-diagram");
    driver_.CloseWindow();
  }
  driver_.Press("Реакции в опорах");
  // The counter shows the first of two rows, one for each support.
  EXPECT_EQ(driver_.Text(kRowCounter), "1/2");
  driver_.Screenshot("beam-reactions");
  driver_.Press("Справка");
  EXPECT_EQ(driver_.TakeHelpContext(), result_help::kReactions);
  driver_.Press("OK");

  driver_.Press("Крутильные колебания");
  // Moves from the first mode to the second, so the title below proves that the graph follows the
  // selected row.
  driver_.PressKey(Key::kDown);
  driver_.Screenshot("beam-frequencies");
  driver_.Press("Показать форму");
  EXPECT_EQ(driver_.Title(), "2 - я собственная форма балки");
  driver_.Screenshot("beam-mode");
  driver_.CloseWindow();
  // With the graph closed, help must again belong to the frequency table that opened it.
  driver_.Press("Справка");
  EXPECT_EQ(driver_.TakeHelpContext(), result_help::kFrequencies);
}

// Before a static run, or after one that was refused, there are no diagrams to show: flat lines at 0 would
// pass for results.
TEST_F(ResultWindows, NoDiagramsAreOfferedWithoutAStaticResult) {
  for (const bool refused : {false, true}) {
    if (refused) {
      // A successful run comes first, so that the refusal after it has diagrams to take away.
      Calculate(SimplySupported().Force(500, -1000), kCalcStatic);
      Calculate(SimplySupported().Force(500, -1000).Torque(300, 50), kCalcStatic);
      EXPECT_THAT(driver_.TakeMessage(), HasSubstr("Крутящие моменты не уравновешены"));
    }
    OpenResults(kCalcStatic);
    // Covers the reactions button as well as the button of each diagram, hence the inclusive
    // bound.
    for (int id = kReactions; id <= kReactions + kDiagramCount; ++id)
      EXPECT_FALSE(driver_.IsEnabled(id)) << id << (refused ? " after a refusal" : "");
    driver_.CloseModals();
  }
}

TEST_F(ResultWindows, OnlyTheChosenCalculationsAreOfferedAndAnEmptyTableHasNoMode) {
  // Nothing has been calculated, yet the requested torsion table can be opened. It is just empty.
  OpenResults(kCalcTorsion);
  for (int id = kReactions; id < kTorsionModes; ++id) EXPECT_FALSE(driver_.IsEnabled(id)) << id;
  driver_.Press(kTorsionModes);
  driver_.Press("Показать форму");
  // Still the title of the table: without a row there is no shape to open.
  EXPECT_EQ(driver_.Title(), "Собственные частоты балки");
}

TEST_F(ResultWindows, RandomUseOfTheResultsChangesNothing) {
  Calculate(SteppedShaft().Force(500, -1000).Mass(650, 2).Torque(200, 10), kEverything);
  // A copy to compare with after all the random acts, since the dialogs work on the fixture's own
  // results.
  const BeamResults before = results_;
  for (unsigned seed = 0; seed < 400; ++seed) {
    // An act may close the last dialog, and without reopening it the remaining seeds would have
    // nothing to act on.
    if (driver_.ModalCount() == 0) OpenResults(kEverything);
    driver_.RandomAct(seed);
  }
  EXPECT_EQ(results_, before);
}

// The torque entered at the free end is carried by the whole shaft, so the graph must show the
// same 100 in the unit of its label. The last point is at 990 because the hundred points start at
// 0 and are 10 apart.
TEST_F(ResultWindows, GraphsAreInTheUsersUnits) {
  Calculate(Shaft().ClampLeft().Torque(1000, 100), kCalcStatic);
  const Graph torque = DiagramGraph(results_.statics, DiagramType::kTorsionMoment, 1000);
  EXPECT_EQ(torque.y_label, "Момент кручения, Н x м");
  EXPECT_DOUBLE_EQ(torque.points.back().x, 990);
  EXPECT_DOUBLE_EQ(torque.points.back().y, 100);
  EXPECT_NEAR(DiagramGraph(results_.statics, DiagramType::kTwist, 1000).points.back().y, 0.28212, 1e-5);
}

TEST_F(ResultWindows, StressMapNeedsASolvedSectionAndOutlivesTheBeam) {
  StressMap map(frame_);
  // Without a static run the map declines and opens no window.
  EXPECT_FALSE(map.ShowSectionStressAt(200, SteppedShaft(), results_.statics));
  EXPECT_FALSE(driver_.HasWindow("Карта напряжений"));

  Calculate(SteppedShaft().Force(500, -1000), kCalcStatic);
  driver_.Do([&] { EXPECT_TRUE(map.ShowSectionStressAt(700, beam_, results_.statics)); });
  // The map is already open here. Resizing it afterwards makes it draw again, so it must not need
  // the segments that have just been cleared.
  ClearBeam(beam_);
  driver_.Activate("Карта напряжений");
  driver_.Resize({900, 600});
  driver_.Screenshot("beam-stress-map");
  driver_.Do([&] { map.Hide(); });
  EXPECT_FALSE(driver_.HasWindow("Карта напряжений"));
}

// A rectangle 20 wide and 40 high under M = 667 x 330 N mm: the map, its readout on the top fibre and
// the printed section page give M / W, the stress at the extreme fibre.
TEST_F(ResultWindows, TheStressMapAndTheReportGiveTheStressOfTheExtremeFibre) {
  Calculate(SampleBeam().Segment(1000, DrawnRectangle(20, 40)).Supports({0, 1000}).Force(333, -1000),
            kCalcStatic);
  // The left support carries 1000 * (1000 - 333) / 1000 = 667 N, and 330 is the last grid point
  // before the force. The moment of 220110 N mm over W = 20 * 40^2 / 6 = 5333 mm^3 gives about
  // 41.3 MPa.
  const double fibre = 667 * 330 / (20 * 40 * 40 / 6.0);
  StressMap map(frame_);
  driver_.Do([&] { ASSERT_TRUE(map.ShowSectionStressAt(330, beam_, results_.statics)); });
  driver_.Activate("Карта напряжений");
  driver_.Screenshot("beam-rectangle-stress-map");
  // Both corners and the middle of the top edge: bending in the vertical plane stresses the whole
  // edge alike, and the corners show whether the readout still works on the very outline.
  for (const double x : {-10.0, 0.0, 10.0}) {
    EditorUser(driver_, map.window()->area()).MoveTo({x, 20});
    const std::string texts = driver_.Texts();
    const std::string label = "Напряжение: ";
    // Keeps the number between the label and the next space. Text that is not a number becomes
    // NAN, which fails the comparison.
    const std::string_view rest = std::string_view(texts).substr(texts.find(label) + label.size());
    EXPECT_NEAR(ParseNumber(rest.substr(0, rest.find(' '))).value_or(NAN) / fibre, 1, 1e-3) << x;
  }
  EXPECT_NEAR(results_.statics[DiagramType::kStress][33] / fibre, 1, 1e-3);

  Print("beam-rectangle.pdf");
  const std::vector<PdfWord> words = PdfWords(driver_.Path("beam-rectangle.pdf"), 2);
  // The report's value is found by its place: the first number to the right of this word on the
  // same printed line, give or take 2 units of height.
  const auto label = std::ranges::find(words, "опасном", &PdfWord::text);
  ASSERT_NE(label, words.end());
  const auto value = std::ranges::find_if(words, [&](const PdfWord& word) {
    return std::abs(word.bottom - label->bottom) < 2 && word.left > label->right && ParseNumber(word.text);
  });
  // Stops the test before the end iterator could be dereferenced.
  ASSERT_NE(value, words.end());
  EXPECT_NEAR(*ParseNumber(value->text) / fibre, 1, 1e-3) << value->text;
}

// A cantilever tube 80 across with a wall of 1.5 under a torque of 100 N m at its tip: the largest shear on
// its stress map is T r / J, the equivalent stress over the root of 3.
TEST_F(ResultWindows, TheStressMapOfAThinTubeGivesItsShear) {
  Calculate(SampleBeam().Segment(1000, DrawnRoundWithHole(80, 0, 38.5)).ClampLeft().Torque(1000, 100),
            kCalcStatic);
  StressMap map(frame_);
  driver_.Do([&] { ASSERT_TRUE(map.ShowSectionStressAt(500, beam_, results_.statics)); });
  driver_.Screenshot("beam-tube-stress-map");
  // The torque of 100 N m is 1e5 N mm, the outer radius 40 and the inner diameter 80 - 2 * 1.5 =
  // 77. J is about 570100 mm^4 and the shear about 7.02 MPa, so the diagram should hold about
  // 12.15.
  const double shear = 1e5 * 40 / (std::numbers::pi / 32 * (std::pow(80, 4) - std::pow(77, 4)));
  EXPECT_NEAR(results_.statics[DiagramType::kStress][50] / std::sqrt(3) / shear, 1, 0.015);
}

// A section 200 x 200 with a hundred holes of radius 0.5 cannot have all the cells that its holes ask for
// within an archive's count of triangles: the calculation says that their stresses come out low. A tube has
// all it asks for, and nothing is said.
TEST_F(ResultWindows, ASectionMeshedCoarserThanItsHolesNeedSaysSo) {
  SegmentSection perforated = DrawnRectangle(200, 200);
  for (int i = 0; i < 100; ++i) {
    // Ten rows of ten at a pitch of 20. The integer division picks the row: i = 37 gives the
    // centre (50, -30). The outermost holes stay 9.5 inside the outline.
    const Point2D centre{-90 + i % 10 * 20.0, -90 + i / 10 * 20.0};
    perforated.drawing.surface.inner.push_back(
        {BuildCircleCentreRadius(perforated.drawing, kFinite, centre, centre + Point2D{0.5, 0}, {})});
  }
  Progress silent;
  // The holes were added after the rectangle was made, so its properties have to be computed again
  // to match the drawing.
  perforated.properties = ComputeSectionProperties(perforated.drawing, silent);
  for (const auto& [name, section, warned] :
       {std::tuple{"tube", DrawnRoundWithHole(80, 0, 38.5), false}, {"perforated", perforated, true}}) {
    Calculate(SampleBeam().Segment(1000, section).ClampLeft().Torque(1000, 100), kCalcStatic);
    EXPECT_EQ(warned ? driver_.TakeMessage() : driver_.Message(), warned ? analysis_text::kCoarseMesh : "")
        << name;
  }
}

TEST_F(ResultWindows, StressMapCommandsWork) {
  StressMap map(frame_);
  Calculate(SteppedShaft().Force(500, -1000), kCalcStatic);
  driver_.Do([&] { map.ShowSectionStressAt(700, beam_, results_.statics); });
  driver_.Activate("Карта напряжений");
  // Each dialog is cancelled after its help topic is checked, so that the next menu command finds
  // no dialog in its way.
  for (const auto& [command, topic] :
       {std::pair{"Единицы", editor_help::kUnits}, {"Масштаб", editor_help::kScale}}) {
    driver_.Menu(command);
    driver_.Press("Справка");
    EXPECT_EQ(driver_.TakeHelpContext(), topic) << command;
    driver_.Press("Отмена");
  }
  driver_.Menu("Палитра");
  EXPECT_EQ(driver_.Title(), "Палитра");
  driver_.Press("Ok");
  // Accepting the palette is enough to have its section written to the settings file, even with no
  // colour changed.
  EXPECT_THAT(ReadTextFile(driver_.Path("config/kalvo/marvek.ini")).value_or(""), HasSubstr("[PALETTE]"));
  driver_.Activate("Карта напряжений");
  driver_.Menu("Закрыть");
  EXPECT_FALSE(driver_.HasWindow("Карта напряжений"));
}

TEST_F(ResultWindows, ReportHasEveryPageAndChangesNothing) {
  SampleBeam sample = SteppedShaft().Force(500, -1000).Load({600, 900, 1, 2, LoadPlane::kHorizontal});
  // The axial forces of 7 and -7 and the torques of 3 and -3 cancel out, because the two supports
  // of this shaft would hold neither.
  sample.Item(ItemKind::kBendingMoment, 800, 5, 30)
      .Item(ItemKind::kAxialForce, 100, 7)
      .Item(ItemKind::kAxialForce, 300, -7)
      .Torque(250, 3)
      .Torque(750, -3)
      .Mass(650, 2)
      .Disc(900, 0.125);
  Beam beam = sample;
  // Only the last segment is switched to other units, so the report must take the units from each
  // section: square millimetres on the page of segment 0, square centimetres on that of segment 1.
  // There the area of the 60 mm round, 2827 sq. mm, reads as 28.27.
  SetUnitsIndex(beam.segments.back().section.editor.view, 1);
  Calculate(beam, kEverything);
  const BeamResults before = results_;

  const std::vector<std::string> pages = Print("beam-report.pdf");
  // The pages are indexed below, so too short a report has to stop the test here.
  ASSERT_GE(pages.size(), 4u);
  EXPECT_THAT(pages[0], HasSubstr("Страница: 1"));
  // The moment rises towards the force at 500, so the last point before the shoulder is the worst
  // of segment 0.
  const double shoulder = results_.statics[DiagramType::kStress][39];
  EXPECT_THAT(pages[1],
              AllOf(HasSubstr("Сегмент 0"), HasSubstr("кв.мм"), HasSubstr(Format("%.3f", shoulder))));
  EXPECT_THAT(pages[2],
              AllOf(HasSubstr("Страница: 3"), HasSubstr("Сегмент 1"), HasSubstr("кв.см"), HasSubstr("28.2")));
  // The tables are searched as one text, so the test does not depend on the page on which each of
  // them falls.
  std::string tables;
  for (std::size_t i = 2; i < pages.size(); ++i) tables += pages[i];
  for (const std::string& text : {std::string("Радиальные силы"),
                                  {"Моменты изгиба"},
                                  {"Осевые силы"},
                                  {"Моменты кручения"},
                                  {"Сосредоточенные массы"},
                                  {"0.125"},
                                  {"Крутильные колебания"},
                                  Format("%.2f", results_.statics.vertical_reactions[1]),
                                  Format("%.3f", results_.vibrations.horizontal.frequencies[0])}) {
    EXPECT_THAT(tables, HasSubstr(text));
  }
  // One row of the distributed loads: its number, the letter of its plane, and where it starts and
  // ends. The space after the number is optional in the extracted text.
  EXPECT_THAT(tables, testing::ContainsRegex("0 ?Г +600.00 +900.00"));
  EXPECT_EQ(results_, before);
}

TEST_F(ResultWindows, ReportOfAnUncalculatedBeamListsItsDistributedLoadsOverPages) {
  SampleBeam sample = SampleBeam().Segment(1000, DrawnRound(40));
  for (int i = 0; i < 30; ++i) sample.Load({10.0 * i, 1000, -1, -1});
  // Assigned without calculating, so the results are empty: the report must still give the area of
  // the section, but no stresses and no reactions.
  beam_ = sample;
  const std::vector<std::string> pages = Print("beam-loads.pdf");
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_THAT(pages[1],
              AllOf(HasSubstr("Площадь"), HasSubstr("Распределенные нагрузки"), Not(HasSubstr("МПа"))));
  // The table runs on to the last page. Its heading has to be there too, along with load 29, the
  // last of the thirty when counted from 0.
  EXPECT_THAT(pages[2], AllOf(HasSubstr("Удельная сила на"), testing::ContainsRegex("29 ?В"),
                              Not(HasSubstr("Реакции"))));
}

// Values stand on their row's lower line, as the second line of a two-line header stands on the header's:
// from that line to the first row's values is one row's pitch.
TEST_F(ResultWindows, TableValuesStandOnTheLowerLineOfTheirRows) {
  SampleBeam sample = SampleBeam().Segment(1000, DrawnRound(40));
  for (double position : {100, 200, 300}) sample.Item(ItemKind::kRadialForce, position, 11, 0);
  beam_ = sample;
  const int pages = static_cast<int>(Print("beam-tables.pdf").size());
  std::vector<PdfWord> words;
  for (int page = 1; page <= pages; ++page) {
    const std::vector<PdfWord> more = PdfWords(driver_.Path("beam-tables.pdf"), page);
    // Keeps the words of the page that holds the table, recognised by the position of its first
    // row.
    if (std::ranges::find(more, "100.00", &PdfWord::text) != more.end()) words = more;
  }
  const auto bottom = [&](const std::string& text) {
    const auto found = std::ranges::find(words, text, &PdfWord::text);
    // A missing word gives NAN, so the checks below fail instead of comparing with some default
    // height.
    return found == words.end() ? NAN : found->bottom;
  };
  // Heights grow down the page, so the distance from the first row to the second is positive.
  const double pitch = bottom("200.00") - bottom("100.00");
  ASSERT_GT(pitch, 5);
  EXPECT_NEAR(bottom("300.00") - bottom("200.00"), pitch, 0.02 * pitch);
  EXPECT_NEAR(bottom("100.00") - bottom("левого"), pitch, 0.03 * pitch);
  EXPECT_NEAR(bottom("Расстояние") + pitch, bottom("левого"), 0.03 * pitch)
      << "the header's lines are a row apart";
}

TEST_F(ResultWindows, PrintingStopsWithoutABeamOrAPrinter) {
  // An empty beam does not even bring up the print dialog.
  StartPrinting();
  EXPECT_EQ(driver_.ModalCount(), 0);

  beam_ = SteppedShaft();
  StartPrinting();
  // The folder does not exist, so the file cannot be created. The user must get a message, and no
  // dialog may stay open after it.
  driver_.PrintTo(driver_.Path("missing/report.pdf"));
  EXPECT_NE(driver_.TakeMessage(), "");
  EXPECT_EQ(driver_.ModalCount(), 0);
}

}  // namespace
}  // namespace kalvo::beam
