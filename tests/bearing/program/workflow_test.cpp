// Each kind of bearing from an empty window to the printed page, and the file commands.
#include "bearing/calc/calculation.h"
#include "bearing/calc/spread.h"
#include "tests/bearing/program/program_fixture.h"
#include "tests/bearing/reference_cases.h"
#include "tests/support/same_pictures.h"

namespace kalvo::bearing {
namespace {

using testing::HasSubstr;

// Takes each kind of bearing from typed input through calculation, results, saving, reloading and
// printing, then tries the file commands and the failures. A table row gives the texts typed into
// the dialogs and the numbers expected back, and one parameterized test runs each row. The other
// tests mostly load a reference document, spoil one thing and read the message that follows.
// Several compare documents by the bytes of their archives, so a change in what is saved counts as
// a difference.
struct Workflow {
  std::string name;
  ControlId kind;
  std::vector<const char*> geometry;
  std::vector<const char*> conditions;
  const char* brand;
  std::vector<std::pair<ResultId, double>> results;
  const char* samples_title;
  std::vector<const char*> printed;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing row instead
// of its raw bytes.
void PrintTo(const Workflow& workflow, std::ostream* out) { *out << workflow.name; }

class LisbrokWorkflow : public Lisbrok, public testing::WithParamInterface<Workflow> {
 protected:
  void Shoot(const char* window) { driver.Screenshot("lisbrok-" + GetParam().name + "-" + window); }

  // Dialogs are visited in the order in which each makes the next useful: kind, geometry,
  // conditions, oil.
  void EnterInput(const Workflow& workflow) {
    const bool fluid = workflow.kind == kFluidRadio;
    ChooseKind(workflow.kind);
    driver.Menu(kGeometryMenu);
    Shoot("geometry");
    Enter(workflow.geometry);
    driver.Menu(kConditionsMenu);
    Shoot("conditions");
    if (fluid) {
      // Opens a further dialog over the conditions. Enter fills the top one, so the angle must be
      // entered and closed before the conditions themselves.
      driver.Press(kMoreButton);
      Shoot("angle");
      Enter({"180"});
    }
    Enter(workflow.conditions);
    // Kind, geometry and conditions are in, yet the calculation stays disabled until the oil is
    // given too.
    EXPECT_FALSE(driver.IsMenuEnabled("Расчет"));
    driver.Menu(kOilMenu);
    driver.Press(kBrandRadio);
    driver.Choose(kBrandCombo, workflow.brand);
    // The supply zone is a choice for the fluid bearing alone; the radio button is disabled for
    // the other two kinds.
    EXPECT_EQ(driver.IsEnabled(kNonWorkingZoneRadio), fluid);
    if (fluid) driver.Press(kNonWorkingZoneRadio);
    Shoot("oil");
    // The same heat capacity and density as in CaseOf.
    Enter({"1900", "880"});
  }

  // Returns the lines of the list of samples.
  std::vector<std::string> ViewResults(const Workflow& workflow) {
    driver.Menu("Результаты");
    Shoot("results");
    // The comparison is relative, because the values run from 1.4e-5 to about 75: for 74.650 it
    // allows some 0.037 either way. An expected value must therefore not be zero.
    for (auto [id, value] : workflow.results) EXPECT_NEAR(driver.Number(id) / value, 1, 5e-4) << id;
    std::vector<std::string> samples;
    // The semi-fluid row has no title here, so its list stays empty and comparing it before and
    // after loading proves nothing.
    if (workflow.samples_title) {
      driver.Press("Массив");
      Shoot("samples");
      EXPECT_EQ(driver.Title(), workflow.samples_title);
      EXPECT_NEAR(driver.Number(kSampleDeviation), 1.85, 0.3);
      // The figure comes from the same dialog, so only the caption and the unit around it are
      // tested, not the variance.
      EXPECT_THAT(driver.Texts(), HasSubstr("Дисперсия:\n" + driver.Text(kSampleVariance) + "\n[мкм²]"));
      // Read before OK closes the dialog that holds the list.
      samples = driver.Items(kSampleList);
      driver.Press(kOk);
      driver.Press("Гисто");
      Shoot("histogram");
      // Counts pixels of the accent color, so an empty drawing area fails while the exact shape of
      // the bars is left open.
      EXPECT_GT(driver.Capture(driver.FindWindow(kDrawingArea)).Count(kAccentColor), 10000);
      driver.Press(kOk);
    }
    driver.Press(kOk);
    return samples;
  }
};

TEST_P(LisbrokWorkflow, EntersCalculatesSavesLoadsAndPrints) {
  const Workflow& workflow = GetParam();
  EnterInput(workflow);
  // Complete input alone does not open the results; the calculation has to run first.
  EXPECT_FALSE(driver.IsMenuEnabled("Результаты"));
  driver.Menu("Расчет");
  Shoot("main");
  const auto samples = ViewResults(workflow);
  Save(driver.Path("bearing.lbk"));

  // A new program has nothing in memory, so what is shown from here on comes from the file.
  Restart();
  Load(driver.Path("bearing.lbk"));
  // Расчет is not chosen again. The same samples must come back out of the archive, line by line.
  EXPECT_EQ(ViewResults(workflow), samples);
  const std::string page = PrintedPage("lisbrok-" + workflow.name);
  for (const char* text : workflow.printed) EXPECT_THAT(page, HasSubstr(text));
}

// Texts follow the order of the dialogs, which is not that of the structs in reference_cases.h:
// the fluid geometry types 1.6 twice before 0.005 twice, and the thrust conditions type 40 before
// 8. "1,6" and "1e5" show that a decimal comma and an exponent are accepted. Printed texts are
// matched as substrings, so "0.00047" also fits a longer figure. The semi-fluid mean pressure can
// be checked by hand: 5000 / (50 * 60) = 1.66667.
const Workflow kWorkflows[] = {
    {"fluid",
     kFluidRadio,
     {"100", "75", "1.6", "1,6", "0.005", "0.005"},
     {"10000", "1500", "40", "1e5"},
     "T30",
     {{kFluidFilmValue, 0.026322},
      {kCriticalFilmValue, 0.0082},
      {kClearanceValue, 0.06696},
      {kMaxTemperatureValue, 74.650},
      {kMeanTemperatureValue, 63.802},
      {kFrictionPowerValue, 0.47108},
      {kOilFlowValue, 1.4460e-5}},
     "Колебания зазора",
     {"Радиальный подшипник жидкостного трения", "не определен", "T30", "0.0082"}},
    {"semi_fluid",
     kSemiFluidRadio,
     {"50", "60"},
     {"5000", "60", "20", "0.1", "1e5", "60", "0.1", "0.005"},
     "I40",
     {{kFrictionValue, 0.0004726},
      {kRelativeClearanceValue, 0.0005036},
      {kLinerDiameterValue, 50.03},
      {kMeanTemperatureValue, 20.20},
      {kMeanPressureValue, 1.667}},
     nullptr,
     {"полу-жидкостного трения", "0.00047", "1.66667"}},
    {"thrust",
     kThrustRadio,
     {"100", "200", "10", "0.005", "0.005", "1.6", "1.6"},
     {"10000", "1000", "40", "8", "2", "2"},
     "T30",
     {{kSlopeValue, 0.07145},
      {kMeanTemperatureValue, 42.55},
      {kThrustFilmValue, 0.04540},
      {kCriticalFilmValue, 0.0082},
      {kOilFlowValue, 1.097e-4},
      {kHorizontalAngleValue, 9.549},
      {kInclinedAngleValue, 27.81}},
     "Осевые биения",
     {"Упорный подшипник", "Осевая сила", "9.5493"}},
};
// The names become parts of test names, where GoogleTest allows letters, digits and underscores
// but no hyphen.
INSTANTIATE_TEST_SUITE_P(Kinds, LisbrokWorkflow, testing::ValuesIn(kWorkflows),
                         [](const auto& info) { return info.param.name; });

// Does without the fixture, whose constructor would start the program and press OK in an About
// box.
TEST(LisbrokStart, ReportsADatabaseThatDoesNotOpen) {
  Driver driver;
  // The parent folder must exist before a file can be put at the path of the data folder.
  ASSERT_TRUE(CreateFolder(DataFolder().substr(0, DataFolder().rfind('/'))));
  ASSERT_TRUE(ReplaceTextFile(DataFolder(), "a file in place of the folder"));
  BearingProgram program;
  // Starts as true, so the check below passes only when Start has really returned false.
  bool started = true;
  driver.Do([&] { started = program.Start(); });
  EXPECT_EQ(driver.TakeMessage(), "Error Open Data Base !");
  EXPECT_FALSE(started);
}

TEST_F(Lisbrok, OpensTheExample) {
  Load(KALVO_SOURCE_DIR "/examples/bearing.lbk");
  // The results open without a calculation, so the example carries its own. 63.80 agrees with the
  // 63.802 of the fluid workflow.
  driver.Menu("Результаты");
  EXPECT_NEAR(driver.Number(kMeanTemperatureValue), 63.80, 0.005);
}

TEST_F(Lisbrok, PrintsTheInputBeforeAnyCalculation) {
  Load(ThrustCase());
  EXPECT_THAT(PrintedPage("lisbrok-input"), HasSubstr("Вычисления не производились."));
}

TEST_F(Lisbrok, ASecondPrintoutIsTheSamePictureAsTheFirst) {
  Load(FluidCase());
  driver.Menu("Расчет");
  // Different names keep both files, since the comparison needs them side by side.
  PrintedPage("lisbrok-first");
  PrintedPage("lisbrok-second");
  EXPECT_TRUE(SamePictures(driver.Path("lisbrok-first.pdf"), driver.Path("lisbrok-second.pdf")));
}

TEST_F(Lisbrok, ShowsTheWarningsOfACalculationInOrder) {
  // One document earns both warnings: too much load for the film and too hot an inlet.
  Document overloaded = FluidCase();
  overloaded.fluid.conditions.force = 100000;
  overloaded.fluid.conditions.inlet_temperature = 85;
  Load(overloaded);
  driver.Menu("Расчет");
  EXPECT_EQ(driver.TakeMessage(), "Температура маслянного слоя слишком велика.");
  EXPECT_EQ(driver.TakeMessage(), "Минимальная толщина маслянного слоя меньше критической.");
  // Warnings do not withhold the results, unlike the failed heat balance tested below.
  EXPECT_TRUE(driver.IsMenuEnabled("Результаты"));
}

// A sound file with a value that no dialog takes is not damaged: the message names the value and the field's
// range. Cut bytes stay damaged. Either way the open bearing stays.
TEST_F(Lisbrok, RefusesAFileWithAValueThatTheDialogsRefuse) {
  const Bytes example = ReadFile(KALVO_SOURCE_DIR "/examples/bearing.lbk").value();
  Bytes long_one = example;
  ByteWriter length;
  length.F64(1e8);  // the contact length, 75 mm in the example, at the bound that its dialog refuses
  // Overwrites the eight bytes from offset 14 to 21 and leaves the rest of the file sound.
  std::ranges::copy(length.Data(), long_one.begin() + 14);
  const std::string path = driver.Path("long.lbk");
  ASSERT_TRUE(ReplaceFile(path, long_one));
  // Opened first, so that there is a document to lose. It has no results while the example does,
  // so an enabled results menu would betray a partly loaded file.
  Load(ThrustCase());
  Load(path);
  driver.Screenshot("lisbrok-file-value-refused");
  const std::string message = driver.TakeMessage();
  EXPECT_THAT(message,
              testing::StartsWith("В файле: длина контактной зоны 100000000 мм\nДлина контактной зоны"));
  EXPECT_THAT(message, testing::EndsWith("1e+08  \n" + path));
  EXPECT_EQ(WriteBearingArchive(Current()), WriteBearingArchive(ThrustCase()));
  EXPECT_FALSE(driver.IsMenuEnabled("Результаты"));

  const std::string cut = driver.Path("cut.lbk");
  // Twenty bytes end inside the number at offset 14, of which six bytes of eight are left.
  ASSERT_TRUE(ReplaceFile(cut, Bytes(example.begin(), example.begin() + 20)));
  Load(cut);
  EXPECT_EQ(driver.TakeMessage(), cut + " повреждён и не может быть загружен.");
  EXPECT_EQ(WriteBearingArchive(Current()), WriteBearingArchive(ThrustCase()));
}

constexpr char kHeatUnbalanced[] =
    "Тепловой баланс не найден: масло не успевает уносить тепло трения, и его температура растет без "
    "предела. Результаты не получены.";

TEST_F(Lisbrok, AFailedCalculationWithdrawsTheResultsOfAFile) {
  Document document = FluidCase();
  RandomSequence random = NewSpreadSequence();
  Progress progress;
  // Calculated directly, without the window, to get a document whose results are sound before its
  // oil is spoiled.
  Calculate(document, random, progress);
  document.oil.heat_capacity = 1e-12;  // results saved before the oil was changed by hand
  Load(document);
  // The stored results are accepted though they no longer fit the input; only the new calculation
  // finds that out.
  ASSERT_TRUE(driver.IsMenuEnabled("Результаты"));
  driver.Menu("Расчет");
  EXPECT_EQ(driver.TakeMessage(), kHeatUnbalanced);
  EXPECT_FALSE(driver.IsMenuEnabled("Результаты"));
  EXPECT_THAT(PrintedPage("lisbrok-withdrawn"), HasSubstr("Вычисления не производились."));
}

// No oil temperature carries the friction heat away: a thrust bearing whose oil holds no heat, and a radial
// bearing so lightly loaded that its shaft runs nearly centred and lets next to no oil out of its ends, in
// oil that keeps its viscosity however hot. No warning passes for a result; results read from the file are
// withdrawn, and the printout has none.
TEST_F(Lisbrok, SaysThatTheHeatFoundNoBalance) {
  const auto unbalance_thrust = [](Document& document) { document.oil.heat_capacity = 1e-12; };
  const auto unbalance_fluid = [](Document& document) {
    document.fluid.conditions.force = 10;
    // The viscosities at 20 and 80 differ by one part in 10^12, so the curve still falls but is
    // flat in effect.
    document.oil = {OilMode::kTwoPoints, 0, 20, 0.03 * (1 + 1e-12), 80, 0.03, 1900, 880};
  };
  // Each pair is copied into the loop, as the calculation and the spoiling both change the
  // document. The lambdas capture nothing and so convert to plain function pointers.
  for (auto [document, unbalance] : {std::pair<Document, void (*)(Document&)>{ThrustCase(), unbalance_thrust},
                                     {FluidCase(), unbalance_fluid}}) {
    SCOPED_TRACE(static_cast<int>(document.kind));
    RandomSequence random = NewSpreadSequence();
    Progress progress;
    // Must come before the input is spoiled; afterwards there would be no results to save.
    Calculate(document, random, progress);
    unbalance(document);  // results saved before the input was changed by hand
    Load(document);
    ASSERT_TRUE(driver.IsMenuEnabled("Результаты"));
    driver.Menu("Расчет");
    driver.Screenshot("lisbrok-no-balance");
    EXPECT_EQ(driver.TakeMessage(), kHeatUnbalanced);
    // One message is all: no warning about temperature or film may follow it.
    EXPECT_EQ(driver.Message(), "");
    EXPECT_EQ(driver.ModalCount(), 0);
    EXPECT_FALSE(driver.IsMenuEnabled("Результаты"));
    EXPECT_THAT(PrintedPage("lisbrok-no-balance"), HasSubstr("Вычисления не производились."));
  }
}

TEST_F(Lisbrok, ReportsASaveThatCannotBeDone) {
  driver.Shortcut('S');
  EXPECT_EQ(driver.TakeMessage(), "Необходимо выбрать тип перед записью в файл.");
  ChooseKind(kThrustRadio);
  driver.Shortcut('S');
  EXPECT_EQ(driver.TakeMessage(), "Необходимо ввести данные перед записью в файл.");
  Load(ThrustCase());
  // Linux lets no ordinary file be created in /proc. The wording of the message is left open, so
  // only its presence is checked.
  Save("/proc/bearing.lbk");
  EXPECT_NE(driver.TakeMessage(), "");
}

TEST_F(Lisbrok, ReportsABadFileAndKeepsTheDocument) {
  Load(ThrustCase());
  const std::string path = driver.Path("bad.lbk");
  // The first content is not recognized as the program's own; the second is, but breaks off too
  // early. The messages must tell the two apart.
  for (auto [content, message] :
       {std::pair{"text", " не является файлом системы."}, {"LB\x0F", " повреждён"}}) {
    ASSERT_TRUE(ReplaceTextFile(path, content));
    Load(path);
    EXPECT_THAT(driver.TakeMessage(), HasSubstr(path + message));
    EXPECT_EQ(WriteBearingArchive(Current()), WriteBearingArchive(ThrustCase()));
  }
}

TEST_F(Lisbrok, RandomUseLeavesADocumentThatCanBeSavedAndLoaded) {
  // A copy: the user may well save over the open file.
  ASSERT_TRUE(
      ReplaceFile(driver.Path("example.lbk"), ReadFile(KALVO_SOURCE_DIR "/examples/bearing.lbk").value()));
  Load(driver.Path("example.lbk"));
  // Fixed seeds make the sequence repeatable, so a failure can be run again.
  for (unsigned seed = 0; seed < 800; ++seed) {
    driver.RandomAct(seed);
    if (!driver.HasWindow("Lisbroke")) {
      // A copy, because Current() refers into the program that Restart destroys.
      const Document kept = Current();
      Restart();
      // Without a kind there is nothing to put in an archive, and the new program stays empty.
      if (kept.HasKind()) Load(kept);
    }
  }
  driver.CloseModals();
  if (!Current().HasKind()) return;
  Document loaded;
  // Whatever 800 random acts have left must be readable, and must give the same bytes when written
  // again.
  ASSERT_EQ(ReadBearingArchive(WriteBearingArchive(Current()), loaded), ReadStatus::kRead);
  EXPECT_EQ(WriteBearingArchive(loaded), WriteBearingArchive(Current()));
}

}  // namespace
}  // namespace kalvo::bearing
