// The fifteen classes into which rods are sorted by the absolute value of their stress.
#pragma once

#include <array>

#include "truss/model/truss_model.h"

namespace kalvo::truss {

inline constexpr int kStressClassCount = 15;

// The lower bound of each class, in N/mm².
using StressColourBounds = std::array<double, kStressClassCount>;

// Equal steps from the smallest stress towards the largest, cut to the second significant digit of
// the step. When all rods are stressed alike, every bound is that stress.
StressColourBounds ComputeStressColourBounds(const TrussModel& model);

// The last class whose bound the stress reaches; -1 below the first.
int StressClassOfRod(const StressColourBounds& bounds, const RodResult& rod);

}  // namespace kalvo::truss
