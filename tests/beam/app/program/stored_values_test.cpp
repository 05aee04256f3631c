// A saved beam whose values are pushed to the edges of what the dialogs accept, and just beyond.
#include <cmath>
#include <limits>

#include "platform/system/files.h"
#include "resources/marvek/strings.h"
#include "tests/beam/app/program/marvek_test.h"
#include "tests/support/number_fields.h"

namespace kalvo::beam {
namespace {

using namespace control;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

Bytes Encoded(double value) {
  ByteWriter out;
  out.F64(value);
  return out.Data();
}

// One change of a file: the double `offset` bytes into the only place where `pattern` stands becomes `value`.
struct Change {
  Bytes pattern;
  std::size_t offset;
  double value;
};

Change Put(double old_value, double value) { return {Encoded(old_value), 0, value}; }

// The material record: its tag, then strength, Young's modulus, density and Poisson's ratio.
Change PutMaterial(const Material& material, int field, double value) {
  ByteWriter out;
  out.Magic("MT");
  for (double stored : {material.strength, material.young, material.density, material.poisson})
    out.F64(stored);
  return {out.Data(), 2 + 8 * static_cast<std::size_t>(field), value};
}

Bytes Changed(Bytes file, const std::vector<Change>& changes) {
  for (const Change& change : changes) {
    const auto found = std::ranges::search(file, change.pattern);
    EXPECT_FALSE(found.empty());
    EXPECT_TRUE(
        std::ranges::search(found.end(), file.end(), change.pattern.begin(), change.pattern.end()).empty())
        << "the pattern stands more than once";
    if (found.empty()) continue;
    const Bytes value = Encoded(change.value);
    std::ranges::copy(value, found.begin() + change.offset);
  }
  return file;
}

class StoredValuesTest : public MarvekTest {
 protected:
  // Every kind of item, an elastic support and a load, each with a value that stands once in the file.
  void BuildBeam() {
    AddSegment("1000", 20, 40);
    Place("Радиальная сила", {{kPosition, "100"}, {kVertical, "-500.5"}});
    Place("Осевая сила", {{kPosition, "200"}, {kValue, "300.25"}});
    Place("Момент изгиба", {{kPosition, "300"}, {kVertical, "-30.5"}});
    Place("Момент кручения", {{kPosition, "400"}, {kValue, "40.25"}});
    Place("Присоединенная масса", {{kPosition, "500"}, {kValue, "5.125"}});
    Place("Момент инерции", {{kPosition, "600"}, {kValue, "0.0125"}});
    driver.Menu("Задать/Опора");
    ClickBeam(10);
    driver.Choose(kSupportType, 3);
    Confirm({{kPosition, "700"}, {kStiffness, "2000.5"}});
    driver.Menu("Задать/Распределенная нагрузка");
    ClickBeam(10);
    ClickBeam(30);
    Confirm({{kLeftBound, "800.5"},
             {kRightBound, "900.5"},
             {kLeftIntensity, "-1.75"},
             {kRightIntensity, "-2.75"}});
    ASSERT_EQ(driver.ModalCount(), 0);
  }

  // The file as the program saves a beam that it has loaded, so that an accepted copy saves to its bytes.
  Bytes SavedFile() {
    FileCommand("Сохранить", "built.mvs");
    FileCommand("Загрузить", "built.mvs");
    FileCommand("Сохранить", "saved.mvs");
    return *ReadFile(driver.Path("saved.mvs"));
  }

  // The views of the segment's section as the file holds them: the edit view, then its two rulers.
  Bytes SectionViews() { return beam().segments.front().section.editor.stored_views; }

  void Load(const Bytes& file) {
    ASSERT_TRUE(ReplaceFile(driver.Path("changed.mvs"), file));
    FileCommand("Загрузить", "changed.mvs");
  }
};

TEST_F(StoredValuesTest, AFileIsRefusedBeyondTheDialogsRangesAndTakenAtTheirEdges) {
  BuildBeam();
  const Bytes saved = SavedFile();
  const Material material = beam().material;
  const Bytes views = SectionViews();
  ASSERT_EQ(views.size(), 750u);
  constexpr std::size_t kZoomX = 56;  // two sizes in mm, four words, then the world window
  constexpr std::size_t kRulerView = 250;
  const auto below = [](double limit) { return std::nextafter(limit, -kInfinity); };
  const auto above = [](double limit) { return std::nextafter(limit, kInfinity); };
  enum { kStrength, kYoung, kDensity, kPoisson };

  // A damaged file gets the damage message; a sound one with a value that the dialogs do not take gets one
  // that names the value, as the file holds it, and what is allowed.
  struct Refused {
    const char* what;
    std::vector<Change> changes;
    std::string message = "";
  };
  const std::string force_not_0 = "; допустимы значения, отличные от 0";
  const std::string above_0 = "; допустимы значения больше 0";
  const Refused refused[] = {
      {"radial force of 0", {Put(500.5, 0)}, "В файле: радиальная сила 0 в точке 100 мм" + force_not_0},
      {"axial force of 0", {Put(300.25, 0)}, "В файле: осевая сила 0 в точке 200 мм" + force_not_0},
      {"bending moment of 0", {Put(30.5, 0)}, "В файле: момент изгиба 0 в точке 300 мм" + force_not_0},
      {"torsion moment of 0", {Put(40.25, 0)}, "В файле: момент кручения 0 в точке 400 мм" + force_not_0},
      {"mass of 0", {Put(5.125, 0)}, "В файле: масса 0 в точке 500 мм" + above_0},
      {"disc inertia of 0", {Put(0.0125, 0)}, "В файле: момент инерции 0 в точке 600 мм" + above_0},
      {"negative mass", {Put(5.125, -5.125)}, "В файле: масса -5.125 в точке 500 мм" + above_0},
      {"negative disc inertia",
       {Put(0.0125, -0.0125)},
       "В файле: момент инерции -0.0125 в точке 600 мм" + above_0},
      {"elastic support of stiffness 0",
       {Put(2000.5, 0)},
       "В файле: модуль упругости опоры 0 Н/мм в точке 700 мм" + above_0},
      {"elastic support of negative stiffness",
       {Put(2000.5, -2000.5)},
       "В файле: модуль упругости опоры -2000.5 Н/мм в точке 700 мм" + above_0},
      {"load of no intensity", {Put(-1.75, 0), Put(-2.75, 0)}},
      {"load of no length", {Put(900.5, 800.5)}},
      {"strength below 5",
       {PutMaterial(material, kStrength, below(5))},
       "В файле: предел прочности 4.999999999999999; допустимы значения от 5 до 2000"},
      {"strength above 2000",
       {PutMaterial(material, kStrength, above(2000))},
       "В файле: предел прочности 2000.0000000000002; допустимы значения от 5 до 2000"},
      {"Young's modulus below 1000",
       {PutMaterial(material, kYoung, below(1000))},
       "В файле: модуль Юнга 999.9999999999999; допустимы значения от 1000 до 300000"},
      {"Young's modulus above 300000",
       {PutMaterial(material, kYoung, above(300000))},
       "В файле: модуль Юнга 300000.00000000006; допустимы значения от 1000 до 300000"},
      {"density below 500",
       {PutMaterial(material, kDensity, below(500))},
       "В файле: плотность материала 499.99999999999994; допустимы значения от 500 до 12000"},
      {"density above 12000",
       {PutMaterial(material, kDensity, above(12000))},
       "В файле: плотность материала 12000.000000000002; допустимы значения от 500 до 12000"},
      {"Poisson's ratio below 0.1",
       {PutMaterial(material, kPoisson, below(0.1))},
       "В файле: коэффициент Пуассона 0.09999999999999999; допустимы значения от 0.1 до 0.5"},
      {"Poisson's ratio above 0.5",
       {PutMaterial(material, kPoisson, above(0.5))},
       "В файле: коэффициент Пуассона 0.5000000000000001; допустимы значения от 0.1 до 0.5"},
      {"section zoom NaN", {{views, kZoomX, NAN}}},
      {"ruler's screen width infinite", {{views, kRulerView, kInfinity}}},
  };
  for (const auto& [what, changes, message] : refused) {
    Load(Changed(saved, changes));
    const std::string expected = message.empty()
                                     ? MarvekString(text::kDamagedFile) + "\n" + driver.Path("changed.mvs")
                                     : message + "\n" + driver.Path("changed.mvs");
    EXPECT_EQ(driver.Message(), expected) << what;
    driver.CloseModals();
    FileCommand("Сохранить", "kept.mvs");
    EXPECT_TRUE(*ReadFile(driver.Path("kept.mvs")) == saved) << what << ": the open beam changed";
  }

  const std::pair<const char*, std::vector<Change>> taken[] = {
      {"strength of 5", {PutMaterial(material, kStrength, 5)}},
      {"strength of 2000", {PutMaterial(material, kStrength, 2000)}},
      {"Young's modulus of 1000", {PutMaterial(material, kYoung, 1000)}},
      {"Young's modulus of 300000", {PutMaterial(material, kYoung, 300000)}},
      {"density of 500", {PutMaterial(material, kDensity, 500)}},
      {"density of 12000", {PutMaterial(material, kDensity, 12000)}},
      {"Poisson's ratio of 0.1", {PutMaterial(material, kPoisson, 0.1)}},
      {"Poisson's ratio of 0.5", {PutMaterial(material, kPoisson, 0.5)}},
      {"the least mass", {Put(5.125, std::numeric_limits<double>::denorm_min())}},
      {"the least stiffness", {Put(2000.5, std::numeric_limits<double>::denorm_min())}},
      {"load with one intensity 0", {Put(-1.75, 0)}},
      {"axial force turned round", {Put(300.25, -300.25)}},
      {"torsion moment turned round", {Put(40.25, -40.25)}},
  };
  for (const auto& [what, changes] : taken) {
    const Bytes file = Changed(saved, changes);
    Load(file);
    EXPECT_EQ(driver.Message(), "") << what;
    driver.CloseModals();
    FileCommand("Сохранить", "kept.mvs");
    EXPECT_TRUE(*ReadFile(driver.Path("kept.mvs")) == file) << what << " was not taken as it stands";
  }
}

// 1e-300 added to 30 gives 30: such a segment would make a beam of no length, which no file can hold. The
// least length is 1e-12 of the sum of the ends' distances from 0.
TEST_F(StoredValuesTest, ASegmentLengthLostInTheRoundingIsRefusedByTheDialogAndInAFile) {
  OpenNewSegmentDialog();
  DrawRectangleSection(20, 40);
  ExpectEntryRefused(driver, kLength, "1e-300", "Длина сегмента должна быть больше 6e-11 мм");
  Confirm({{kLength, "123.25"}});
  ASSERT_EQ(driver.ModalCount(), 0);
  const Bytes saved = SavedFile();

  driver.Menu("Задать/Сегмент");
  ClickBeam(10, MouseButton::kRight);
  ExpectEntryRefused(driver, kLength, "1e-300", "Длина сегмента должна быть больше 6e-11 мм");
  driver.Press(kCancel);
  AddSegment("0.001", 20, 40);
  // Lengthened to 1e10, the first segment would leave the second one below its least length of 0.01.
  driver.Menu("Задать/Сегмент");
  ClickBeam(10, MouseButton::kRight);
  ExpectEntryRefused(driver, kLength, "1e10", "Длина сегмента слишком велика");
  driver.Press(kCancel);
  EXPECT_EQ(BeamLength(beam()), 123.251);

  // As the earlier build saved it.
  driver.MenuDroppingChanges("Файл/Загрузить");
  driver.ChooseFile(driver.Path("saved.mvs"));
  Load(Changed(saved, {Put(123.25, 1e-300)}));
  driver.Screenshot("marvek-file-value-refused");
  EXPECT_EQ(driver.Message(),
            "В файле: длина сегмента 1e-300 мм на балке от 30 до 30 мм; допустимы значения "
            "больше 6e-11 мм\n" +
                driver.Path("changed.mvs"));
  driver.CloseModals();
  FileCommand("Сохранить", "kept.mvs");
  EXPECT_TRUE(*ReadFile(driver.Path("kept.mvs")) == saved) << "the open beam changed";
}

}  // namespace
}  // namespace kalvo::beam
