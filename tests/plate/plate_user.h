// A user of the plate program, who sets up its three tasks on a rectangle of 100 x 50 mm at (20, 20).
#pragma once

#include "plate/ui/plate_program.h"
#include "resources/sevrin/dialogs.h"
#include "tests/core/editor/editor_user.h"

namespace kalvo::plate {

class PlateUser {
 public:
  ~PlateUser() { driver.CloseModals(); }

  void ChooseTask(TaskType task) {
    driver.Menu("Задача");
    driver.Press(task_dialog::kTaskBase + static_cast<int>(task));
    driver.Screenshot("task");
    driver.Press(kOk);
  }

  void DrawPlate() {
    user.Use("Построение/Прямоугольник/Диагональ", {{20, 20}, {120, 70}});
    user.Use("Данные/Внешний контур", {{70, 20}});
  }

  // Along the left or the right edge.
  void PickEdge(std::string_view menu_path, double x) {
    user.Use(menu_path, {{x, 20}});
    user.MoveTo({x, 30});
    user.Click({x, 70});
  }

  void Enter(int id, std::string_view value) {
    driver.Fill(id, value);
    driver.Press(kOk);
  }

  void LoadEdge(std::string_view menu_path, double x, std::string_view value) {
    constexpr int kLoadValue = 101;
    PickEdge(menu_path, x);
    Enter(kLoadValue, value);
  }

  void SetUpTorsion() {
    ChooseTask(TaskType::kTorsionBending);
    DrawPlate();
    user.Use("Данные/Касательная сила", {{110, 45}});
    driver.Screenshot("tangential_force");
    Enter(force_dialog::kFy, "1000");  // a new force shows 0 as its other component
  }

  void SetUpPlaneStress() {
    ChooseTask(TaskType::kPlaneStress);
    DrawPlate();
    PickEdge("Данные/Закрепление участка границы", 20);
    LoadEdge("Данные/Распределенная нагрузка", 120, "100");
  }

  // A plate of length x width from (20, 20), with a central hole, held at the left and pulled at the right by
  // 100 N/mm.
  void SetUpPlateWithHole(double length, double width, double radius) {
    ChooseTask(TaskType::kPlaneStress);
    user.Use("Построение/Прямоугольник/Диагональ", {{20, 20}, {20 + length, 20 + width}});
    user.Use("Данные/Внешний контур", {{70, 20}});
    const Point2D centre = {20 + length / 2, 20 + width / 2};
    user.Use("Построение/Точка/Свободная", {centre});
    user.Use("Построение/Окружность/Центр&Радиус", {centre, centre + Point2D{radius, 0}});
    user.Use("Данные/Внутренний контур", {centre + Point2D{radius, 0}});
    for (const auto& [menu_path, x] : {std::pair{"Данные/Закрепление участка границы", 20.0},
                                       std::pair{"Данные/Распределенная нагрузка", 20 + length}}) {
      user.Use(menu_path, {{x, 20}});
      user.MoveTo({x, 30});
      user.Click({x, 20 + width});
    }
    constexpr int kLoadValue = 101;
    Enter(kLoadValue, "100");
  }

  void SetUpHeat() {
    ChooseTask(TaskType::kHeat);
    DrawPlate();
    LoadEdge("Данные/Температура на границе", 20, "100");
    LoadEdge("Данные/Температура на границе", 120, "20");
  }

  Driver driver;
  PlateProgram program;
  const Analysis& analysis = program.analysis();
  EditorUser user{driver, program.edit_area()};
};

}  // namespace kalvo::plate
