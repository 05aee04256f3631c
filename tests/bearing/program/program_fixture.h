// The running bearing program, and the entry of the reference cases through its dialogs.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "bearing/model/archive.h"
#include "bearing/ui/bearing_program.h"
#include "platform/system/files.h"
#include "resources/lisbrok/dialogs.h"
#include "tests/support/driver.h"

namespace kalvo::bearing {

// Starts the bearing program under a driver and works it through its menus and dialogs, as the
// tests need. Each helper that opens a dialog also answers it, since the next menu call expects
// the main window free. A Document goes in by way of an archive file, so such tests also exercise
// the archive writer and reader.
class Lisbrok : public testing::Test {
 protected:
  static constexpr char kKindMenu[] = "Данные/Тип подшипника";
  static constexpr char kGeometryMenu[] = "Данные/Геометрия";
  static constexpr char kConditionsMenu[] = "Данные/Условия работы";
  static constexpr char kOilMenu[] = "Данные/Параметры масла";

  Lisbrok() { Restart(); }
  ~Lisbrok() override { driver.CloseModals(); }

  void Restart() {
    program.emplace();
    driver.Do([&] { program->Start(); });
    driver.Press(kOk);  // the About box
  }

  const Document& Current() const { return program->GetDocument(); }

  void ChooseKind(ControlId radio) {
    driver.Menu(kKindMenu);
    driver.Press(radio);
    driver.Press(kOk);
  }

  // Fills the edits of the top dialog in their order and presses OK.
  void Enter(const std::vector<const char*>& texts) {
    // Counts on the ids of a dialog's edits following kFirstEdit without gaps.
    int id = kFirstEdit;
    for (const char* text : texts) driver.Fill(id++, text);
    driver.Press(kOk);
  }

  void Load(const std::string& path) {
    driver.MenuDroppingChanges("Файл/Загрузить");
    driver.ChooseFile(path);
  }

  void Load(const Document& document) {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ReplaceFile(driver.Path("case.lbk"), WriteBearingArchive(document)));
    Load(driver.Path("case.lbk"));
  }

  void Save(const std::string& path) {
    driver.Menu("Файл/Сохранить");
    driver.ChooseFile(path);
  }

  std::string PrintedPage(const std::string& name) {
    driver.Menu("Файл/Печать");
    driver.PrintTo(driver.Path(name + ".pdf"));
    const auto pages = ReadPdfPages(driver.Path(name + ".pdf"));
    // ASSERT cannot stand in a function that returns a value; with no page at all, at(0) below
    // throws.
    EXPECT_EQ(pages.size(), 1u);
    return pages.at(0);
  }

  // Declared before the program so that it outlives it: members are destroyed in reverse order.
  Driver driver;
  std::optional<BearingProgram> program;
};

}  // namespace kalvo::bearing
