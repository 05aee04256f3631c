#include "beam/calc/statics/section_stresses.h"

#include <algorithm>
#include <cmath>

#include "beam/calc/section_bridge.h"

namespace kalvo::beam {
namespace {

// A joint that rounding puts a hair before a grid point still starts the interval there.
int IntervalAt(const Beam& beam, double x) {
  const double interval = std::floor((x - beam.x_left) / (BeamLength(beam) / kIntervals) + 1e-9);
  return static_cast<int>(std::clamp<double>(interval, 0, kIntervals - 1));
}

// first..end - 1: up to the first interval of the next segment. Empty for a segment within one interval.
struct IntervalRange {
  int first;
  int end;
};

IntervalRange OwnIntervals(const BeamSegment& segment, const Beam& beam) {
  const bool last = &segment == &beam.segments.back();
  return {IntervalAt(beam, segment.x_start),
          last ? kIntervals : IntervalAt(beam, segment.x_start + segment.length)};
}

Resultants InternalForces(const ResultDiagrams& results, int interval) {
  return {.n = results[DiagramType::kAxialForce][interval],
          .mx = results[DiagramType::kVerticalMoment][interval],
          .my = results[DiagramType::kHorizontalMoment][interval],
          .mz = results[DiagramType::kTorsionMoment][interval]};
}

// A run that failed after solving the sections leaves their meshes solved but no forces to load them.
std::optional<StressField> StressFieldOf(const SegmentSection& section, const ResultDiagrams& results,
                                         int interval) {
  if (results.support_count == 0 || !HasSolvedMesh(section.mesh)) return std::nullopt;
  StressField field{section.mesh};
  SectionStressForLoads(field.mesh, section.properties, InternalForces(results, interval));
  field.range = FindAbsExtremes(field.mesh.element_values).range;
  return field;
}

}  // namespace

void ComputeSectionStresses(Beam& beam, const Diagram& interval_torques, ResultDiagrams& results,
                            Progress& progress) {
  const double step = BeamLength(beam) / kIntervals;
  double twist = 0;
  for (BeamSegment& segment : beam.segments) {
    SegmentSection& section = segment.section;
    const auto [first, end] = OwnIntervals(segment, beam);
    for (int i = first; i < end; ++i) {
      const Resultants forces = InternalForces(results, i);
      results[DiagramType::kStress][i] = SectionStressForLoads(section.mesh, section.properties, forces);
      twist += step * interval_torques[i] / section.torsional_stiffness;
      results[DiagramType::kTwist][i] = twist;
      progress.SetPercent(90 + 10 * i / (kIntervals - 1));
    }
  }
}

std::optional<StressField> ComputeSectionStressAt(double x, const Beam& beam, const ResultDiagrams& results) {
  if (!BeamIsDefined(beam) || !IsOnBeam(beam, x - beam.x_left)) return std::nullopt;
  return StressFieldOf(FindSegmentAt(beam, x)->section, results, IntervalAt(beam, x));
}

std::optional<StressField> ComputeWorstSectionStress(const BeamSegment& segment, const Beam& beam,
                                                     const ResultDiagrams& results) {
  const auto [first, end] = OwnIntervals(segment, beam);
  const Diagram& stress = results[DiagramType::kStress];
  const auto worst = std::max_element(stress.begin() + first, stress.begin() + std::max(end, first + 1));
  return StressFieldOf(segment.section, results, static_cast<int>(worst - stress.begin()));
}

}  // namespace kalvo::beam
