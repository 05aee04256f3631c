// A user at the beam program.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "beam/app/windows/main_window.h"
#include "beam/materials/start_up.h"
#include "resources/marvek/dialogs.h"
#include "tests/support/driver.h"

namespace kalvo::beam {

// Holds a running beam program and gives tests the actions of a user: clicks in beam coordinates,
// menu commands, dialog entries and a whole section drawn in the section editor. Helpers build on
// one another, so AddSegment opens the dialog, draws the section and confirms the length. The
// members' order matters: the driver and the materials exist before the constructor starts the
// program, and the program is destroyed before them.
class MarvekTest : public testing::Test {
 protected:
  MarvekTest() { Start(); }
  ~MarvekTest() override { driver.CloseModals(); }

  void Start() {
    // value() throws if the material database could not be opened, so no test runs without it.
    driver.Do([this] { program.emplace(materials.value()); });
  }
  void Restart() {
    driver.Menu("Файл/Выход");
    program.reset();
    Start();
  }

  Beam& beam() { return program->document().beam; }

  void Click(Point2D world, MouseButton button = MouseButton::kLeft, Modifiers modifiers = {}) {
    driver.Click(program->area().window(), program->area().ToPixel(world), button, modifiers);
  }
  // At a position on the beam's axis.
  void ClickBeam(double position, MouseButton button = MouseButton::kLeft, Modifiers modifiers = {}) {
    Click({beam().x_left + position, beam().axis_y}, button, modifiers);
  }

  // In the section editor at true size, where a millimetre is four pixels.
  Point SectionPixel(Point2D world) {
    const Window& window = driver.FindWindow("Чертёж");
    // Window rows count downwards and the section's y upwards. The point (50, 50) lies 200 pixels
    // from the left and 200 above the bottom.
    return {ToCoordinate(4 * world.x), window.ClientSize().height - ToCoordinate(4 * world.y)};
  }
  void ClickSection(Point2D world) { driver.Click(driver.FindWindow("Чертёж"), SectionPixel(world)); }
  void DragSection(Point2D from, Point2D to) {
    driver.Drag(driver.FindWindow("Чертёж"), SectionPixel(from), SectionPixel(to));
  }

  // From the segment dialog and back to it.
  void DrawRectangleSection(double width, double height) {
    driver.Press("Задать сечение");
    driver.Menu("Файл/Новый");
    driver.Menu("Построение/Прямоугольник/Диагональ");
    ClickSection({50, 50});
    ClickSection({50 + width, 50 + height});
    driver.Menu("Контур/Внешний контур");
    // This point lies on the rectangle's left edge, which runs from y = 50 to 50 + height, so the
    // height must be at least 5.
    ClickSection({50, 55});
    driver.Menu("Файл/Ok");
  }

  void OpenNewSegmentDialog() {
    driver.Menu("Задать/Сегмент");
    // A further segment starts at the beam's right end; the first one starts at 30.
    const double start = BeamIsDefined(beam()) ? beam().x_right : 30;
    Click({start, 70});
    Click({start + 20, 80});
  }

  void AddSegment(const char* length, double width, double height) {
    OpenNewSegmentDialog();
    DrawRectangleSection(width, height);
    Confirm({{control::kLength, length}});
  }

  using Entries = std::initializer_list<std::pair<int, const char*>>;

  void Confirm(Entries entries) {
    for (const auto& [id, entry] : entries) driver.Fill(id, entry);
    driver.Press(kOk);
  }

  void Place(const std::string& tool, Entries entries) {
    driver.Menu("Задать/" + tool);
    ClickBeam(10);
    Confirm(entries);
  }

  void Calculate(std::initializer_list<int> boxes) {
    driver.Menu("Расчет !");
    for (int box : boxes) {
      // A press toggles a box, so those already checked are left alone. Checked boxes that are not
      // listed stay checked.
      if (!driver.IsChecked(box)) driver.Press(box);
    }
    driver.Press(kOk);
  }

  void FileCommand(const std::string& item, const std::string& name) {
    driver.Menu("Файл/" + item);
    driver.ChooseFile(driver.Path(name));
  }

  Driver driver;
  std::optional<MaterialDatabase> materials = OpenKalvoDBOrReport();
  std::optional<MainWindow> program;
};

}  // namespace kalvo::beam
