// The checks and steps of the three tasks.
#include "core/analysis/task/run_task.h"

#include <algorithm>

#include "core/analysis/section/boundary_stress.h"
#include "core/analysis/task/mesh_tasks.h"
#include "core/geometry/contour/contour.h"
#include "core/geometry/contour/contour_checks.h"
#include "resources/common/analysis_strings.h"

namespace kalvo {
namespace {

// Plane stress needs a load as well as a fixing, and a missing load is reported before a missing
// fixing. Pressure on the boundary counts as a load there, whereas the last branch accepts only
// normal or tangential forces.
std::optional<AnalysisFailure> FindMissingInput(TaskType task, const Loading& loading) {
  if (task == TaskType::kHeat) {
    if (loading.boundary_loads.empty()) return AnalysisFailure::kNoTemperatures;
  } else if (task == TaskType::kPlaneStress) {
    if (loading.tangential_forces.empty() && loading.boundary_loads.empty())
      return AnalysisFailure::kNoForces;
    if (loading.point_fixings.empty() && loading.boundary_fixings.empty()) return AnalysisFailure::kNoFixings;
  } else if (loading.normal_forces.empty() && loading.tangential_forces.empty()) {
    return AnalysisFailure::kNoForces;
  }
  return std::nullopt;
}

// Whether there is material beside the middle of the contour entity, on one side of it at least. An outer
// contour inside a hole has none.
bool BoundsMaterial(const Drawing& drawing, EntityHandle handle) {
  const Entity* entity = drawing.Find(handle);
  if (!entity) return false;
  Point2D middle, across;
  double size = 0;
  if (const Line2D* segment = entity->As<Line2D>()) {
    middle = (segment->p1 + segment->p2) / 2;
    across = UnitNormal(segment->p2 - segment->p1);
    size = Distance(segment->p1, segment->p2);
  } else if (const std::optional<Circle2D> circle = GetEntityCircle(*entity)) {
    const ArcShape* arc = entity->As<ArcShape>();
    // A full circle has no start angle, so its probe sits at angle 0. An arc from 0.5 with a sweep
    // of 1 radian is probed at 1.0.
    const double angle = arc ? arc->arc.start_angle + arc->arc.Sweep() / 2 : 0;
    middle = PointAtAngle(*circle, angle);
    across = PointAtAngle({{}, 1}, angle);
    size = circle->radius;
  }
  // An entity that is neither a segment nor circular keeps size 0. It has no direction to probe
  // in, so it passes, as does a size that is not a number.
  if (!(size > 0)) return true;
  // The probe scales with the entity: a segment 200 mm long is tested 0.0002 mm to either side of
  // its middle.
  const Point2D step = 1e-6 * size * across;
  return PointInSurface(drawing, middle + step) || PointInSurface(drawing, middle - step);
}

// A load or fixing that the task uses, on a contour that was unmarked or that bounds no material, would
// otherwise be left out without a word.
bool HasRunOffSurface(TaskType task, const Drawing& drawing, const Loading& loading) {
  // One stray piece fails its whole run, while a run without pieces passes.
  const auto on_surface = [&](const auto& run) {
    return std::ranges::all_of(run, [&](const auto& piece) {
      return IsContourEntity(drawing.surface, piece.entity) && BoundsMaterial(drawing, piece.entity);
    });
  };
  if (task == TaskType::kTorsionBending) return false;
  // Fixings count only in plane stress, so stray ones do not stop a heat calculation.
  return !std::ranges::all_of(loading.boundary_loads, on_surface) ||
         (task == TaskType::kPlaneStress && !std::ranges::all_of(loading.boundary_fixings, on_surface));
}

// Without a twisting moment the stress has a closed form, and there is no mesh.
Solved<ValueRange> SolveTorsionBending(const Drawing& drawing, Analysis& analysis, Progress& progress) {
  const Resultants& forces = analysis.parameters.resultants;
  if (forces.mz != 0) {
    progress.SetPhase(analysis_text::kStressPhase);
    const Solved<TorsionResult> result = RunTorsionStress(
        drawing, analysis.section, forces, analysis.parameters.material, analysis.mesh, {progress});
    if (!result) return result.failure();
    return result->stress.range;
  }
  // A mesh from an earlier run would not belong to these results. The empty mesh also makes
  // MissesAHole answer false in RunTask.
  FreeMesh(analysis.mesh);
  // The samples of the boundary miss the corners, where the extremes of a linear field lie.
  ValueRange range = *BoundaryStressRange(drawing, analysis.section, forces);
  const ExtremeFibreStresses fibres = StressAtExtremeFibres(drawing, analysis.section, forces);
  range.min = std::min(range.min, fibres.at_least_normal);
  range.max = std::max({range.max, fibres.at_largest_bending, fibres.at_least_bending});
  // The difference is not finite as soon as either end is infinite or not a number, so one test
  // covers both.
  if (!std::isfinite(range.max - range.min)) return AnalysisFailure::kNotFinite;
  return range;
}

// Relies on the section that RunTask has just computed: its area sets the mesh step, and torsion
// with bending reads its other properties too.
Solved<ValueRange> Solve(const Drawing& drawing, Analysis& analysis, Progress& progress) {
  const double area = analysis.section.area;
  if (analysis.task == TaskType::kHeat) {
    progress.SetPhase(analysis_text::kTemperaturePhase);
    return RunHeatConduction(drawing, area, analysis.loading.boundary_loads, analysis.mesh, progress);
  }
  if (analysis.task == TaskType::kPlaneStress) {
    progress.SetPhase(analysis_text::kStressPhase);
    return RunPlaneStress(drawing, area, analysis.loading, analysis.parameters, analysis.mesh, progress);
  }
  return SolveTorsionBending(drawing, analysis, progress);
}

// Reads max_result, so that must be stored first. A strength of 400 against a result of 160 gives
// 2.5, and against -160 it gives -2.5, which is stored as 2.5.
void SetSafetyFactors(TaskParameters& parameters) {
  if (parameters.max_result != 0) {
    parameters.strength_safety = parameters.ultimate_strength / parameters.max_result;
    parameters.yield_safety = parameters.yield_strength / parameters.max_result;
  }
  parameters.strength_safety = std::abs(parameters.strength_safety);
  parameters.yield_safety = std::abs(parameters.yield_safety);
}

}  // namespace

// The checks above the section properties write nothing to the analysis, which is how a rejected
// input keeps the former mesh and range. The order matters: the contours are known to be sound
// before BoundsMaterial asks which points lie in the surface.
std::optional<AnalysisFailure> RunTask(const Drawing& drawing, Analysis& analysis, Progress& progress) {
  if (!drawing.surface.exists()) return AnalysisFailure::kNoSurface;
  const Loading& loading = analysis.loading;
  if (SurfaceHasCrossing(drawing, drawing.surface)) return AnalysisFailure::kCrossingContours;
  if (SurfaceHasTouching(drawing, drawing.surface)) return AnalysisFailure::kTouchingContours;
  if (const auto missing = FindMissingInput(analysis.task, loading)) return missing;
  if (HasRunOffSurface(analysis.task, drawing, loading)) return AnalysisFailure::kOffSurface;

  analysis.section = ComputeSectionProperties(drawing, progress);
  // Remesh divides by this area, so zero must not get past here.
  if (analysis.section.area == 0) return AnalysisFailure::kZeroArea;
  if (!HasFiniteValues(analysis.section)) return AnalysisFailure::kSectionTooLarge;

  TaskParameters& parameters = analysis.parameters;
  // The forces are reduced to the centroid, so this has to follow the section properties. Heat
  // conduction uses no resultants and leaves the stored ones as they are.
  if (analysis.task != TaskType::kHeat) {
    parameters.resultants =
        ForceResultants(loading.normal_forces, loading.tangential_forces, analysis.section.Centroid());
  }
  const bool is_section = analysis.task == TaskType::kTorsionBending;
  // FindMissingInput sees only whether the lists are empty. Forces that cancel each other
  // completely are caught here, by their zero resultants.
  if (is_section && parameters.resultants == Resultants{}) return AnalysisFailure::kNoForces;

  Solved<ValueRange> range = Solve(drawing, analysis, progress);
  // A solver can succeed on a mesh that covers a hole, so its range is accepted only after this
  // test.
  if (range && MissesAHole(analysis.mesh, drawing)) {
    FreeMesh(analysis.mesh);
    // The hole's first entity decides which failure is reported: without material on either side
    // of it the hole lies outside the surface, otherwise it was too small for the mesh to follow.
    const bool outside = std::ranges::any_of(
        drawing.surface.inner, [&](const Contour& hole) { return !BoundsMaterial(drawing, hole.front()); });
    range = outside ? AnalysisFailure::kHoleOutside : AnalysisFailure::kHoleTooSmall;
  }
  // A failure stores 0 for both ends, so no range outlives the mesh it came from.
  parameters.min_result = range ? range->min : 0;
  parameters.max_result = range ? range->max : 0;
  if (!range) {
    // The factors belonged to the results that the failure has taken with it.
    if (is_section) parameters.strength_safety = parameters.yield_safety = 0;
    return range.failure();
  }
  if (is_section) SetSafetyFactors(parameters);
  return std::nullopt;
}

}  // namespace kalvo
