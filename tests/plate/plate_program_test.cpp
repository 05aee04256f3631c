// The plate program through its windows: the three tasks, their input, the archive and the report.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <regex>

#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "platform/system/text.h"
#include "resources/common/analysis_windows.h"
#include "resources/common/coordinates_dialog.h"
#include "resources/common/corner_dialogs.h"
#include "resources/common/option_dialogs.h"
#include "resources/sevrin/menus.h"
#include "tests/plate/plate_user.h"
#include "tests/support/number_fields.h"
#include "tests/support/same_pictures.h"

namespace kalvo::plate {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

std::string Repeated(std::string_view text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

struct PdfWord {
  std::string text;
  double left, top, right;  // in points
};

// The words of one page, in the order in which the page holds them.
std::vector<PdfWord> WordTops(const std::string& pdf, int page) {
  const std::string command = Format("pdftotext -f %d -l %d -bbox '%s' -", page, page, pdf.c_str());
  std::FILE* reader = popen(command.c_str(), "r");
  std::string html;
  char buffer[4096];
  while (std::size_t read = std::fread(buffer, 1, sizeof buffer, reader)) html.append(buffer, read);
  pclose(reader);
  std::vector<PdfWord> words;
  const std::regex word(R"re(xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
    words.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
  return words;
}

class PlateTest : public testing::Test, protected PlateUser {
 protected:
  std::string CalculateError() {
    driver.Menu("Расчёт");
    return driver.TakeMessage();
  }

  // The number after `label` in the status line of the map, with the cursor at the point.
  double Readout(const std::string& title, Point2D point, const std::string& label) {
    driver.Activate(title);
    EditorUser(driver, program.results().area()).MoveTo(point);
    const std::string texts = driver.Texts();
    const std::string_view rest = std::string_view(texts).substr(texts.find(label) + label.size());
    return ParseNumber(rest.substr(0, rest.find_first_of(" \n"))).value_or(NAN);
  }

  void File(std::string_view item, std::string_view name) {
    driver.Menu("Файл/" + std::string(item));
    driver.ChooseFile(driver.Path(name));
  }

  std::string Report(const std::string& name) {
    program.results().Hide();
    driver.Menu("Файл/Печать");
    driver.PrintTo(driver.Path(name));
    std::string text;
    for (const std::string& page : ReadPdfPages(driver.Path(name))) text += page;
    return text;
  }
};

TEST_F(PlateTest, CommandsWaitForATaskAndEachCheckGivesItsMessage) {
  EXPECT_FALSE(driver.IsMenuEnabled("Расчёт"));
  EXPECT_FALSE(driver.IsEnabled(cmd::kDrawPalette));
  ChooseTask(TaskType::kHeat);
  EXPECT_EQ(CalculateError(), "Не определена поверхность");
  EXPECT_THAT(Report("empty.pdf"), AllOf(HasSubstr("Площадь"), Not(HasSubstr("Диапазон"))));
  DrawPlate();
  EXPECT_EQ(CalculateError(), "Ошибка: не задана температура на границе");
  ChooseTask(TaskType::kPlaneStress);
  EXPECT_EQ(CalculateError(), "Ошибка: нет внешних сил");
  LoadEdge("Данные/Распределенная нагрузка", 120, "100");
  EXPECT_EQ(CalculateError(), "Ошибка: не заданы закрепления");
  user.Use("Данные/Закрепление точки", {{20, 20}});
  EXPECT_EQ(CalculateError(), "Ошибка: не заданы закрепления");  // It would turn about one point.
  EXPECT_FALSE(program.results().IsVisible());
}

TEST_F(PlateTest, ACentralForceGivesAUniformStress) {
  ChooseTask(TaskType::kTorsionBending);
  DrawPlate();
  user.Use("Данные/Нормальная сила", {{70, 45}});
  driver.Screenshot("normal_force");
  // One character more than each field holds.
  driver.Fill(force_dialog::kDesignation, Repeated("Ж", 64));
  driver.Fill(force_dialog::kIndex, Repeated("i", 16));
  Enter(force_dialog::kValue, "10000");
  const Force& force = analysis.loading.normal_forces.at(0);
  EXPECT_EQ(force.designation, Repeated("Ж", 63));
  EXPECT_EQ(force.index, Repeated("i", 15));
  driver.Menu("Расчёт");
  driver.Menu("Результаты");
  driver.Screenshot("summary");
  EXPECT_EQ(driver.Number(results_dialog::kArea), 5000);
  EXPECT_EQ(driver.Number(results_dialog::kMaxStress), 2);
  EXPECT_EQ(driver.Number(results_dialog::kStrengthSafety), 200);
  EXPECT_EQ(driver.Number(results_dialog::kYieldSafety), 200);
  driver.Press(kOk);
  EXPECT_THAT(Report("section.pdf"), AllOf(HasSubstr("Нормальные силы"), HasSubstr("10000.00")));
  // The closed-form map's budget of dots makes the picture 86 mm wide (1021 dots) and 43 mm high, in whole
  // millimetres. The labels 40 and 120 stand 80 % of that apart.
  const auto words = WordTops(driver.Path("section.pdf"), 1);
  const auto centre = [&](const std::string& text) {
    const auto found = std::ranges::find(words, text, &PdfWord::text);
    return found == words.end() ? NAN : (found->left + found->right) / 2 * 25.4 / 72;
  };
  EXPECT_NEAR(centre("120") - centre("40"), 0.8 * 86, 0.1);

  driver.Menu("Установки/Единицы");
  driver.Press("&Сантиметры");
  driver.Press(kOk);
  EXPECT_THAT(Report("centimetres.pdf"),
              AllOf(ContainsRegex("50\\.000 +sq\\.cm"), ContainsRegex("104\\.156 +cm4"),
                    ContainsRegex("X= +7\\.000 Y= +4\\.500 +cm"), HasSubstr("Координаты [cm]")));
}

TEST_F(PlateTest, ALongTableRepeatsItsHeaderOnTheNextPage) {
  ChooseTask(TaskType::kTorsionBending);
  DrawPlate();
  constexpr int kForces = 60;
  for (int i = 0; i < kForces; ++i) {
    user.Use("Данные/Нормальная сила", {{25.0 + i % 10 * 10, 25.0 + i / 10 * 8}});
    Enter(force_dialog::kValue, std::to_string(i + 1));
  }
  program.results().Hide();
  driver.Menu("Файл/Печать");
  driver.PrintTo(driver.Path("forces.pdf"));
  const std::vector<std::string> pages = ReadPdfPages(driver.Path("forces.pdf"));
  ASSERT_GE(pages.size(), 3u);
  EXPECT_THAT(pages[pages.size() - 2], AllOf(HasSubstr("Нормальные силы"), HasSubstr("Значение [Н]")));
  EXPECT_THAT(pages.back(), AllOf(Not(HasSubstr("Нормальные силы")), HasSubstr("Значение [Н]"),
                                  HasSubstr(std::to_string(kForces - 1) + " "), HasSubstr("60.00")));

  // A sub-title is centred in the lower half of the header, a value stands on its row's lower line: the first
  // row is a little more than a row's pitch below the sub-title.
  const auto words = WordTops(driver.Path("forces.pdf"), 2);
  const auto top = [&](const std::string& text) {
    const auto found = std::ranges::find(words, text, &PdfWord::text);
    return found == words.end() ? NAN : found->top;
  };
  const double pitch = top("11.00") - top("10.00");
  EXPECT_GT(top("1.00") - top("x"), 1.1 * pitch);
  EXPECT_LT(top("1.00") - top("x"), 1.3 * pitch);
}

TEST_F(PlateTest, AnOffCentreForceTwistsTheSection) {
  SetUpTorsion();
  driver.Menu("Расчёт");
  EXPECT_NEAR(analysis.parameters.resultants.mz, 40000, 1e-3);
  EXPECT_GT(Readout("Карта напряжений", {70, 20}, "Напряжение: "), 0.9);  // sqrt(3) Mz / (0.246 a b^2) = 1.1
  driver.Menu("Увеличение");
  const ViewTransform& map = program.results().area().view();
  const double width = map.world.width;
  EditorUser(driver, program.results().area()).Drag({40, 30}, {100, 60});
  EXPECT_LT(map.world.width, width / 2);
  EXPECT_THAT(Report("torsion.pdf"), HasSubstr("Касатальные силы"));
}

TEST_F(PlateTest, ASecondReportIsTheSamePictureAsTheFirst) {
  SetUpTorsion();
  driver.Menu("Расчёт");
  Report("first.pdf");
  Report("second.pdf");
  EXPECT_TRUE(SamePictures(driver.Path("first.pdf"), driver.Path("second.pdf")));
}

TEST_F(PlateTest, APulledPlateStretches) {
  SetUpPlaneStress();
  driver.Press(cmd::kAuxPalette);
  driver.Screenshot("frame");
  driver.Menu("Расчёт");
  EXPECT_NEAR(Readout("Карта напряжений", {70, 45}, "Напряжение: "), 100, 3);
  EXPECT_NEAR(Readout("Карта напряжений", {120, 45}, "Перемещения: x = "), 0.05, 0.002);
  driver.Screenshot("map");
  driver.Activate("Kalvo Kestrix");
  driver.Menu("Результаты");
  driver.Screenshot("plate_summary");
  EXPECT_EQ(driver.Number(results_dialog::kArea), 5000);
  EXPECT_NEAR(driver.Number(results_dialog::kMaxStress), analysis.parameters.max_result, 1e-3);
  EXPECT_THAT(driver.Texts(), Not(HasSubstr("запаса")));  // A plate has no safety factors.
  driver.Press(kOk);
  EXPECT_THAT(Report("plate.pdf"),
              AllOf(HasSubstr("Распределенная нагрузка"), HasSubstr("участков границы")));
}

TEST_F(PlateTest, AHoleConcentratesTheStress) {
  SetUpPlaneStress();
  user.Use("Построение/Точка/Свободная", {{70, 45}});
  user.Use("Построение/Окружность/Центр&Радиус", {{70, 45}, {80, 45}});
  user.Use("Данные/Внутренний контур", {{80, 45}});
  PickEdge("Данные/Закрепление участка границы", 20);
  LoadEdge("Данные/Распределенная нагрузка", 120, "100");
  driver.Menu("Расчёт");
  EXPECT_GT(Readout("Карта напряжений", {70, 55}, "Напряжение: "), 250);
}

TEST_F(PlateTest, TheExampleOpensWithItsMesh) {
  ASSERT_TRUE(ReplaceFile("example.kxm", ReadFile(KALVO_SOURCE_DIR "/examples/plate.kxm").value()));
  File("Загрузить", "example.kxm");
  EXPECT_EQ(analysis.task, TaskType::kPlaneStress);
  EXPECT_FALSE(analysis.mesh == Mesh());
}

TEST_F(PlateTest, HeatFallsEvenlyAlongThePlate) {
  SetUpHeat();
  driver.Menu("Расчёт");
  EXPECT_NEAR(Readout("Карта температур", {70, 45}, "Температура: "), 60, 1.5);
  EXPECT_THAT(Report("heat.pdf"), AllOf(HasSubstr("Температура на границе"), Not(HasSubstr("Параметры"))));
}

TEST_F(PlateTest, APieceWithoutATemperatureGivesNoMap) {
  SetUpHeat();
  driver.Menu("Расчёт");
  ASSERT_TRUE(program.results().IsVisible());
  driver.Activate("Kalvo Kestrix");
  user.Use("Построение/Прямоугольник/Диагональ", {{140, 20}, {180, 70}});
  user.Use("Данные/Внешний контур", {{160, 20}});
  EXPECT_EQ(CalculateError(), "Ошибка: не задана температура на границе");
  EXPECT_FALSE(program.results().IsVisible());
  EXPECT_TRUE(analysis.mesh == Mesh());
}

TEST_F(PlateTest, AnArchiveRestoresTheWorkAndABadOneChangesNothing) {
  SetUpPlaneStress();
  user.Use("Инструменты/Линия/Вертикальная", {{70, 45}});
  user.Use("Построение/Точка/На линии", {{70, 45}, {70, 60}});
  driver.Menu("Расчёт");
  const Analysis saved = analysis;
  File("Сохранить", "Mixed.kxm");
  EXPECT_THAT(driver.Title(), HasSubstr("/mixed.kxm]"));
  driver.Menu("Файл/Новый");
  ChooseTask(TaskType::kTorsionBending);
  driver.Menu("Данные/Нормальная сила");

  const Bytes file = ReadFile(driver.Path("Mixed.kxm")).value();
  const auto refused = [&](const std::string& name, std::span<const std::uint8_t> bytes) {
    EXPECT_TRUE(ReplaceFile(driver.Path(name), bytes));
    File("Загрузить", name);
    return driver.TakeMessage();
  };
  EXPECT_THAT(refused("cut%s.kxm", std::span(file).first(file.size() / 2)),
              HasSubstr("cut%s.kxm is not a valid Kestrix archive file"));
  for (const std::uint8_t task : {4, 0xFF}) {  // both bytes 0xFF make -1
    Bytes other = file;
    other[6] = other[7] = task;
    EXPECT_THAT(refused("other.kxm", other), HasSubstr("not a valid")) << int{task};
  }
  ASSERT_TRUE(CreateFolder(driver.Path("folder.kxm")));
  File("Загрузить", "folder.kxm");
  EXPECT_THAT(driver.TakeMessage(), HasSubstr("не удалось прочитать"));
  Bytes header_only = file;
  header_only[6] = 7;
  ASSERT_TRUE(ReplaceFile(driver.Path("header.kxm"), header_only));
  File("Загрузить", "header.kxm");
  EXPECT_EQ(driver.Message(), "");
  EXPECT_EQ(analysis.task, TaskType::kTorsionBending);
  EXPECT_EQ(program.editor().state, ToolState::kNormalForce);
  EXPECT_EQ(driver.Title(), "Kalvo Kestrix");

  File("Загрузить", "Mixed.kxm");
  EXPECT_EQ(program.editor().drawing.AuxEntityList().size(), 1u);
  EXPECT_TRUE(analysis.mesh == saved.mesh);
  // Links are written as positions in the lists, so whatever came back unchanged is written again alike.
  File("Сохранить", "again.kxm");
  EXPECT_TRUE(ReadFile(driver.Path("again.kxm")) == file);
  EXPECT_EQ(program.editor().state, ToolState::kNone);  // A plate has no normal forces.
}

TEST_F(PlateTest, AnArchiveWithoutATaskGreysTheCommandsAgain) {
  File("Сохранить", "empty.kxm");
  ChooseTask(TaskType::kHeat);
  ASSERT_TRUE(driver.IsMenuEnabled("Расчёт"));
  File("Загрузить", "empty.kxm");
  EXPECT_EQ(analysis.task, TaskType::kNone);
  EXPECT_FALSE(driver.IsMenuEnabled("Расчёт"));
  EXPECT_FALSE(driver.IsEnabled(cmd::kDrawPalette));
}

TEST_F(PlateTest, ATangentialForceIsEditedInItsOwnMode) {
  SetUpTorsion();
  user.Click({30, 30});
  driver.Press(force_dialog::kByModulus);
  driver.Fill(force_dialog::kAngle, "90");
  Enter(force_dialog::kModulus, "-100");
  EXPECT_NEAR(analysis.loading.tangential_forces.at(1).max_components.y, 100, 1e-9);

  user.RightClick({110, 45});
  Enter(force_dialog::kFx, "5");
  EXPECT_EQ(analysis.loading.tangential_forces.at(0).max_components, (Point2D{5, 1000}));
}

TEST_F(PlateTest, BadParametersAreIgnoredOneByOne) {
  ChooseTask(TaskType::kPlaneStress);
  driver.Menu("Данные/Параметры пластины");
  driver.Fill(parameter_dialog::kPoisson, "1");
  driver.Fill(parameter_dialog::kYoung, "0");
  Enter(parameter_dialog::kThickness, "2,5");
  EXPECT_EQ(analysis.parameters.material, ElasticConstants());
  EXPECT_EQ(analysis.parameters.thickness, 2.5);
}

TEST_F(PlateTest, EveryNumberFieldRefusesATextThatIsNoNumber) {
  using namespace force_dialog;
  struct NumberDialog {
    std::function<void()> open;
    std::vector<std::pair<int, const char*>> valid;  // that let the checks reach each field
    std::vector<int> fields;
    int button = kOk;
  };
  const auto menu = [this](const char* path) { return [this, path] { driver.Menu(path); }; };
  const auto tangential = [this](bool by_modulus) {
    return [this, by_modulus] {
      user.Use("Данные/Касательная сила", {{70, 45}});
      if (by_modulus) driver.Press(kByModulus);
    };
  };
  const auto check = [this](const std::vector<NumberDialog>& dialogs) {
    for (const NumberDialog& dialog : dialogs) {
      dialog.open();
      for (const auto& [id, text] : dialog.valid) driver.Fill(id, text);
      for (const int field : dialog.fields)
        ExpectNoNumbersRefused(driver, field, kNoNumberMessage, dialog.button);
      driver.Press(kCancel);
    }
  };
  SetUpTorsion();
  const Analysis before = analysis;
  const auto coordinates = menu("Построение/Точка/Координаты");
  check({{menu("Данные/Параметры материала"),
          {},
          {parameter_dialog::kYieldStrength, parameter_dialog::kUltimateStrength, parameter_dialog::kYoung,
           parameter_dialog::kPoisson}},
         {[this] {
            user.Use("Данные/Нормальная сила", {{70, 45}});
          },
          {},
          {kX, kY, kValue}},
         {tangential(false), {{kFx, "1"}, {kFy, "0"}}, {kX, kY, kZ, kFx, kFy}},
         {tangential(true), {{kModulus, "1"}, {kAngle, "0"}}, {kModulus, kAngle}},
         {menu("Установки/Масштаб"), {}, {scale_dialog::kScale}},
         {menu("Установки/Сетка"), {}, {grid_dialog::kStep}},
         {menu("Установки/Шаг курсора"), {}, {cursor_step_dialog::kStep}},
         {menu("Построение/Радиус скругления"), {}, {fillet_dialog::kRadius}},
         {menu("Построение/Параметры фаски"), {}, {chamfer_dialog::kAngle, chamfer_dialog::kLength}},
         {coordinates,
          {{coordinates_dialog::kX, "1"}, {coordinates_dialog::kY, "1"}},
          {coordinates_dialog::kX, coordinates_dialog::kY}},
         {coordinates,
          {{coordinates_dialog::kX, "1"}, {coordinates_dialog::kY, "1"}},
          {coordinates_dialog::kX, coordinates_dialog::kY},
          coordinates_dialog::kAdd}});
  EXPECT_EQ(analysis.parameters, before.parameters);
  EXPECT_EQ(analysis.loading.normal_forces.size(), 0u);
  EXPECT_EQ(analysis.loading.tangential_forces.size(), 1u);

  ChooseTask(TaskType::kPlaneStress);
  DrawPlate();
  check({{menu("Данные/Параметры пластины"), {}, {parameter_dialog::kThickness}},
         {[this] { PickEdge("Данные/Распределенная нагрузка", 120); }, {}, {load_dialog::kValue}}});
  EXPECT_TRUE(analysis.loading.boundary_loads.empty());
}

// A field shows six digits; one that the user leaves alone must give back all of the value's own.
TEST_F(PlateTest, AnUntouchedFieldKeepsItsWholeValue) {
  using namespace force_dialog;
  ChooseTask(TaskType::kTorsionBending);
  DrawPlate();
  driver.Menu("Данные/Параметры материала");
  Enter(parameter_dialog::kYoung, "206842.718");
  user.Use("Данные/Нормальная сила", {{70.1234567, 45}});
  driver.Fill(kX, "70.1234567");
  Enter(kValue, "70.1234567");
  user.Use("Данные/Касательная сила", {{110, 45}});
  driver.Fill(kFx, "70.1234567");
  Enter(kFy, "0");

  driver.Menu("Данные/Параметры материала");
  EXPECT_EQ(driver.Text(parameter_dialog::kYoung), "206843");
  driver.Press(kOk);
  user.Use("Данные/Нормальная сила", {});
  user.RightClick({70, 45});
  driver.Press(kOk);
  user.Use("Данные/Касательная сила", {});
  user.RightClick({110, 45});
  driver.Press(kOk);
  EXPECT_EQ(analysis.parameters.material.young, 206842.718);
  const Force& normal = analysis.loading.normal_forces.at(0);
  EXPECT_EQ(normal.point.x, 70.1234567);
  EXPECT_EQ(normal.max_value, 70.1234567);
  EXPECT_EQ(analysis.loading.tangential_forces.at(0).max_components.x, 70.1234567);

  ChooseTask(TaskType::kPlaneStress);
  DrawPlate();
  LoadEdge("Данные/Распределенная нагрузка", 120, "12.3456789");
  user.RightClick({120, 45});
  EXPECT_EQ(driver.Text(load_dialog::kValue), "12.3457");
  driver.Press(kOk);
  EXPECT_EQ(GetBoundaryLoadRunValue(analysis.loading.boundary_loads.at(0)), 12.3456789);
}

TEST_F(PlateTest, AFailedSaveIsReportedAndKeepsTheTitle) {
  driver.Menu("Файл/Сохранить");
  driver.ChooseFile("/proc/plate.kxm");
  if (driver.Message().starts_with("Нет места")) driver.TakeMessage();
  EXPECT_THAT(driver.TakeMessage(), HasSubstr("не удалось сохранить"));
  EXPECT_EQ(driver.Title(), "Kalvo Kestrix");
}

TEST_F(PlateTest, AViewToggleReadsTheSettingsFileAndAResizeDoesNot) {
  const ViewTransform& view = program.editor().view;
  ASSERT_TRUE(Settings("kestrix.ini").Write("editor", {{"units", "3"}, {"gridstep", "1"}}));
  for (const char* item : {"Вид/Панель инструментов", "Вид/Линейки", "Вид/Окно статуса"})
    EXPECT_TRUE(driver.IsMenuChecked(item)) << item;
  driver.Menu("Вид/Линейки");
  EXPECT_FALSE(driver.IsMenuChecked("Вид/Линейки"));
  EXPECT_EQ(program.editor().settings.grid.step, 25.4);

  driver.Menu("Установки/Масштаб");
  driver.Screenshot("scale");
  driver.Press("1 : 5");
  driver.Resize({1000, 600});
  EXPECT_EQ(view.units_index, 3);
  EXPECT_NEAR(view.world.width, 1000 / 4 * 5, 1);
}

TEST_F(PlateTest, EveryDialogHasItsHelpTopic) {
  ChooseTask(TaskType::kTorsionBending);
  const std::pair<const char*, int> topics[] = {{"Задача", 1097},
                                                {"Установки/Единицы", 1074},
                                                {"Установки/Масштаб", 1075},
                                                {"Установки/Сетка", 1076},
                                                {"Установки/Шаг курсора", 1077},
                                                {"Построение/Точка/Координаты", 1078},
                                                {"Построение/Радиус скругления", 1079},
                                                {"Построение/Параметры фаски", 1080},
                                                {"Данные/Параметры материала", 1102},
                                                {"Результаты", 1085}};
  for (const auto& [path, context] : topics) {
    driver.Menu(path);
    driver.Screenshot("dialog_" + std::to_string(context));
    driver.Press(kHelp);
    EXPECT_EQ(driver.TakeHelpContext(), context) << path;
    driver.CloseModals();
  }
}

TEST_F(PlateTest, TheDialogsOnTheDrawingHaveTheirHelpTopics) {
  driver.Menu("?/Подсказка");
  EXPECT_EQ(driver.TakeHelpContext(), 100);
  ChooseTask(TaskType::kTorsionBending);
  DrawPlate();
  const auto click = [this](const char* path) { return [this, path] { user.Use(path, {{70, 45}}); }; };
  const struct {
    TaskType task;
    std::function<void()> open;
    int context;
  } topics[] = {
      {TaskType::kTorsionBending, click("Данные/Нормальная сила"), 1081},
      {TaskType::kTorsionBending, click("Данные/Касательная сила"), 1082},
      {TaskType::kPlaneStress, [this] { driver.Menu("Данные/Параметры пластины"); }, 1101},
      {TaskType::kPlaneStress, [this] { PickEdge("Данные/Распределенная нагрузка", 120); }, 1098},
      {TaskType::kHeat, [this] { PickEdge("Данные/Температура на границе", 120); }, 1103},
  };
  for (const auto& [task, open, context] : topics) {
    ChooseTask(task);
    open();
    ASSERT_EQ(driver.ModalCount(), 1) << context;
    driver.Press(kHelp);
    EXPECT_EQ(driver.TakeHelpContext(), context);
    driver.CloseModals();
  }
}

TEST_F(PlateTest, OnlyItsButtonClosesTheAboutBox) {
  driver.Menu("?/О программе");
  driver.Screenshot("about");
  driver.PressKey(Key::kEscape);
  driver.CloseWindow();
  EXPECT_EQ(driver.ModalCount(), 1);
  driver.Press("Ok");
  EXPECT_EQ(driver.ModalCount(), 0);
}

TEST_F(PlateTest, ExitAsksFirst) {
  driver.Menu("Файл/Выход");
  EXPECT_EQ(driver.TakeMessage(false), "Выход из программы?");
  EXPECT_TRUE(driver.HasWindow("Kalvo Kestrix"));
  driver.Shortcut('X');
  driver.TakeMessage();
  EXPECT_FALSE(driver.HasWindow("Kalvo Kestrix"));
}

TEST_F(PlateTest, SurvivesARandomUser) {
  SetUpPlaneStress();
  for (unsigned seed = 0; seed < 1000; ++seed) {
    driver.RandomAct(seed);
    if (driver.Message() == "Выход из программы?") driver.TakeMessage(false);
  }
}

}  // namespace
}  // namespace kalvo::plate
