// What the editor's settings dialogs change. Lengths are in millimetres.
#pragma once

#include <numbers>

namespace kalvo {

// The numbers are stored in files.
enum class GridType { kNone = 0, kLines = 1, kDashedLines = 2, kDots = 3 };

// A number that names no type gives lines.
constexpr GridType GridTypeOf(int number) {
  return number >= 0 && number <= 3 ? static_cast<GridType>(number) : GridType::kLines;
}

struct GridSettings {
  double step = 10;
  GridType type = GridType::kLines;

  bool operator==(const GridSettings&) const = default;
};

struct ChamferSetting {
  double length = 10;
  double angle = std::numbers::pi / 4;  // radians
};

struct EditorSettings {
  GridSettings grid;
  double cursor_step = 1;
  double fillet_radius = 5;
  ChamferSetting chamfer;
};

}  // namespace kalvo
