// The extremes of the closed-form stress along the outer contours of a section.
#pragma once

#include <optional>

#include "core/analysis/section/section_stress.h"
#include "core/analysis/section/value_range.h"

namespace kalvo {

// The equivalent stress at the middles of 60 chords an entity; nothing without an outer contour.
std::optional<ValueRange> BoundaryStressRange(const Drawing& drawing, const SectionProperties& section,
                                              const Resultants& forces);

struct ExtremeFibreStresses {
  double at_least_normal = 0;  // where the normal stress is nearest zero
  double at_largest_bending = 0;
  double at_least_bending = 0;  // where the normal stress is most negative
};

// Equivalent stresses at three points of the outer contours. Without torsion the shear is the same
// everywhere, so the larger of the last two is the largest stress of the section.
ExtremeFibreStresses StressAtExtremeFibres(const Drawing& drawing, const SectionProperties& section,
                                           const Resultants& forces);

}  // namespace kalvo
