#include "beam/calc/section_bridge.h"

#include "core/analysis/task/mesh_tasks.h"

namespace kalvo::beam {
namespace {

// The rest of the bar belongs to the stresses along the beam.
constexpr int kSolveEndPercent = 90;

void SolveSectionStressCase(SegmentSection& section, const Material& material, Mesh& mesh,
                            Progress& progress) {
  if (!section.drawing.surface.exists() || section.properties.area == 0) return;
  const Solved<TorsionResult> solved =
      RunTorsionStress(section.drawing, section.properties, {.mz = 1}, {material.young, material.poisson},
                       mesh, {progress, kSolveEndPercent});
  if (solved) section.torsional_stiffness = 1 / solved->compliance;
}

}  // namespace

void SegmentStiffnessByStress(Beam& beam, Progress& progress) {
  for (BeamSegment& segment : beam.segments) {
    SolveSectionStressCase(segment.section, beam.material, segment.section.mesh, progress);
  }
}

void SegmentStiffnessByTorsion(Beam& beam, Progress& progress) {
  for (BeamSegment& segment : beam.segments) {
    Mesh scratch;
    SolveSectionStressCase(segment.section, beam.material, scratch, progress);
  }
}

bool HasSolvedMesh(const Mesh& mesh) {
  return !mesh.triangles.empty() && mesh.shear_x.size() == mesh.triangles.size();
}

double SectionStressForLoads(Mesh& mesh, const SectionProperties& section, const Resultants& forces) {
  if (!HasSolvedMesh(mesh)) return 0;
  TorsionElementStresses(mesh, section, forces, forces.mz);
  return FindAbsExtremes(mesh.element_values).range.max;
}

}  // namespace kalvo::beam
