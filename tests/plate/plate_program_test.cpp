// The plate program through its windows: the three tasks, their input, the archive and the report.
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/task/mesh_tasks.h"
#include "plate/model/plate_archive.h"
#include "plate/model/task_inputs.h"
#include "platform/controls/option_dialog_templates.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "platform/system/text.h"
#include "resources/common/analysis_strings.h"
#include "resources/common/analysis_windows.h"
#include "resources/common/coordinates_dialog.h"
#include "resources/common/corner_dialogs.h"
#include "resources/sevrin/menus.h"
#include "tests/core/analysis/samples.h"
#include "tests/plate/plate_user.h"
#include "tests/support/number_fields.h"
#include "tests/support/pdf_words.h"
#include "tests/support/same_pictures.h"

namespace kalvo::plate {
namespace {

using analysis_text::kCoarseMesh;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

std::string Repeated(std::string_view text, int count) {
  std::string repeated;
  while (count-- > 0) repeated += text;
  return repeated;
}

// The first page, as pdftoppm renders it, in dots of 1/`dpi` inch from its top left corner.
class PageImage {
 public:
  PageImage(const std::string& pdf, int dpi) {
    const std::string command = Format("pdftoppm -f 1 -l 1 -r %d '%s'", dpi, pdf.c_str());
    std::FILE* reader = popen(command.c_str(), "r");
    int top = 0;
    if (std::fscanf(reader, "P6 %d %d %d", &width_, &height_, &top) == 3) {
      std::fgetc(reader);
      rgb_.resize(3 * width_ * height_);
      rgb_.resize(std::fread(rgb_.data(), 1, rgb_.size(), reader));
    }
    pclose(reader);
  }

  // Of the map, the legend or a contour, rather than of the paper or the text.
  bool IsColoured(int x, int y) const {
    const std::size_t at = 3 * (static_cast<std::size_t>(y) * width_ + x);
    if (at + 2 >= rgb_.size()) return false;
    const auto [low, high] = std::minmax({rgb_[at], rgb_[at + 1], rgb_[at + 2]});
    return high - low > 80;
  }

  // Of the coloured dots in the first band of rows that has any.
  Rect FirstColouredBand() const {
    Rect band{width_, -1, -1, -1};
    for (int y = 0; y < height_; ++y) {
      int left = width_, right = -1;
      for (int x = 0; x < width_; ++x) {
        if (IsColoured(x, y)) left = std::min(left, x), right = x;
      }
      if (right < 0 && band.top >= 0) break;
      if (right < 0) continue;
      if (band.top < 0) band.top = y;
      band = {std::min(band.left, left), band.top, std::max(band.right, right), y};
    }
    return band;
  }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> rgb_;
};

class PlateTest : public testing::Test, protected PlateUser {
 protected:
  // A dialog whose fields are tried one by one.
  template <class Field>
  struct DialogCase {
    std::function<void()> open;
    std::vector<std::pair<int, const char*>> valid;  // that let the checks reach each field
    std::vector<Field> fields;
    int button = kOk;
  };

  // Opens each dialog, fills its valid entries, gives each field to check(field, button) and cancels it.
  template <class Field, class Check>
  void CheckEachField(const std::vector<DialogCase<Field>>& dialogs, Check check) {
    for (const DialogCase<Field>& dialog : dialogs) {
      dialog.open();
      for (const auto& [id, text] : dialog.valid) driver.Fill(id, text);
      for (const Field& field : dialog.fields) check(field, dialog.button);
      driver.Press(kCancel);
    }
  }

  std::function<void()> MenuOpener(const char* path) {
    return [this, path] { driver.Menu(path); };
  }

  std::function<void()> NewTangentialForce(bool by_modulus) {
    return [this, by_modulus] {
      user.Use("Данные/Касательная сила", {{70, 45}});
      if (by_modulus) driver.Press(force_dialog::kByModulus);
    };
  }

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
    driver.MenuDroppingChanges("Файл/" + std::string(item));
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
  EXPECT_THAT(Report("empty.pdf"), AllOf(HasSubstr("Суммарные результаты"), Not(HasSubstr("Диапазон"))));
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
  const auto words = PdfWords(driver.Path("section.pdf"), 1);
  const auto centre = [&](const std::string& text) {
    const auto found = std::ranges::find(words, text, &PdfWord::text);
    return found == words.end() ? NAN : (found->left + found->right) / 2 * 25.4 / 72;
  };
  EXPECT_NEAR(centre("120") - centre("40"), 0.8 * 86, 0.1);

  driver.Menu("Установки/Единицы");
  driver.Press("&Сантиметры");
  driver.Press(kOk);
  EXPECT_THAT(Report("centimetres.pdf"),
              AllOf(ContainsRegex("50\\.000 +sq\\.cm"), ContainsRegex("104\\.167 +cm4"),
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
  // With the map's legend above them.
  driver.Menu("Расчёт");
  ASSERT_EQ(driver.Message(), "");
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
  const auto words = PdfWords(driver.Path("forces.pdf"), 2);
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

// Pressures on a piece 1 long and one 27 long of the right edge, picked between the mesh's nodes, with
// the left edge held. The work of the stresses on the strain field x / 100 is that of the loads on it:
// the triangles' sigma_x A t add up to 100 mm times the loads' sum, 100 N/mm times the pieces' lengths.
TEST_F(PlateTest, PressuresOnShortPiecesCarryTheirValueTimesTheirLength) {
  ChooseTask(TaskType::kPlaneStress);
  DrawPlate();
  PickEdge("Данные/Закрепление участка границы", 20);
  constexpr int kLoadValue = 101;
  for (const auto& [from, to] : {std::pair{40.0, 41.0}, {34.0, 61.0}}) {
    user.Use("Данные/Распределенная нагрузка", {{120, from}});
    user.MoveTo({120, (from + to) / 2});
    user.Click({120, to});
    Enter(kLoadValue, "100");
  }
  ASSERT_EQ(analysis.loading.boundary_loads.size(), 2);
  double length = 0;
  for (const BoundaryLoadRun& run : analysis.loading.boundary_loads) {
    for (const BoundaryLoad& piece : run) length += Distance(piece.first, piece.second);
  }
  EXPECT_NEAR(length, 28, 1e-9);
  driver.Menu("Расчёт");
  const Mesh& mesh = analysis.mesh;
  ASSERT_FALSE(mesh.triangles.empty());
  double work = 0;
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    work += mesh.task_array[3 * i] * TriangleArea(mesh.Corners(mesh.triangles[i])) *
            analysis.parameters.thickness;
  }
  EXPECT_NEAR(work / 100, 100 * length, 1e-6);
}

// A flange 200 x 120 with its corners rounded to 10, a central hole 40 across and four holes of 11 near
// the corners, held at the left and pulled at the right: the summary gives the drawing's own area and
// centroid, not those of the triangles that stand in for its curves.
TEST_F(PlateTest, APlatesSummaryGivesTheAreaAndCentroidOfItsDrawing) {
  ChooseTask(TaskType::kPlaneStress);
  user.Use("Построение/Прямоугольник/Диагональ", {{20, 20}, {220, 140}});
  driver.Menu("Построение/Радиус скругления...");
  Enter(fillet_dialog::kRadius, "10");
  const Point2D corners[] = {{20, 20}, {220, 20}, {220, 140}, {20, 140}};
  for (const Point2D corner : corners) {
    const Point2D inward = {corner.x < 100 ? 1.0 : -1.0, corner.y < 80 ? 1.0 : -1.0};
    user.Use("Построение/Скругление",
             {corner + Point2D{40 * inward.x, 0}, corner + Point2D{0, 40 * inward.y}, corner + inward * 5});
  }
  user.Use("Данные/Внешний контур", {{120, 20}});
  driver.Menu("Установки/Шаг курсора");
  Enter(cursor_step_dialog::kStep, "0.5");
  const auto hole = [&](Point2D centre, double radius) {
    user.Use("Построение/Точка/Свободная", {centre});
    user.Use("Построение/Окружность/Центр&Радиус", {centre, centre + Point2D{radius, 0}});
    user.Use("Данные/Внутренний контур", {centre + Point2D{radius, 0}});
  };
  hole({120, 80}, 20);
  for (const Point2D centre : {Point2D{40, 40}, Point2D{200, 40}, Point2D{200, 120}, Point2D{40, 120}}) {
    hole(centre, 5.5);
  }
  for (const auto& [menu_path, x] : {std::pair{"Данные/Закрепление участка границы", 20.0},
                                     std::pair{"Данные/Распределенная нагрузка", 220.0}}) {
    user.Use(menu_path, {{x, 50}});
    user.MoveTo({x, 60});
    user.Click({x, 110});
  }
  Enter(101, "100");
  driver.Screenshot("flange");
  driver.Menu("Расчёт");
  ASSERT_EQ(driver.Message(), "");
  driver.Activate("Kalvo Kestrix");
  driver.Menu("Результаты");
  driver.Screenshot("flange_summary");
  const double fillet = 10,
               area = 200 * 120 - 4 * (1 - kPi / 4) * fillet * fillet - kPi * 20 * 20 - 4 * kPi * 5.5 * 5.5;
  EXPECT_NEAR(driver.Number(results_dialog::kArea), area, 0.05);
  EXPECT_NEAR(driver.Number(results_dialog::kCentroidX), 120, 5e-4);
  EXPECT_NEAR(driver.Number(results_dialog::kCentroidY), 80, 5e-4);
  driver.Press(kOk);
}

// A channel 100 high with flanges of 50 x 4.3 and a web 3.7 thick, drawn from typed corners, and a tube 60
// across with a wall of 1.5: edges that no grid of the box meets. The section is pulled at its centroid.
TEST_F(PlateTest, ASectionHasTheAreaAndMomentOfItsDrawing) {
  const auto pull = [&](Point2D at) {
    user.Use("Данные/Нормальная сила", {at});
    Enter(force_dialog::kValue, "1000");
    driver.Menu("Расчёт");
    ASSERT_EQ(driver.Message(), "");
  };
  ChooseTask(TaskType::kTorsionBending);
  const std::vector<Point2D> channel = {{20, 10},      {70, 10},    {70, 14.3}, {23.7, 14.3},
                                        {23.7, 105.7}, {70, 105.7}, {70, 110},  {20, 110}};
  for (const Point2D corner : channel) {
    driver.Menu("Построение/Точка/Координаты");
    driver.Fill(coordinates_dialog::kX, Format("%g", corner.x));
    driver.Fill(coordinates_dialog::kY, Format("%g", corner.y));
    driver.Press(kOk);
  }
  driver.Menu("Построение/Отрезок/Выбрать узел");
  for (const Point2D corner : channel) user.Click(corner);
  user.Click(channel.front());
  user.RightClick(channel.front());
  user.Use("Данные/Внешний контур", {{20, 50}});
  driver.Screenshot("channel");
  pull({22, 50});
  const double ix = 50 * std::pow(100, 3) / 12 - 46.3 * std::pow(91.4, 3) / 12;
  EXPECT_NEAR(analysis.section.area / 768.18, 1, 1e-9);
  EXPECT_NEAR(analysis.section.ix / ix, 1, 1e-9);
  EXPECT_THAT(Report("channel.pdf"), AllOf(ContainsRegex("768\\.180 +sq\\.mm"), HasSubstr("1220628.749")));

  driver.Menu("Файл/Новый");
  driver.AnswerMessage("Нет");
  ChooseTask(TaskType::kTorsionBending);
  driver.Menu("Установки/Шаг курсора");
  Enter(cursor_step_dialog::kStep, "0.5");
  user.Use("Построение/Точка/Свободная", {{60, 50}});
  user.Use("Построение/Окружность/Центр&Радиус", {{60, 50}, {90, 50}});
  user.Use("Построение/Окружность/Центр&Радиус", {{60, 50}, {88.5, 50}});
  user.Use("Данные/Внешний контур", {{90, 50}});
  user.Use("Данные/Внутренний контур", {{88.5, 50}});
  driver.Screenshot("tube");
  pull({89, 50});
  EXPECT_NEAR(analysis.section.area / (kPi / 4 * (60 * 60 - 57 * 57)), 1, 1e-9);
  EXPECT_NEAR(275.675 / (kPi / 4 * (60 * 60 - 57 * 57)), 1, 1e-6);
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

// The twist per millimetre that the shear stresses of a solved mesh carry. The curl of the shear stress is
// 2 G times the twist; at each inner node, in the weak form over the node's triangles,
//   sum of A grad(N) . (-tau_y, tau_x) = 2 G twist sum of A / 3.
double TwistOfShear(const Mesh& mesh, double shear_modulus) {
  double curl = 0, area = 0;
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    const LinearTriangle triangle(mesh.Corners(mesh.triangles[i]));
    for (int corner = 0; corner < 3; ++corner) {
      if (mesh.nodes[mesh.triangles[i][corner]].OnContour()) continue;
      curl += triangle.area * Dot2(triangle.shape_gradients[corner], {-mesh.shear_y[i], mesh.shear_x[i]});
      area += triangle.area / 3;
    }
  }
  return curl / (2 * shear_modulus * area);
}

// A round 40 across, and a tube 60 across with a wall of 1.5, against pi (D^4 - d^4) / 32.
TEST_F(PlateTest, ARoundAndAThinTubeTwistAsTheirClosedFormsSay) {
  const struct {
    double outer;
    double inner;
    double tolerance;
  } sections[] = {{40, 0, 0.0005}, {60, 57, 0.015}};
  for (const auto& [outer, inner, tolerance] : sections) {
    driver.MenuDroppingChanges("Файл/Новый");
    ChooseTask(TaskType::kTorsionBending);
    driver.Menu("Установки/Шаг курсора");
    Enter(cursor_step_dialog::kStep, "0.5");
    user.Use("Построение/Точка/Свободная", {{70, 45}});
    user.Use("Построение/Окружность/Центр&Радиус", {{70, 45}, {70 + outer / 2, 45}});
    user.Use("Данные/Внешний контур", {{70, 45 + outer / 2}});
    if (inner > 0) {
      user.Use("Построение/Окружность/Центр&Радиус", {{70, 45}, {70 + inner / 2, 45}});
      user.Use("Данные/Внутренний контур", {{70, 45 + inner / 2}});
    }
    user.Use("Данные/Касательная сила", {{110, 45}});
    Enter(force_dialog::kFy, "1000");
    driver.Menu("Расчёт");
    ASSERT_EQ(driver.Message(), "") << outer;
    driver.Screenshot("tube_map");
    const Surface& surface = program.editor().drawing.surface;
    ASSERT_EQ(surface.outer.size(), 1u);
    ASSERT_EQ(surface.inner.size(), inner > 0 ? 1u : 0u);
    const double mz = analysis.parameters.resultants.mz;
    ASSERT_NEAR(mz, 40000, 100);
    const double constant = mz / analysis.parameters.material.ShearModulus() /
                            TwistOfShear(analysis.mesh, analysis.parameters.material.ShearModulus());
    EXPECT_NEAR(constant / (kPi / 32 * (std::pow(outer, 4) - std::pow(inner, 4))), 1, tolerance) << outer;
  }
}

// Sections and plates whose mesh must follow fine geometry, from a file into the program and through its
// Расчёт. Torque 1e6 N mm; plates 100 N/mm at the right end, x held along the left end and y at its middle.
// The largest shear is the largest equivalent stress over the root of 3.
class FineGeometry : public PlateTest {
 protected:
  // The calculation gives no message but `message`, if any.
  void Open(const Drawing& drawing, Analysis analysis, std::string_view message = "") {
    ASSERT_EQ(WriteArchiveFile(driver.Path("fine.kxm"), drawing, analysis, {}), SaveStatus::kSaved);
    File("Загрузить", "fine.kxm");
    driver.Menu("Расчёт");
    if (!message.empty()) driver.Screenshot("calculated_with_message");
    ASSERT_EQ(message.empty() ? driver.Message() : driver.TakeMessage(), message);
  }

  static Drawing Perforated(int count, double radius) {
    Drawing plate = samples::Rectangle(200, 200);
    const double pitch = 200.0 / count;
    for (int i = 0; i < count * count; ++i) {
      plate = samples::WithHole(std::move(plate),
                                {{pitch / 2 + i % count * pitch, pitch / 2 + i / count * pitch}, radius});
    }
    return plate;
  }

  double LargestShear() const { return this->analysis.parameters.max_result / std::sqrt(3.0); }
  double TorsionConstant() const {
    const double shear_modulus = this->analysis.parameters.material.ShearModulus();
    return this->analysis.parameters.resultants.mz / shear_modulus /
           TwistOfShear(this->analysis.mesh, shear_modulus);
  }

  static Analysis Pulled(const Drawing& plate) {
    const Box2D box = *ContoursBoundingBox(plate);
    Analysis pulled{.task = TaskType::kPlaneStress};
    pulled.loading.boundary_fixings = {{{samples::Side(plate, samples::kLeftSide), FixingKind::kX}}};
    pulled.loading.point_fixings = {{FixingKind::kY, {box.left, box.Centre().y}}};
    pulled.loading.boundary_loads = {{{samples::Side(plate, samples::kRightSide), 100}}};
    return pulled;
  }
};

// 16 T / (pi d^3) for the round; T R / J for the tube; the keyway's and the strip's from converged fine
// meshes and the series of the rectangle; the channel's from the thin-walled sum with its corners.
TEST_F(FineGeometry, TwistedSectionsGetTheirLargestShearAndTorsionConstant) {
  const double tube = kPi / 32 * (std::pow(60, 4) - std::pow(57, 4));
  const struct {
    const char* name;
    Drawing drawing;
    double shear;
    double shear_tolerance;
    double constant;
    double constant_tolerance;
  } cases[] = {
      {"round 40", samples::Disc(20), 16e6 / (kPi * 64000), 0.015, 0, 0},
      {"tube 60 x 1.5", samples::Ring(30, 28.5), 1e6 * 30 / tube, 0.015, 0, 0},
      {"keyway", samples::Keyway(25, 8, 4, 0.6), 103.3, 0.05, 577599, 0.005},
      {"strip 100 x 2", samples::Rectangle(100, 2), 7596, 0.03, 263.31, 0.01},
      {"channel",
       samples::Polygon({{0, 0}, {30, 0}, {30, 1.5}, {1.5, 1.5}, {1.5, 58.5}, {30, 58.5}, {30, 60}, {0, 60}}),
       0, 0, 131.30, 0.015},
  };
  for (const auto& [name, drawing, shear, shear_tolerance, constant, constant_tolerance] : cases) {
    Open(drawing, samples::Twisted(1e6));
    if (shear > 0) {
      EXPECT_NEAR(LargestShear() / shear, 1, shear_tolerance) << name;
    }
    if (constant > 0) {
      EXPECT_NEAR(TorsionConstant() / constant, 1, constant_tolerance) << name;
    }
  }
}

// Plate 360 x 180 with an elliptical hole, semi-axes 9 across the pull and 3 along it, drawn as polygons
// with their corners on the ellipse: the smooth ellipse peaks at 714.3.
TEST_F(FineGeometry, AnEllipseDrawnAsAPolygonGetsItsPeak) {
  for (const auto& [sides, tolerance] : {std::pair{72, 0.1}, {360, 0.03}}) {
    Drawing plate = samples::Rectangle(360, 180);
    std::vector<Point2D> corners;
    for (int i = 0; i < sides; ++i) {
      corners.push_back(Point2D{180, 90} +
                        Point2D{3 * std::cos(kTwoPi * i / sides), 9 * std::sin(kTwoPi * i / sides)});
    }
    plate.surface.inner.push_back(samples::AddPolygon(plate, corners));
    Open(plate, Pulled(plate));
    EXPECT_NEAR(this->analysis.parameters.max_result / 714.3, 1, tolerance) << sides;
  }
}

// 200 x 200 with 16 holes of radius 1 at a pitch of 50, or 100 of radius 1.5 at a pitch of 20: each hole is
// meshed, the whole within what an archive holds, and the file brings the same mesh back, though it has more
// stresses than its count can hold. The peaks are those of converged fine meshes of quadratic elements; the
// sixteen holes have all the cells they ask for; the hundred, whose nodes the archive's count cuts short,
// come within 5 % of their peak, and the calculation says that the mesh at them is coarse.
TEST_F(FineGeometry, APerforatedPlateIsCalculatedAndKeptWhole) {
  const struct {
    int count;
    double radius;
    double peak;
    double tolerance;
    std::string_view message;
  } plates[] = {{4, 1.0, 304.9, 0.03, ""}, {10, 1.5, 312.3, 0.05, kCoarseMesh}};
  for (const auto& [count, radius, peak, tolerance, message] : plates) {
    const Drawing plate = Perforated(count, radius);
    Open(plate, Pulled(plate), message);
    ASSERT_TRUE(program.results().IsVisible()) << count;
    EXPECT_FALSE(MissesAHole(this->analysis.mesh, program.editor().drawing)) << count;
    EXPECT_NEAR(this->analysis.parameters.max_result / peak, 1, tolerance) << count;
    EXPECT_GT(3 * this->analysis.mesh.triangles.size(), 32767u) << count;
    const Mesh solved = this->analysis.mesh;
    File("Сохранить", "perforated.kxm");
    driver.Menu("Файл/Новый");
    File("Загрузить", "perforated.kxm");
    EXPECT_TRUE(this->analysis.mesh == solved) << count;
  }
}

// A hundred holes of radius 1.5 cannot all have the cells they ask for within the archive's count of
// triangles: the calculation says that their peaks come out low, in a box and on the printed report, within
// the page's margins. One hole of radius 8 in a plate 400 x 100 has all it asks for, and nothing is said.
TEST_F(FineGeometry, APlateMeshedCoarserThanItsHolesNeedSaysSo) {
  const Drawing holed = samples::WithHole(samples::Rectangle(400, 100), {{200, 50}, 8});
  const Drawing perforated = Perforated(10, 1.5);
  for (const auto& [name, plate, warned] :
       {std::tuple{"one hole", &holed, false}, {"a hundred holes", &perforated, true}}) {
    Open(*plate, Pulled(*plate), warned ? kCoarseMesh : "");
    ASSERT_TRUE(program.results().IsVisible()) << name;
    std::string text = Report("coarse.pdf");
    std::ranges::replace(text, '\n', ' ');
    EXPECT_EQ(text.find(kCoarseMesh) != std::string::npos, warned) << name;
    // An A4 page at 72 dots an inch is 595 wide, and its right margin of 10 mm the last 28 of them.
    for (const Image& page : RenderPdfPages(driver.Path("coarse.pdf"), 72)) {
      for (int y = 0; y < 842; ++y) {
        for (int x = 568; x < 595; ++x)
          ASSERT_EQ(page.At({x, y}), kWhite) << name << " at " << x << ", " << y;
      }
    }
  }
}

TEST_F(PlateTest, TheExampleOpensWithItsMesh) {
  ASSERT_TRUE(ReplaceFile("example.kxm", ReadFile(KALVO_SOURCE_DIR "/examples/plate.kxm").value()));
  File("Загрузить", "example.kxm");
  EXPECT_EQ(analysis.task, TaskType::kPlaneStress);
  EXPECT_FALSE(analysis.mesh == Mesh());
}

// Held at 100 on the left edge (x = 20) and at 20 on the right (x = 120), the plate carries the linear field
// 100 - 0.8 (x - 20), which linear triangles take exactly: the readout gives it at the cursor itself, not the
// mean of the triangle under it. Off the plate it gives the nearest node's, which on a held edge is the
// edge's.
TEST_F(PlateTest, HeatFallsEvenlyAlongThePlate) {
  SetUpHeat();
  driver.Menu("Расчёт");
  for (const Point2D point : {Point2D{70, 45}, Point2D{33, 27}, Point2D{57, 31}, Point2D{88, 58},
                              Point2D{101, 64}, Point2D{8, 45}, Point2D{131, 52}}) {
    const double x = Readout("Карта температур", point, "X = ");
    ASSERT_NEAR(x, point.x, 0.5);
    const double expected = 100 - 0.8 * (std::clamp(x, 20.0, 120.0) - 20);
    EXPECT_NEAR(Readout("Карта температур", point, "Температура: "), expected, 0.0051) << x;
  }
  driver.Screenshot("heat_readout");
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

TEST_F(PlateTest, AnOpenContourInAFileIsRefusedAndACrossedOneIsNotCalculated) {
  SetUpTorsion();
  File("Сохранить", "mine.kxm");
  const Analysis before = analysis;
  const auto write = [&](const std::string& name, const std::vector<Line2D>& pieces) {
    ArchiveBody body{.analysis = before};
    Contour contour;
    for (const Line2D& piece : pieces) contour.push_back(body.drawing.Add(NewSegmentEntity(piece)));
    body.drawing.surface.outer = {contour};
    EXPECT_EQ(WriteArchiveFile(driver.Path(name), body.drawing, body.analysis, body.view),
              SaveStatus::kSaved);
    File("Загрузить", name);
  };
  const Line2D bottom{{20, 20}, {120, 20}}, right{{120, 20}, {120, 70}}, top{{120, 70}, {20, 70}},
      left{{20, 70}, {20, 20}};
  const std::pair<const char*, std::vector<Line2D>> open[] = {
      {"no_right.kxm", {bottom, top, left}},
      {"no_left.kxm", {bottom, right, top}},
      {"out_of_order.kxm", {bottom, top, right, left}}};
  for (const auto& [name, pieces] : open) {
    write(name, pieces);
    driver.Screenshot("open_contour");
    EXPECT_THAT(driver.TakeMessage(), AllOf(HasSubstr("контур в файле не замкнут"), HasSubstr(name)));
    EXPECT_EQ(program.editor().drawing.MainEntityList().size(), 4u);
    EXPECT_TRUE(analysis == before);
    EXPECT_THAT(driver.Title(), HasSubstr("mine.kxm"));
  }
  write("bow_tie.kxm",
        {{{20, 20}, {120, 70}}, {{120, 70}, {120, 20}}, {{120, 20}, {20, 70}}, {{20, 70}, {20, 20}}});
  EXPECT_EQ(driver.Message(), "");
  driver.Menu("Расчёт");
  driver.Screenshot("crossing_contour");
  EXPECT_EQ(driver.TakeMessage(), "Ошибка: контур пересекает себя или другой контур");
  EXPECT_FALSE(program.results().IsVisible());

  // Split where the other diagonal passes, its two triangles would give 1562.5 - 562.5 mm² of area.
  write("split_bow_tie.kxm", {{{20, 20}, {57.5, 38.75}},
                              {{57.5, 38.75}, {120, 70}},
                              {{120, 70}, {120, 20}},
                              {{120, 20}, {20, 50}},
                              {{20, 50}, {20, 20}}});
  EXPECT_EQ(driver.Message(), "");
  EXPECT_EQ(CalculateError(), "Ошибка: контур пересекает себя или другой контур");
  EXPECT_FALSE(program.results().IsVisible());
}

// A hole of radius 15 that touches the plate's lower side at (70, 20) leaves a neck of no width there.
TEST_F(PlateTest, AHoleThatTouchesTheEdgeIsRefusedAndOneAMillimetreOffIsCalculated) {
  constexpr char kTouching[] = "Ошибка: контур касается себя или другого контура";
  ChooseTask(TaskType::kPlaneStress);
  DrawPlate();
  PickEdge("Данные/Закрепление участка границы", 20);
  LoadEdge("Данные/Распределенная нагрузка", 120, "100");
  const auto hole = [&](Point2D centre) {
    user.Use("Построение/Точка/Свободная", {centre});
    user.Use("Построение/Окружность/Центр&Радиус", {centre, centre + Point2D{15, 0}});
    user.Use("Данные/Внутренний контур", {centre + Point2D{15, 0}});
  };
  hole({70, 35});
  driver.Screenshot("touching_hole");
  EXPECT_EQ(driver.TakeMessage(), kTouching);
  EXPECT_TRUE(program.editor().drawing.surface.inner.empty());

  // A file can bring the touching hole marked.
  File("Сохранить", "plate.kxm");
  LoadedArchive loaded = ReadArchiveFile(driver.Path("plate.kxm"));
  ASSERT_EQ(loaded.status, ArchiveStatus::kLoaded);
  ArchiveBody& body = loaded.body;
  const EntityHandle circle = body.drawing.MainEntityList().back();
  body.drawing.surface.inner = {{circle}};
  ASSERT_EQ(WriteArchiveFile(driver.Path("touching.kxm"), body.drawing, body.analysis, body.view),
            SaveStatus::kSaved);
  File("Загрузить", "touching.kxm");
  ASSERT_EQ(program.editor().drawing.surface.inner.size(), 1u);
  EXPECT_EQ(CalculateError(), kTouching);
  EXPECT_FALSE(program.results().IsVisible());

  driver.Menu("Построение/Удалить всё");
  DrawPlate();
  hole({70, 36});
  EXPECT_EQ(driver.Message(), "");
  EXPECT_EQ(program.editor().drawing.surface.inner.size(), 1u);
  PickEdge("Данные/Закрепление участка границы", 20);
  LoadEdge("Данные/Распределенная нагрузка", 120, "100");
  driver.Menu("Расчёт");
  EXPECT_EQ(driver.Message(), "");
  EXPECT_TRUE(program.results().IsVisible());
}

// A value that the parameter dialogs would not take is named with the field's message, and the open
// document stays; bytes that hold no number are damage.
TEST_F(PlateTest, AMaterialThatTheDialogsWouldRefuseIsNamedAndTheFileIsNotLoaded) {
  ChooseTask(TaskType::kTorsionBending);
  DrawPlate();
  File("Сохранить", "sound.kxm");
  const Analysis before = analysis;
  // Without a twisting moment there is no mesh, so the file ends with the 430 bytes of raw blocks, which
  // begin with the task parameters.
  const Bytes sound = ReadFile(driver.Path("sound.kxm")).value();
  const auto load_with = [&](int offset, double value) {
    Bytes bytes = sound;
    const std::uint64_t word = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
      bytes[sound.size() - 430 + offset + i] = static_cast<std::uint8_t>(word >> 8 * i);
    EXPECT_TRUE(ReplaceFile(driver.Path("changed.kxm"), bytes));
    File("Загрузить", "changed.kxm");
  };
  constexpr int kYield = 80, kUltimate = 88, kThickness = 176, kPoisson = 184, kYoung = 192;
  const std::string poisson_range = "\nКоэффициент Пуассона должен быть больше 0 и меньше 0.5";
  const struct {
    int offset;
    double value;
    std::string message;
  } refused[] = {
      {kYoung, -200000,
       "В файле: модуль упругости -200000 Н/кв.мм\nМодуль упругости должен быть больше нуля"},
      {kYoung, 0, "В файле: модуль упругости 0 Н/кв.мм\nМодуль упругости должен быть больше нуля"},
      {kPoisson, 0.5, "В файле: коэффициент Пуассона 0.5" + poisson_range},
      {kPoisson, 0, "В файле: коэффициент Пуассона 0" + poisson_range},
      {kPoisson, -0.1, "В файле: коэффициент Пуассона -0.1" + poisson_range},
      {kThickness, 0, "В файле: толщина пластины 0 мм\nТолщина пластины должна быть больше нуля"},
      {kYield, 0, "В файле: предел текучести 0 МПа\nПредел текучести должен быть больше нуля"},
      {kYield, -1e-9, "В файле: предел текучести -1e-09 МПа\nПредел текучести должен быть больше нуля"},
      {kUltimate, 0, "В файле: предел прочности 0 МПа\nПредел прочности должен быть больше нуля"},
      {kUltimate, -400, "В файле: предел прочности -400 МПа\nПредел прочности должен быть больше нуля"},
      {kThickness, NAN, driver.Path("changed.kxm") + " is not a valid Kestrix archive file"},
  };
  for (const auto& [offset, value, message] : refused) {
    load_with(offset, value);
    const bool damaged = std::isnan(value);
    if (offset == kPoisson && value == 0) driver.Screenshot("sevrin-file-value-refused");
    EXPECT_EQ(driver.TakeMessage(), damaged ? message : message + "\n" + driver.Path("changed.kxm"))
        << offset << " " << value;
    EXPECT_TRUE(analysis == before);
  }
  const std::pair<int, double> accepted[] = {{kYoung, 1e-3}, {kYield, 1e-300}, {kPoisson, 0.4999}};
  for (const auto& [offset, value] : accepted) {
    load_with(offset, value);
    EXPECT_EQ(driver.Message(), "") << offset << " " << value;
  }
  EXPECT_EQ(analysis.parameters.material.poisson, 0.4999);
}

TEST_F(PlateTest, AnUnmarkedHoleKeepsItsLoadsAndTheCalculationRefusesThem) {
  ChooseTask(TaskType::kPlaneStress);
  DrawPlate();
  user.Use("Построение/Прямоугольник/Диагональ", {{60, 35}, {80, 55}});
  user.Use("Данные/Внутренний контур", {{80, 45}});
  PickEdge("Данные/Закрепление участка границы", 20);
  LoadEdge("Данные/Распределенная нагрузка", 120, "100");
  user.Use("Данные/Распределенная нагрузка", {{80, 35}});  // along the hole's right side
  user.MoveTo({80, 40});
  user.Click({80, 55});
  Enter(101, "50");
  ASSERT_EQ(analysis.loading.boundary_loads.size(), 2u);
  driver.Menu("Расчёт");
  EXPECT_EQ(driver.Message(), "");

  driver.Activate("Kalvo Kestrix");
  driver.Menu("Данные/Внутренний контур");
  user.RightClick({80, 45});
  EXPECT_TRUE(program.editor().drawing.surface.inner.empty());
  EXPECT_EQ(analysis.loading.boundary_loads.size(), 2u);
  EXPECT_EQ(CalculateError(),
            "Ошибка: нагрузка или закрепление лежит на участке, который не ограничивает поверхность");
}

// After each of these changes the results and their map are of a part that is not drawn any more.
TEST_F(PlateTest, ResultsGoWithTheInputThatTheyCameFrom) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"move the hole",
       [&] {
         driver.Menu("Редактирование/Выбрать");
         user.Drag({60, 35}, {80, 55});
         driver.Menu("Редактирование/Переместить");
         user.Drag({70, 45}, {50, 45});
       }},
      {"unmark the hole",
       [&] {
         driver.Menu("Данные/Внутренний контур"), user.RightClick({75, 45});
       }},
      {"thickness",
       [&] { driver.Menu("Данные/Параметры пластины"), Enter(parameter_dialog::kThickness, "2"); }},
      {"round a corner",
       [&] {
         user.Use("Построение/Скругление", {{110, 20}, {120, 30}, {115, 25}});
       }},
      {"change the load",
       [&] {
         driver.Menu("Данные/Распределенная нагрузка"), user.RightClick({120, 45});
         Enter(101, "200");
       }},
      {"delete the fixing",
       [&] {
         driver.Menu("Данные/Закрепление участка границы"), user.RightClick({20, 45});
         driver.TakeMessage();
       }},
      {"another task", [&] { ChooseTask(TaskType::kHeat); }},
      {"delete all", [&] { driver.Menu("Построение/Удалить всё"); }},
  };
  for (const auto& [name, change] : changes) {
    driver.MenuDroppingChanges("Файл/Новый");
    SetUpPlateWithHole(100, 50, 5);
    driver.Menu("Расчёт");
    ASSERT_EQ(driver.Message(), "") << name;
    ASSERT_TRUE(program.results().IsVisible()) << name;
    const std::string peak = Format("%10.3f", analysis.parameters.max_result);
    ASSERT_THAT(Report("calculated.pdf"), AllOf(HasSubstr(peak), HasSubstr("Диапазон"))) << name;
    // Drawing a line beside the part keeps them.
    user.Use("Построение/Отрезок/Свободные концы", {{130, 20}, {130, 70}});
    driver.Menu("Редактирование/Выбрать");
    ASSERT_TRUE(HasResults(analysis)) << name;

    change();
    driver.Screenshot("changed");
    EXPECT_FALSE(program.results().IsVisible()) << name;
    EXPECT_FALSE(HasResults(analysis)) << name;
    EXPECT_TRUE(analysis.mesh.triangles.empty()) << name;
    driver.Menu("Результаты");
    EXPECT_EQ(driver.TakeMessage(), "Нет результатов расчёта для этого чертежа: выполните Расчёт") << name;
    EXPECT_THAT(Report("changed.pdf"), AllOf(Not(HasSubstr(peak)), Not(HasSubstr("Диапазон")))) << name;
  }
  // The move took an entity of both contours.
  EXPECT_FALSE(program.editor().drawing.surface.exists());
}

// A printout without results of the drawing says so, in place of a summary of zeros or of the safety factors
// of a calculation whose input has changed since.
TEST_F(PlateTest, APrintoutWithoutResultsSaysSoInPlaceOfTheSummary) {
  constexpr char kNoResults[] = "Нет результатов расчёта для этого чертежа: выполните Расчёт";
  SetUpTorsion();
  EXPECT_THAT(Report("never.pdf"),
              AllOf(HasSubstr(kNoResults), Not(HasSubstr("Площадь")), Not(HasSubstr("Коэффициент запаса")),
                    HasSubstr("Предел текучести")));
  driver.Menu("Расчёт");
  ASSERT_EQ(driver.Message(), "");
  const std::string safety = Format("%10.3f", analysis.parameters.strength_safety);
  ASSERT_THAT(Report("calculated.pdf"),
              AllOf(HasSubstr(safety), HasSubstr("Коэффициент запаса"), Not(HasSubstr(kNoResults))));
  driver.Menu("Данные/Параметры материала");
  Enter(parameter_dialog::kUltimateStrength, "800");
  EXPECT_THAT(Report("changed.pdf"), AllOf(HasSubstr(kNoResults), Not(HasSubstr("Коэффициент запаса")),
                                           Not(HasSubstr(safety)), HasSubstr("800.000")));
}

// A move of a contour's entity takes the marks and the loads with it, and the status line says so.
TEST_F(PlateTest, TheStatusLineSaysThatAnEditClearedTheContours) {
  SetUpPlateWithHole(100, 50, 5);
  driver.Menu("Редактирование/Выбрать");
  user.Drag({60, 35}, {80, 55});
  driver.Menu("Редактирование/Переместить");
  user.Drag({70, 45}, {50, 45});
  driver.Screenshot("cleared");
  EXPECT_FALSE(program.editor().drawing.surface.exists());
  EXPECT_TRUE(analysis.loading.boundary_loads.empty());
  EXPECT_THAT(driver.Texts(), HasSubstr("Отметки контуров и нагрузки сняты"));
  user.Click({90, 60});
  EXPECT_THAT(driver.Texts(), Not(HasSubstr("Отметки контуров")));
}

TEST_F(PlateTest, NewKeepsTheOpenPalette) {
  ChooseTask(TaskType::kTorsionBending);
  driver.Press(cmd::kDrawPalette);
  driver.Menu("Файл/Новый");
  EXPECT_TRUE(driver.HasWindow("Построение"));
}

TEST_F(PlateTest, TheTwistedSectionsPrintedMapLeavesItsHoleBlank) {
  SetUpTorsion();
  user.Use("Построение/Точка/Свободная", {{70, 45}});
  user.Use("Построение/Окружность/Центр&Радиус", {{70, 45}, {73, 45}});
  user.Use("Данные/Внутренний контур", {{73, 45}});
  driver.Menu("Расчёт");
  ASSERT_EQ(driver.Message(), "");
  ASSERT_TRUE(program.results().IsVisible());
  Report("hole.pdf");
  // The map fills the plate, 100 x 50 mm with the hole of radius 3 in its middle. Within the contour's line
  // the triangles along the hole, which cut across it, cover the hole's rim.
  const PageImage page(driver.Path("hole.pdf"), 600);
  const Rect plate = page.FirstColouredBand();
  const Point2D centre{(plate.left + plate.right) / 2.0, (plate.top + plate.bottom) / 2.0};
  const double radius = 3.0 / 100 * (plate.right - plate.left);
  int inside = 0, coloured = 0;
  for (int y = plate.top; y <= plate.bottom; ++y) {
    for (int x = plate.left; x <= plate.right; ++x) {
      if (Distance({1.0 * x, 1.0 * y}, centre) > 0.9 * radius) continue;
      ++inside;
      coloured += page.IsColoured(x, y);
    }
  }
  EXPECT_GT(inside, 20000);
  EXPECT_EQ(coloured, 0);
}

TEST_F(PlateTest, ThePlatesParametersStayOnOnePage) {
  ChooseTask(TaskType::kPlaneStress);
  // The taller the plate, the lower the summary ends: one of these ends it just above the foot of the page.
  for (double height = 30; height <= 70; height += 5) {
    driver.MenuDroppingChanges("Файл/Новый");
    user.Use("Построение/Прямоугольник/Диагональ", {{20, 20}, {120, 20 + height}});
    user.Use("Данные/Внешний контур", {{70, 20}});
    for (const std::string& page : ReadPdfPages((Report("plate.pdf"), driver.Path("plate.pdf")))) {
      if (page.find("Параметры пластины:") == std::string::npos) continue;
      EXPECT_THAT(page, AllOf(HasSubstr("Коэффициент упругости"), HasSubstr("Толщина пластины"))) << height;
    }
  }
}

// Held at the left, pulled by 100 N/mm at the right, with a hole in its middle: the peak at the hole is
// Heywood's factor 2 + (1 - d/W)^3 on the stress of the net section.
TEST_F(PlateTest, ASmallHoleGetsItsStressConcentration) {
  const struct {
    double length;
    double width;
    double radius;
  } plates[] = {{400, 100, 8}, {100, 50, 2}};
  for (const auto& [length, width, radius] : plates) {
    driver.MenuDroppingChanges("Файл/Новый");
    SetUpPlateWithHole(length, width, radius);
    driver.Menu("Расчёт");
    ASSERT_TRUE(program.results().IsVisible()) << length;
    const double d_over_w = 2 * radius / width;
    const double peak = (2 + std::pow(1 - d_over_w, 3)) * 100 / (1 - d_over_w);
    EXPECT_NEAR(analysis.parameters.max_result / peak, 1, 0.03) << length;
    driver.Screenshot("small_hole");
    // The finer mesh stays within what an archive holds.
    const Mesh solved = analysis.mesh;
    File("Сохранить", "hole.kxm");
    driver.Menu("Файл/Новый");
    File("Загрузить", "hole.kxm");
    EXPECT_TRUE(analysis.mesh == solved) << length;
  }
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

// A number that a field does not take brings a message that says what it takes, and leaves the dialog open
// at the field; nothing is stored until every field holds what it takes.
TEST_F(PlateTest, ANumberOutsideItsFieldsRangeIsRefusedWithTheRange) {
  using namespace force_dialog;
  struct Refusal {
    int field;
    const char* text;
    const char* message;
  };
  const auto menu = [this](const char* path) { return MenuOpener(path); };
  const auto tangential = [this](bool by_modulus) { return NewTangentialForce(by_modulus); };
  const auto check = [this](const std::vector<DialogCase<Refusal>>& dialogs) {
    CheckEachField(dialogs, [this](const Refusal& refusal, int button) {
      const std::string kept = driver.Text(refusal.field);
      ExpectEntryRefused(driver, refusal.field, refusal.text, refusal.message, button);
      driver.Fill(refusal.field, kept);
    });
  };
  constexpr char kPoissonRange[] = "Коэффициент Пуассона должен быть больше 0 и меньше 0.5";
  constexpr char kYoungRange[] = "Модуль упругости должен быть больше нуля";
  constexpr char kTooFar[] = "координаты точки должны быть числами не больше 1e+100 мм по модулю";
  constexpr char kZeroForce[] = "сила не может быть нулевой";
  constexpr char kNotZero[] = "Длина должна быть отлична от нуля";
  using parameter_dialog::kPoisson;

  SetUpTorsion();
  const Analysis before = analysis;
  check(
      {{menu("Данные/Параметры материала"),
        {},
        {{parameter_dialog::kYieldStrength, "0", "Предел текучести должен быть больше нуля"},
         {parameter_dialog::kUltimateStrength, "-400", "Предел прочности должен быть больше нуля"},
         {parameter_dialog::kYoung, "0", kYoungRange},
         {kPoisson, "0.7", kPoissonRange},
         {kPoisson, "1", kPoissonRange},
         {kPoisson, "0", kPoissonRange}}},
       {[this] {
          user.Use("Данные/Нормальная сила", {{70, 45}});
        },
        {{kValue, "1"}},
        {{kX, "1e200", kTooFar}, {kY, "-1e101", kTooFar}}},
       {tangential(false), {{kFx, "0"}, {kFy, "0"}}, {{kFx, "0", kZeroForce}, {kZ, "2e100", kTooFar}}},
       {tangential(false), {{kFx, "1.5e308"}, {kFy, "1.5e308"}}, {{kFx, "1.5e308", "сила слишком велика"}}},
       {tangential(true), {{kAngle, "30"}}, {{kModulus, "0", kZeroForce}}},
       {menu("Установки/Сетка"), {}, {{grid_dialog::kStep, "0", kNotZero}}},
       {menu("Установки/Шаг курсора"),
        {},
        {{cursor_step_dialog::kStep, "0", "больше нуля"}, {cursor_step_dialog::kStep, "-1", "больше нуля"}}},
       {menu("Установки/Масштаб"),
        {},
        {{scale_dialog::kScale, "0", "Масштаб должен лежать между 1e-09 и 1e+12"},
         {scale_dialog::kScale, "2e12", "Масштаб должен лежать между"}}},
       {menu("Построение/Радиус скругления"), {}, {{fillet_dialog::kRadius, "0", kNotZero}}},
       {menu("Построение/Параметры фаски"),
        {},
        {{chamfer_dialog::kAngle, "180", "кратным 180"},
         {chamfer_dialog::kAngle, "-360", "кратным 180"},
         {chamfer_dialog::kLength, "0", kNotZero}}}});
  EXPECT_EQ(analysis.parameters, before.parameters);
  EXPECT_EQ(analysis.loading.normal_forces.size(), 0u);
  EXPECT_EQ(analysis.loading.tangential_forces.size(), 1u);

  ChooseTask(TaskType::kPlaneStress);
  DrawPlate();
  check({{menu("Данные/Параметры пластины"),
          {},
          {{parameter_dialog::kYoung, "-1", kYoungRange},
           {kPoisson, "0.5", kPoissonRange},
           {kPoisson, "1", kPoissonRange},
           {parameter_dialog::kThickness, "0", "Толщина пластины должна быть больше нуля"}}},
         {[this] { PickEdge("Данные/Распределенная нагрузка", 120); },
          {},
          {{load_dialog::kValue, "0", "Давление на участке должно быть отлично от нуля"},
           {load_dialog::kValue, "-0,0", "Давление на участке должно быть отлично от нуля"}}}});
  EXPECT_EQ(analysis.parameters, before.parameters);
  EXPECT_TRUE(analysis.loading.boundary_loads.empty());

  // Once mended, the entries are taken as they stand.
  driver.Menu("Данные/Параметры пластины");
  ExpectEntryRefused(driver, parameter_dialog::kThickness, "0", "Толщина");
  driver.Fill(kPoisson, "0.499");
  Enter(parameter_dialog::kThickness, "2,5");
  EXPECT_EQ(driver.ModalCount(), 0);
  EXPECT_EQ(analysis.parameters.material.poisson, 0.499);
  EXPECT_EQ(analysis.parameters.thickness, 2.5);

  ChooseTask(TaskType::kHeat);
  check({{[this] { PickEdge("Данные/Температура на границе", 20); },
          {},
          {{load_dialog::kValue, "0", "Температура на участке должна быть отлична от нуля"}}}});
  EXPECT_TRUE(analysis.loading.boundary_loads.empty());
}

TEST_F(PlateTest, EveryNumberFieldRefusesATextThatIsNoNumber) {
  using namespace force_dialog;
  const auto menu = [this](const char* path) { return MenuOpener(path); };
  const auto tangential = [this](bool by_modulus) { return NewTangentialForce(by_modulus); };
  const auto check = [this](const std::vector<DialogCase<int>>& dialogs) {
    CheckEachField(dialogs, [this](int field, int button) {
      ExpectNoNumbersRefused(driver, field, kNoNumberMessage, button);
      ExpectBeyondDoubleRefused(driver, field, button);
    });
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

// The message says why. A value that is not finite stands for one that no tool makes any more.
TEST_F(PlateTest, AFailedSaveIsReportedWithItsReasonAndKeepsTheTitle) {
  const std::pair<std::string, const char*> cases[] = {
      {"/proc/plate.kxm", "Нет права записи в папку или файл, или нет места на диске"},
      {driver.Path("missing/plate.kxm"), "Нет такой папки"},
      {driver.Path("plate.kxm"),
       "В документе есть значения, которые файл не может хранить (не числа или бесконечности)"},
  };
  for (const auto& [path, reason] : cases) {
    if (path == driver.Path("plate.kxm")) program.editor().drawing.Add(NewPointEntity({NAN, 0}));
    driver.Menu("Файл/Сохранить");
    driver.ChooseFile(path);
    if (driver.Message().starts_with("Нет места")) driver.TakeMessage();
    driver.Screenshot("save-failed");
    EXPECT_EQ(driver.TakeMessage(), "Ошибка: не удалось сохранить файл\n" + path + "\n" + reason);
    EXPECT_EQ(driver.Title(), "Kalvo Kestrix");
  }
  EXPECT_FALSE(FileExists(driver.Path("plate.kxm")));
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
  // Results are shown once there are some.
  DrawPlate();
  user.Use("Данные/Нормальная сила", {{70, 45}});
  Enter(force_dialog::kValue, "1000");
  driver.Menu("Расчёт");
  driver.Activate("Kalvo Kestrix");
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
