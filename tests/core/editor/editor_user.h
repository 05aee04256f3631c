// A user of the drawing editor, who points at world coordinates. For the tests of every program that has it.
#pragma once

#include <initializer_list>
#include <string>

#include "core/editor/view/ruled_view.h"
#include "tests/support/driver.h"

namespace kalvo {

class EditorUser {
 public:
  EditorUser(Driver& driver, const RuledView& area) : driver_(driver), area_(area) {}

  void MoveTo(Point2D point) { driver_.MouseMove(area_.window(), area_.ToPixel(point)); }
  void Click(Point2D point) { driver_.Click(area_.window(), area_.ToPixel(point)); }
  void RightClick(Point2D point) { driver_.Click(area_.window(), area_.ToPixel(point), MouseButton::kRight); }
  void Drag(Point2D from, Point2D to) {
    driver_.Drag(area_.window(), area_.ToPixel(from), area_.ToPixel(to));
  }

  // Chooses a menu item and clicks at each point.
  void Use(std::string_view menu_path, std::initializer_list<Point2D> points) {
    driver_.Menu(menu_path);
    for (const Point2D point : points) Click(point);
  }

  Image Capture() const { return driver_.Capture(area_.window()); }
  Color ColorAt(Point2D point) const { return Capture().At(area_.ToPixel(point)); }

 private:
  Driver& driver_;
  const RuledView& area_;
};

}  // namespace kalvo
