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
};

// Equivalent stresses at two points of the outer contours.
ExtremeFibreStresses StressAtExtremeFibres(const Drawing& drawing, const SectionProperties& section,
                                           const Resultants& forces);

}  // namespace kalvo
