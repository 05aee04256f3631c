/*
 * Links the beam to the analysis of plane sections: it checks the contours, solves each section
 * for torsion to get its stiffness, and later turns a solved mesh into stresses for given forces.
 * Errors come back with the segment's number, from 0, and its distance from the beam's left end.
 */
#include "beam/calc/section_bridge.h"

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
  // A solution can succeed on a mesh that misses a hole. It is refused, and the mesh is freed so
  // that it cannot pass for a solved one later.
  if (solved && MissesAHole(mesh, drawing)) {
    FreeMesh(mesh);
    return CalcError::kHoleTooSmall;
  }
  if (!solved) {
    return solved.failure() == AnalysisFailure::kHoleTooSmall ? CalcError::kHoleTooSmall
                                                              : CalcError::kSectionNotSolved;
  }
  // The section was solved for a torque of 1, so the stiffness is simply the reciprocal: a
  // compliance of 0.002 gives 500.
  section.torsional_stiffness = 1 / solved->compliance;
  return std::nullopt;
}

// Stops at the first section that fails; segments before it keep their new stiffness. mesh_of
// decides where each solution is stored.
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
    if (SurfaceHasTouching(drawing, drawing.surface))
      return {CalcError::kTouchingSection, number, segment.x_start - beam.x_left};
    ++number;
  }
  return CalcError::kNone;
}

// The solved meshes stay in the segments, ready for SectionStressForLoads.
CalcOutcome SegmentStiffnessByStress(Beam& beam, Progress& progress) {
  return SolveEverySection(beam, progress,
                           [](BeamSegment& segment) -> Mesh& { return segment.section.mesh; });
}

// One scratch mesh serves all segments in turn and is dropped at the end, so the segments' own
// meshes are not touched.
CalcOutcome SegmentStiffnessByTorsion(Beam& beam, Progress& progress) {
  Mesh scratch;
  return SolveEverySection(beam, progress, [&](BeamSegment&) -> Mesh& { return scratch; });
}

bool HasSolvedMesh(const Mesh& mesh) {
  // The test for triangles is needed because an empty mesh would pass the comparison as 0 == 0.
  return !mesh.triangles.empty() && mesh.shear_x.size() == mesh.triangles.size();
}

double SectionStressForLoads(Mesh& mesh, const SectionProperties& section, const Resultants& forces) {
  if (!HasSolvedMesh(mesh)) return 0;
  // This call must come first: it fills the element values that the search below reads, so the
  // mesh is left with the stresses of these forces.
  TorsionElementStresses(mesh, section, forces, forces.mz);
  return FindAbsExtremes(mesh.element_values).range.max;
}

}  // namespace kalvo::beam
