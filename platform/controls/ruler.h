// A ruler along a view, by which the user also scrolls it. All values are in the user's unit.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ui/window.h"

namespace kalvo {

struct RulerScale {
  double position = 0;  // The value at the left end, or at the bottom.
  double pixels_per_unit = 1;
  double tick_step = 10;  // Between labels; some are left out when they would collide.
  int digits = 0;
  std::string unit = "mm";
};

// Dragging gives kMoveTo; the wheel a line, with Shift a page, with Ctrl an end of the range.
enum class RulerScroll { kLineForward, kLineBack, kPageForward, kPageBack, kMoveTo, kToEnd, kToStart };

class Ruler : public Window {
 public:
  static constexpr int kThickness = 28;

  Ruler(Window& parent, Axis axis);

  void SetScale(const RulerScale& scale);
  const RulerScale& Scale() const { return scale_; }
  void SetCursorMark(double value);

  // Forward is towards larger values; `position` is the one that kMoveTo asks for. The ruler itself moves
  // only at SetScale.
  std::function<void(RulerScroll scroll, double position)> on_scroll;

 private:
  void Paint(Canvas& canvas) const;
  int Length() const;
  // Pixels from the ruler's start.
  int Along(Point point) const;
  Point At(double value, int depth) const;

  Axis axis_;
  RulerScale scale_;
  std::optional<double> cursor_mark_;
  std::optional<double> grabbed_value_;
};

}  // namespace kalvo
