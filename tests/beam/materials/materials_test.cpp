// The material database, and choosing and editing materials through its dialogs.
#include <gmock/gmock.h>

#include <future>

#include "beam/materials/db_dialogs.h"
#include "beam/materials/material_dialogs.h"
#include "platform/system/files.h"
#include "platform/ui/frame.h"
#include "resources/marvek/material_dialogs.h"
#include "tests/support/driver.h"
#include "tests/support/number_fields.h"

namespace kalvo::beam {
namespace {

// Works on the database file through a connection of its own, so a test can change the data or the
// schema beside the connection that the dialogs use.
bool RunSql(const std::string& sql) { return Database::Open(DataFolder() + "/KalvoDB")->Execute(sql); }

TEST(KalvoDb, TwoFirstStartsAtOnceMakeOneStarterSet) {
  const TempFolder folder;
  auto other = std::async(std::launch::async, [] { return OpenKalvoDB().has_value(); });
  auto database = OpenKalvoDB();
  // Waiting for the other start before counting makes sure that both have finished; a starter set
  // written twice would show up in the counts below.
  EXPECT_TRUE(other.get());
  ASSERT_TRUE(database);
  EXPECT_EQ(database->Types().size(), 3u);
  EXPECT_EQ(database->Materials(1).size(), 4u);
}

TEST(KalvoDb, AnUnreadableFileIsRefusedAndKeptAndTheFolderIsNoUri) {
  const TempFolder folder;
  // SQLite can read a name of this form as a URI for a database in memory. Finding a real file at
  // that path afterwards shows that the folder was taken literally.
  setenv("DBFPATH", "file:a?mode=memory", 1);
  ASSERT_TRUE(OpenKalvoDB());
  const std::string path = "file:a?mode=memory/KalvoDB";
  EXPECT_TRUE(FileExists(path));
  ASSERT_TRUE(ReplaceTextFile(path, "not a database"));
  EXPECT_FALSE(OpenKalvoDB());
  // The refused open must not put a new starter set over the user's file.
  EXPECT_EQ(ReadTextFile(path), "not a database");
}

class Materials : public testing::Test {
 protected:
  Materials() {
    driver.Do([this] { frame.Show(); });
  }
  // Open dialogs refer to the frame, the database and the material, so they are closed before
  // those members are destroyed.
  ~Materials() override { driver.CloseModals(); }

  void OpenMaterialDialog() {
    driver.Do([this] { RunMaterialDialog(frame, database, material); });
  }

  Driver driver;
  Frame frame{"Marvek"};
  MaterialDatabase database = *OpenKalvoDB();
  Material material;
};

// The first pass ends with Cancel and the second with Ok. The check at the top of the loop
// therefore sees an untouched material both at the start and after the cancelled choice.
TEST_F(Materials, TheRowChosenAfterALongAndAnEmptyGroupReachesTheBeamOnlyByOk) {
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(database.Insert(1, {.designation = "Сталь"}));
  ASSERT_TRUE(RunSql("INSERT INTO groups VALUES (9, 1, 'Пустая')"));
  for (const char* button : {"Отмена", "Ok"}) {
    EXPECT_EQ(material, Material());
    OpenMaterialDialog();
    driver.Screenshot("material");
    driver.Press("База данных");
    driver.Screenshot("material-selection");
    driver.Click(driver.FindWindow("DataList"), {50, 60});
    // The selection is sent far down the long group before the switch to an empty one. Neither the
    // old row number nor the empty group's 0 may survive into the last group, where Down is
    // pressed once before choosing.
    driver.PressKey(Key::kEnd, {.control = true});
    driver.Choose(kGroupCombo, "Пустая");
    driver.Choose(kGroupCombo, "Легированная");
    driver.PressKey(Key::kDown);
    driver.Press("Выбрать");
    driver.Press(button);
  }
  EXPECT_EQ(material, (Material{.strength = 1080, .young = 215000, .density = 7850, .poisson = 0.3}));
}

TEST_F(Materials, TheCounterShowsTheSelectedRowAndTheCount) {
  ASSERT_TRUE(RunSql("INSERT INTO groups VALUES (9, 1, 'Пустая')"));
  OpenMaterialDialog();
  driver.Press("База данных");
  EXPECT_EQ(driver.Text(kDbCounter), "1/4");
  driver.Click(driver.FindWindow("DataList"), {50, 5});
  // One Down gives 2/4, so the click near the top edge has left the first row selected.
  driver.PressKey(Key::kDown);
  EXPECT_EQ(driver.Text(kDbCounter), "2/4");
  driver.PressKey(Key::kPageDown, {.control = true});
  EXPECT_EQ(driver.Text(kDbCounter), "4/4");
  driver.Choose(kGroupCombo, "Пустая");
  EXPECT_EQ(driver.Text(kDbCounter), "0/0");
}

TEST_F(Materials, AValueOutOfRangeIsRefusedWithItsRangeAndTheEdgesAreTaken) {
  const struct {
    int field;
    const char* below;
    const char* above;
    const char* message;
  } ranges[] = {
      {kStrengthEdit, "4.99", "2000.01", "Предел прочности должен лежать между 5 и 2000 МПа"},
      {kYoungEdit, "999", "300001", "Модуль Юнга должен лежать между 1000 и 300000 МПа"},
      {kPoissonEdit, "0.099", "0.51", "Коэффициент Пуассона должен лежать между 0.1 и 0.5"},
      {kDensityEdit, "499", "12001", "Плотность материала должна лежать между 500 и 12000 кГ/куб.м"},
  };
  OpenMaterialDialog();
  for (const auto& range : ranges) {
    // The accepted text is put back after both refusals, so that the next field is the only wrong
    // one when its own message is checked.
    const std::string kept = driver.Text(range.field);
    for (const char* text : {range.below, range.above})
      ExpectEntryRefused(driver, range.field, text, range.message);
    driver.Fill(range.field, kept);
  }
  // Two fields are wrong at once; the message and the focus must both go to the first of them.
  driver.Fill(kPoissonEdit, "-1");
  driver.Fill(kDensityEdit, "-1");
  driver.Press(kOk);
  EXPECT_THAT(driver.TakeMessage(), testing::HasSubstr("Коэффициент Пуассона"))
      << "the first in the dialog's order";
  EXPECT_TRUE(driver.HasFocus(kPoissonEdit));
  driver.Screenshot("material-refused");
  EXPECT_EQ(material, Material()) << "nothing is taken while a value is refused";

  // One limit of each range is entered, upper for strength and Poisson's ratio, lower for Young's
  // modulus and density: the limits themselves are allowed.
  for (const auto& [edit, value] :
       {std::pair{kStrengthEdit, "2000"}, {kYoungEdit, "1000"}, {kPoissonEdit, "0.5"}, {kDensityEdit, "500"}})
    driver.Fill(edit, value);
  driver.Press(kOk);
  EXPECT_EQ(material, (Material{.strength = 2000, .young = 1000, .density = 500, .poisson = 0.5}));
}

TEST_F(Materials, ChangesPersistAndAFailedOneIsReportedAndChangesNothing) {
  using namespace layout;
  const DialogTemplate browse{
      "", Column{Combo{kTypeCombo}, Combo{kGroupCombo}, Area{kDbGridFrame, {400, 200}},
                 Buttons{Button{kDbEdit, "e"}, Button{kDbAdd, "a"}, Button{kDbDelete, "d"}}}};
  const DialogTemplate record{"",
                              Column{Edit{kColumnControls[0]}, Edit{kColumnControls[1]}, Button{kOk, "Ok"}}};
  // Opens the database anew on each call, so the checks read what was stored and not what the
  // dialog shows.
  const auto stored = [] { return OpenKalvoDB()->Materials(1); };
  MaterialSource source(database);
  driver.Do([&] { RunDbBrowseDialog(frame, source, {browse, &record}); });

  // Quotes, a semicolon and SQL text in a name must be stored as they are and never run as part of
  // a statement.
  const std::string name = "a'\"; DROP TABLE materials; --";
  driver.Press(kDbAdd);
  EXPECT_FALSE(driver.IsEnabled(kOk));
  driver.Fill(kColumnControls[0], name);
  driver.Press(kOk);
  driver.Press(kDbEdit);
  // The decimal comma is accepted: this is read as 1234.5.
  driver.Fill(kColumnControls[1], "1234,5");
  // The trigger fires after the row has been written, and FAIL in SQLite stops the statement
  // without undoing its earlier changes. The density is still 7850 below only if the failed save
  // is rolled back.
  ASSERT_TRUE(RunSql("CREATE TRIGGER refuse AFTER UPDATE ON materials BEGIN SELECT RAISE(FAIL, 'no'); END"));
  driver.Press(kOk);
  EXPECT_THAT(driver.TakeMessage(), testing::HasSubstr("Не удалось"));
  EXPECT_EQ(stored().back().properties[kDensity], 7850);
  ASSERT_TRUE(RunSql("DROP TRIGGER refuse"));
  // The record dialog stays open after the failure with its entries kept, so pressing Ok again
  // saves them.
  driver.Press(kOk);
  EXPECT_EQ(stored().back().designation, name);
  EXPECT_EQ(stored().back().properties[kDensity], 1234.5);

  driver.Press(kDbDelete);
  // Taking the message also confirms the question, since the last record is then one of the
  // starter set again.
  EXPECT_EQ(driver.TakeMessage(), "Удалить текущую запись ?");
  EXPECT_EQ(stored().back().designation, "Сталь 45");
  // The source and both templates are locals that the running dialog refers to. They go before the
  // fixture's destructor runs, so the dialog has to be closed here.
  driver.CloseModals();
}

}  // namespace
}  // namespace kalvo::beam
