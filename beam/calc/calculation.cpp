/*
 * Checks a beam, then runs the requested calculations in a fixed order: statics first, then the
 * vibration runs of one table. The order matters because the static run gives the segments the
 * torsional stiffness that a torsion run in the same set then uses. The first refusal stops the
 * chain and travels back as a CalcOutcome. Results are written as the runs go along, so a refusal
 * after the opening check empties those of the whole set again.
 */
#include "beam/calc/calculation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "beam/calc/beam_layout.h"
#include "beam/calc/section_bridge.h"
#include "beam/calc/statics/force_method.h"
#include "beam/calc/statics/section_stresses.h"
#include "beam/calc/vibration/bending.h"
#include "beam/calc/vibration/torsion.h"
#include "core/analysis/section/value_range.h"
#include "resources/marvek/result_strings.h"

namespace kalvo::beam {
namespace {

constexpr int kMaxItemsOfKind = 50;
constexpr const char* kScanFile = "Out.dat";

// Ties a bit of the calculation set to its phase text and its place in the results. Running and
// clearing both go through this table, so a kind added here is covered by both.
struct VibrationRun {
  CalcType kind;
  int phase_text;
  VibrationModes VibrationResults::*modes;
};

constexpr VibrationRun kVibrationRuns[] = {
    {kCalcHorizontalBending, result_string::kHorizontalBendingPhase, &VibrationResults::horizontal},
    {kCalcVerticalBending, result_string::kVerticalBendingPhase, &VibrationResults::vertical},
    {kCalcTorsion, result_string::kTorsionPhase, &VibrationResults::torsion},
};

bool IsFinite(const ResultDiagrams& results) {
  return AllFinite(results.vertical_reactions) && AllFinite(results.horizontal_reactions) &&
         std::ranges::all_of(results.diagrams, AllFinite);
}

// The kinds of items that are limited, as the supports are; radial forces, masses and discs come in any
// number.
constexpr ItemKind kLimitedKinds[] = {ItemKind::kAxialForce, ItemKind::kBendingMoment,
                                      ItemKind::kTorsionMoment};

// The fiftieth item of a limited kind still passes and the fifty-first refuses the beam. Supports
// are counted after merging, with the clamped ends among them.
CalcError CheckLimits(const Beam& beam) {
  std::map<ItemKind, int> counts;
  for (const BeamItem& item : BeamItems(beam)) {
    if (std::ranges::find(kLimitedKinds, item.kind) == std::end(kLimitedKinds)) continue;
    if (++counts[item.kind] > kMaxItemsOfKind) return CalcError::kTooManyItems;
  }
  if (DistinctSupports(beam).size() > kMaxSupports) return CalcError::kTooManyItems;
  for (const BeamSegment& segment : beam.segments) {
    const SectionProperties& section = segment.section.properties;
    // Written as a negated "greater than zero" so that a value that is not a number is refused
    // too.
    if (!(section.area > 0 && section.iu > 0 && section.iv > 0)) return CalcError::kNoSection;
  }
  return CalcError::kNone;
}

// Infinity passes the first test, hence the second one.
bool HasTorsionalStiffness(const Beam& beam) {
  return std::ranges::all_of(beam.segments, [](const BeamSegment& segment) {
    return segment.section.torsional_stiffness > 0 && std::isfinite(segment.section.torsional_stiffness);
  });
}

CalcOutcome RunStaticCalculation(Beam& beam, ResultDiagrams& results, Progress& progress) {
  progress.SetPhase(ResultString(result_string::kStaticPhase));
  if (const CalcOutcome refusal = SegmentStiffnessByStress(beam, progress); refusal != CalcError::kNone)
    return refusal;
  if (!HasTorsionalStiffness(beam)) return CalcError::kNoTorsionalStiffness;
  const StaticLoadModel model = BuildStaticLoads(beam);
  std::variant<ResultDiagrams, CalcError> solved = SolveForceMethod(model);
  if (const CalcError* error = std::get_if<CalcError>(&solved)) return *error;
  results = std::get<ResultDiagrams>(solved);
  ComputeSectionStresses(beam, results, progress);
  // By now `results` is already filled, even when a number in it is not finite; RunCalculations
  // empties it on the refusal.
  return IsFinite(results) ? CalcError::kNone : CalcError::kOutOfRange;
}

CalcOutcome RunVibrationCalculations(Beam& beam, CalcType calc_type, VibrationResults& results,
                                     Progress& progress) {
  for (const VibrationRun& run : kVibrationRuns) {
    if (!(calc_type & run.kind)) continue;
    progress.SetPhase(ResultString(run.phase_text));
    const bool torsion = run.kind == kCalcTorsion;
    // With statics in the set, SegmentStiffnessByStress has already run; only a set without
    // statics needs the stiffness worked out here.
    if (torsion && !(calc_type & kCalcStatic)) {
      if (const CalcOutcome refusal = SegmentStiffnessByTorsion(beam, progress); refusal != CalcError::kNone)
        return refusal;
    }
    if (torsion && !HasTorsionalStiffness(beam)) return CalcError::kNoTorsionalStiffness;

    const VibrationModel model = BuildVibrationModel(beam, run.kind);
    // Torsion also comes out as horizontal here, but its solver takes no plane.
    const LoadPlane plane = run.kind == kCalcVerticalBending ? LoadPlane::kVertical : LoadPlane::kHorizontal;
    const std::optional<VibrationSolution> solution =
        torsion ? TorsionalVibrations(model, progress) : BendingVibrations(model, plane, progress);
    if (!solution || !AllFinite(solution->modes.frequencies) || !AllFinite(solution->modes.shapes)) {
      return CalcError::kOutOfRange;
    }
    // The table is only an aid to diagnosis, so a folder that cannot be written to is no failure.
    solution->scan.WritePointTable(kScanFile);
    // Reached only with finite modes. Modes stored by an earlier run of the loop stay until
    // ClearResults() removes them after a later refusal.
    results.*run.modes = solution->modes;
  }
  return CalcError::kNone;
}

void ClearResults(CalcType calc_type, BeamResults& results) {
  if (calc_type & kCalcStatic) results.statics = {};
  for (const VibrationRun& run : kVibrationRuns) {
    if (calc_type & run.kind) results.vibrations.*run.modes = {};
  }
}

}  // namespace

// Counts supports after merging: on a 10000 mm beam two supports 0.000001 mm apart lie within the
// tolerance of 0.00001 mm, count as one and give kTooFewSupports. A single clamp is enough by
// itself.
CalcError CheckBeamForCalculation(const Beam& beam, bool need_load) {
  if (!BeamIsDefined(beam)) return CalcError::kNoBeam;
  if (!beam.clamped_left && !beam.clamped_right && DistinctSupports(beam).size() < 2) {
    return CalcError::kTooFewSupports;
  }
  if (need_load && BeamItems(beam).empty() && beam.loads.empty()) return CalcError::kNoLoad;
  return CalcError::kNone;
}

CalcOutcome RunCalculations(Beam& beam, CalcType calc_type, BeamResults& results, Progress& progress) {
  const bool statics = calc_type & kCalcStatic;
  CalcOutcome error = CheckBeamForCalculation(beam, statics);
  // Leaves before anything is cleared, so earlier results survive a beam that cannot be calculated
  // at all.
  if (error != CalcError::kNone) return error;

  error = CheckLimits(beam);
  if (error == CalcError::kNone) error = CheckSectionContours(beam);
  if (error == CalcError::kNone && statics) error = RunStaticCalculation(beam, results.statics, progress);
  if (error == CalcError::kNone)
    error = RunVibrationCalculations(beam, calc_type, results.vibrations, progress);
  // A failed vibration run also empties the statics just computed in the same set, while kinds
  // outside the set keep their results.
  if (error != CalcError::kNone) ClearResults(calc_type, results);
  return error;
}

}  // namespace kalvo::beam
