// The running truss program, worked in model coordinates.
#pragma once

#include <gmock/gmock.h>

#include "platform/system/text.h"
#include "tests/support/driver.h"
#include "truss/model/archive.h"
#include "truss/ui/truss_program.h"
#include "truss/view/symbols.h"

namespace kalvo::truss {

class Dolgar : public testing::Test {
 protected:
  ~Dolgar() override { driver_.CloseModals(); }

  Point PixelOf(Position mm) const { return PointAt(view_.LogicalToPixel(view_.ModelToLogical(mm))); }
  void ClickAt(Position mm) { driver_.Click(program_.Editor(), PixelOf(mm)); }
  void ClickNode(int node) { ClickAt(PositionOf(model_.nodes.at(node))); }
  void Tool(const std::string& name) { driver_.Menu("Инструменты/" + name); }

  // Fills the edits of the open dialog and presses its OK button.
  void Confirm(std::initializer_list<std::pair<int, const char*>> fields) {
    for (const auto& [edit, text] : fields) driver_.Fill(edit, text);
    driver_.Press(kOk);
  }

  void SetScale(const char* scale) {
    driver_.Menu("Установки/Масштаб");
    Confirm({{kScaleEdit, scale}});
  }

  void Load(const std::string& path) {
    driver_.MenuDroppingChanges("Файл/Загрузить");
    driver_.ChooseFile(path);
  }

  // At a scale at which a metre takes 80 pixels.
  void Open(const TrussModel& truss) {
    ASSERT_TRUE(WriteTrussArchive(driver_.Path("sample.dgx"), truss));
    SetScale("0.05");
    Load(driver_.Path("sample.dgx"));
  }

  void Calculate() {
    driver_.Menu("Расчёт");
    ASSERT_EQ(driver_.Message(), "");
  }

  int OpenResultWindows() const {
    return driver_.HasWindow("Напряжения в стержнях") + driver_.HasWindow("Диапазон цветов") +
           driver_.HasWindow("Перемещения");
  }

  // The text of each page, after pressing the buttons in the selection dialog.
  std::vector<std::string> Print(const std::string& name, std::initializer_list<int> buttons) {
    driver_.Menu("Файл/Печать");
    for (int button : buttons) driver_.Press(button);
    driver_.Screenshot("dolgar-print-selection");
    driver_.Press(kOk);
    driver_.PrintTo(driver_.Path(name + ".pdf"));
    return ReadPdfPages(driver_.Path(name + ".pdf"));
  }

  int Pixels(Color colour) { return driver_.Capture(program_.Editor()).Count(colour); }

  Driver driver_;
  TrussProgram program_;
  const TrussModel& model_ = program_.workspace.model;
  const TrussView& view_ = program_.workspace.view;
};

}  // namespace kalvo::truss
