// The beam program's files and settings number the length units from 1.
#pragma once

#include "platform/system/length_units.h"

namespace kalvo::beam {

constexpr int UnitCodeOf(int units_index) { return units_index + 1; }

// A code that names no unit gives millimetres.
constexpr int UnitsIndexOf(int unit_code) { return unit_code > 0 ? ValidUnitsIndex(unit_code - 1) : 0; }

}  // namespace kalvo::beam
