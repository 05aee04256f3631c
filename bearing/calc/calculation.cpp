/*
 * Runs the calculation that suits the document's kind of bearing and writes its outcome back into
 * the document. Samples are generated as an argument, before the bearing is calculated, but Solve
 * stores them only together with results. The findings are returned either way.
 */
#include "bearing/calc/calculation.h"

#include "bearing/calc/fluid_bearing.h"
#include "bearing/calc/semi_fluid_bearing.h"
#include "bearing/calc/spread.h"
#include "bearing/calc/thrust_bearing.h"

namespace kalvo::bearing {
namespace {

// `bearing` is the member of `document` that matches its kind, so results land in the document
// itself.
std::vector<Finding> Solve(Document& document, auto& bearing, auto calculate, const SampleArray& samples) {
  const auto outcome = calculate(bearing.geometry, bearing.conditions, document.oil);
  if (outcome.results) {
    bearing.results = *outcome.results;
    document.samples = samples;
    SetInputState(document, InputEvent::kResults);
  } else {
    // Results from an earlier calculation or a file no longer belong to this input.
    document.has.results = false;
  }
  return outcome.findings;
}

}  // namespace

std::vector<Finding> Calculate(Document& document, RandomSequence& random, Progress& progress) {
  if (document.kind == BearingKind::kFluid) {
    const FluidGeometry& geometry = document.fluid.geometry;
    // Resolves an unset clearance to the recommended one, as the calculation does, so samples and
    // results rest on the same gap.
    const double clearance = RadialClearanceInUse(geometry, document.fluid.conditions);
    return Solve(document, document.fluid, CalcFluidRadialBearing,
                 GenerateSamples(geometry.shaft_non_cylindricity, geometry.bore_non_cylindricity, clearance,
                                 random, progress));
  }
  if (document.kind == BearingKind::kThrust) {
    // The axial runout scatters about a runner that runs true.
    const ThrustGeometry& geometry = document.thrust.geometry;
    constexpr double kNoRunout = 0;
    return Solve(document, document.thrust, CalcThrustBearing,
                 GenerateSamples(geometry.non_perpendicularity_a, geometry.non_perpendicularity_b, kNoRunout,
                                 random, progress));
  }
  progress.SetPercent(0);
  // Nothing is sampled here, so success replaces earlier samples with value-initialised ones, and
  // progress is reported by hand.
  auto findings = Solve(document, document.semi_fluid, CalcSemiFluidRadialBearing, {});
  progress.SetPercent(100);
  return findings;
}

}  // namespace kalvo::bearing
