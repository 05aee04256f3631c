#include "beam/calc/section_bridge.h"

#include <algorithm>

#include "core/analysis/section/section_stress.h"
#include "core/analysis/task/mesh_tasks.h"
#include "core/geometry/contour/contour_checks.h"

namespace kalvo::beam {
namespace {

// The rest of the bar belongs to the stresses along the beam.
constexpr int kSolveEndPercent = 90;

// A section typed in as numbers, without a drawing, keeps the stiffness it was given.
std::optional<CalcError> SolveSectionStressCase(SegmentSection& section, const Material& material, Mesh& mesh,
                                                Progress& progress) {
  const Drawing& drawing = section.drawing;
  if (!drawing.surface.exists() || section.properties.area == 0) return std::nullopt;
  const Solved<TorsionResult> solved =
      RunTorsionStress(drawing, section.properties, {.mz = 1}, {material.young, material.poisson}, mesh,
                       {progress, kSolveEndPercent});
  if (solved && MissesAHole(mesh, drawing)) {
    FreeMesh(mesh);
    return CalcError::kHoleTooSmall;
  }
  if (!solved) {
    return solved.failure() == AnalysisFailure::kHoleTooSmall ? CalcError::kHoleTooSmall
                                                              : CalcError::kSectionNotSolved;
  }
  section.torsional_stiffness = 1 / solved->compliance;
  return std::nullopt;
}

// The normal stress is linear over the section and the torsion shear constant over each triangle, so
// sqrt(sigma^2 + 3 tau^2) is largest at a corner of a triangle: each triangle takes the largest of its
// corners, with its own shear. The largest of them all is the section's, on the extreme fibres.
void CornerPeakStresses(Mesh& mesh, const SectionProperties& section, const Resultants& forces) {
  const SectionStress stress(section, forces);
  mesh.element_values.resize(mesh.shear_x.size());
  for (std::size_t i = 0; i < mesh.element_values.size(); ++i) {
    const Point2D shear = Point2D{mesh.shear_x[i], mesh.shear_y[i]} * forces.mz;
    double peak = 0;
    for (const Point2D corner : mesh.Corners(mesh.triangles[i])) {
      peak = std::max(peak, stress.TorsionBendingEquivalentStress(corner - section.Centroid(), shear));
    }
    mesh.element_values[i] = peak;
  }
}

template <class MeshOf>
CalcOutcome SolveEverySection(Beam& beam, Progress& progress, MeshOf mesh_of) {
  int number = 0;
  for (BeamSegment& segment : beam.segments) {
    if (const auto error = SolveSectionStressCase(segment.section, beam.material, mesh_of(segment), progress))
      return {*error, number, segment.x_start - beam.x_left};
    ++number;
  }
  return CalcError::kNone;
}

}  // namespace

CalcOutcome CheckSectionContours(const Beam& beam) {
  int number = 0;
  for (const BeamSegment& segment : beam.segments) {
    const Drawing& drawing = segment.section.drawing;
    if (SurfaceHasCrossing(drawing, drawing.surface))
      return {CalcError::kCrossingSection, number, segment.x_start - beam.x_left};
    ++number;
  }
  return CalcError::kNone;
}

CalcOutcome SegmentStiffnessByStress(Beam& beam, Progress& progress) {
  return SolveEverySection(beam, progress,
                           [](BeamSegment& segment) -> Mesh& { return segment.section.mesh; });
}

CalcOutcome SegmentStiffnessByTorsion(Beam& beam, Progress& progress) {
  Mesh scratch;
  return SolveEverySection(beam, progress, [&](BeamSegment&) -> Mesh& { return scratch; });
}

bool HasSolvedMesh(const Mesh& mesh) {
  return !mesh.triangles.empty() && mesh.shear_x.size() == mesh.triangles.size();
}

double SectionStressForLoads(Mesh& mesh, const SectionProperties& section, const Resultants& forces) {
  if (!HasSolvedMesh(mesh)) return 0;
  CornerPeakStresses(mesh, section, forces);
  return FindAbsExtremes(mesh.element_values).range.max;
}

}  // namespace kalvo::beam
