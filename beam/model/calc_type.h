// The set of calculations that the user asks for.
#pragma once

namespace kalvo::beam {

// A set of the bits below. The values are stored in the settings and in archives.
using CalcType = int;

inline constexpr CalcType kCalcStatic = 1;
inline constexpr CalcType kCalcHorizontalBending = 2;
inline constexpr CalcType kCalcVerticalBending = 4;
inline constexpr CalcType kCalcTorsion = 8;

}  // namespace kalvo::beam
