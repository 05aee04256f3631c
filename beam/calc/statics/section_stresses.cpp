#include "beam/calc/statics/section_stresses.h"

#include <algorithm>
#include <cmath>

#include "beam/calc/section_bridge.h"

namespace kalvo::beam {
namespace {

// The interval that holds x; a place that rounding puts a hair before a grid point is on it.
int IntervalAt(const Beam& beam, double x) {
  const double interval = std::floor((x - beam.x_left) / (BeamLength(beam) / kIntervals) + 1e-9);
  return static_cast<int>(std::clamp<double>(interval, 0, kIntervals - 1));
}

// The first grid point at or after x; one a hair past x by rounding is x.
int GridPointFrom(const Beam& beam, double x) {
  const double point = std::ceil((x - beam.x_left) / (BeamLength(beam) / kIntervals) - 1e-9);
  return static_cast<int>(std::clamp<double>(point, 0, kIntervals));
}

// first..end - 1: the grid points that lie in the segment, up to the first one of the next segment. Empty
// for a segment between two grid points.
struct GridRange {
  int first;
  int end;
};

GridRange OwnGridPoints(const BeamSegment& segment, const Beam& beam) {
  const bool last = &segment == &beam.segments.back();
  return {GridPointFrom(beam, segment.x_start),
          last ? kIntervals : GridPointFrom(beam, segment.x_start + segment.length)};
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

void ComputeSectionStresses(Beam& beam, ResultDiagrams& results, Progress& progress) {
  for (BeamSegment& segment : beam.segments) {
    SegmentSection& section = segment.section;
    const auto [first, end] = OwnGridPoints(segment, beam);
    for (int i = first; i < end; ++i) {
      const Resultants forces = InternalForces(results, i);
      results[DiagramType::kStress][i] = SectionStressForLoads(section.mesh, section.properties, forces);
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
  // One between two grid points takes the forces of the one before it.
  const auto [first, end] = OwnGridPoints(segment, beam);
  const Diagram& stress = results[DiagramType::kStress];
  const int from = std::clamp(std::min(first, end - 1), 0, kIntervals - 1);
  const auto worst = std::max_element(stress.begin() + from, stress.begin() + std::max(end, from + 1));
  return StressFieldOf(segment.section, results, static_cast<int>(worst - stress.begin()));
}

}  // namespace kalvo::beam
