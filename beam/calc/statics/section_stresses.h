// Stresses along the beam, from the internal forces of the force method. Shear forces are not
// part of the stress.
#pragma once

#include <optional>

#include "beam/calc/results.h"
#include "beam/model/beam.h"
#include "core/analysis/section/value_range.h"
#include "platform/system/progress.h"

namespace kalvo::beam {

// Fills the stress diagram: each grid point with the section of the segment it lies in, a grid point on a
// joint with that of the segment that starts there.
void ComputeSectionStresses(Beam& beam, ResultDiagrams& results, Progress& progress);

// The equivalent stresses over one cross-section. It is a copy: the beam may change while it is shown.
struct StressField {
  Mesh mesh;
  ValueRange range;
};

// At an abscissa of the editor. Nothing off the beam, without static results, or when the section there
// has no solved mesh.
std::optional<StressField> ComputeSectionStressAt(double x, const Beam& beam, const ResultDiagrams& results);

// At the first of the segment's own grid points with the largest stress; nothing without static results
// or a solved mesh.
std::optional<StressField> ComputeWorstSectionStress(const BeamSegment& segment, const Beam& beam,
                                                     const ResultDiagrams& results);

}  // namespace kalvo::beam
