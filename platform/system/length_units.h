// The length units that a user can work in. Geometry is always stored in millimetres.
#pragma once

#include <array>
#include <cmath>

namespace kalvo {

struct LengthUnit {
  const char* name;  // as rulers, labels and reports show it
  double millimetres;
};

// A unit is named by its index here, 0..5.
inline constexpr std::array<LengthUnit, 6> kLengthUnits{
    {{"mm", 1.0}, {"cm", 10.0}, {"m", 1000.0}, {"in", 25.4}, {"ft", 304.8}, {"yd", 914.4}}};

// The index itself when it names a unit, else that of millimetres.
constexpr int ValidUnitsIndex(int index) {
  return index >= 0 && index < static_cast<int>(kLengthUnits.size()) ? index : 0;
}

constexpr const LengthUnit& LengthUnitAt(int index) { return kLengthUnits[ValidUnitsIndex(index)]; }

// A length in millimetres, as a length field leaves it (a grid or cursor step among them): above 0, and
// neither too small nor too large to compute with. A file holds its steps to the same rule.
inline bool IsUsableLength(double millimetres) { return std::isnormal(millimetres) && millimetres > 0; }

}  // namespace kalvo
