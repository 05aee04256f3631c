#include "beam/calc/statics/axial_and_torsion.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kalvo::beam {
namespace {

// The integral of dx / rigidity from the left end to x, with the rigidity of each interval.
double ComplianceUpTo(const StaticLoadModel& model, double SectionValues::*rigidity, double x) {
  const int whole = std::clamp(static_cast<int>(std::floor(x / model.Step())), 0, kIntervals);
  double compliance = 0;
  for (int k = 0; k < whole; ++k) compliance += model.Step() / (model.sections[k].*rigidity);
  if (whole < kIntervals) compliance += (x - model.GridPoint(whole)) / (model.sections[whole].*rigidity);
  return compliance;
}

// The reaction of the left end; nothing when the loads neither balance nor meet a clamp. `rigidity` is
// the section value that resists them.
std::optional<double> LeftReaction(const StaticLoadModel& model, const std::vector<PointLoad>& loads,
                                   double SectionValues::*rigidity) {
  if (model.clamped_left && model.clamped_right) {
    // The right end does not move against the left one: the integral of (reaction + the loads to the
    // left) / rigidity over the beam is 0.
    const double compliance = ComplianceUpTo(model, rigidity, model.length);
    double displacement = 0;
    for (const PointLoad& load : loads) {
      displacement += load.value * (compliance - ComplianceUpTo(model, rigidity, load.position));
    }
    return -displacement / compliance;
  }
  double sum = 0;
  double magnitude = 0;
  for (const PointLoad& load : loads) {
    sum += load.value;
    magnitude += std::abs(load.value);
  }
  if (model.clamped_left) return -sum;
  if (model.clamped_right || std::abs(sum) <= 1e-9 * magnitude) return 0;
  return std::nullopt;
}

// The mean over each interval of the sum of the loads up to x, plus `base`.
Diagram IntervalMeans(const StaticLoadModel& model, const std::vector<PointLoad>& loads, double base) {
  Diagram means;
  for (int k = 0; k < kIntervals; ++k) {
    const double from = model.GridPoint(k);
    const double to = model.GridPoint(k + 1);
    means[k] = SumUpTo(loads, from) + base;
    for (const PointLoad& load : loads) {
      if (load.position > from && load.position < to)
        means[k] += load.value * (to - load.position) / model.Step();
    }
  }
  return means;
}

}  // namespace

bool ComputeAxialDiagrams(const StaticLoadModel& model, ResultDiagrams& results) {
  const std::optional<double> reaction = LeftReaction(model, model.axial_forces, &SectionValues::area);
  if (!reaction) return false;
  // The deformation at k is that of the intervals up to k, each with its mean force.
  const Diagram means = IntervalMeans(model, model.axial_forces, *reaction);
  double deformation = 0;
  for (int k = 0; k < kIntervals; ++k) {
    deformation -= means[k] * model.Step() / (model.material.young * model.sections[k].area);
    results[DiagramType::kAxialForce][k] =
        0.0 - (SumUpTo(model.axial_forces, model.GridPoint(k)) + *reaction);
    results[DiagramType::kAxialDeformation][k] = deformation;
  }
  return true;
}

bool ComputeTorsionDiagram(const StaticLoadModel& model, ResultDiagrams& results) {
  const std::optional<double> reaction =
      LeftReaction(model, model.torsion_moments, &SectionValues::torsion_constant);
  if (!reaction) return false;
  // On a free shaft a moment that lies on a grid point shows from the next one on.
  const auto sum = model.clamped_left || model.clamped_right ? SumUpTo : SumBefore;
  for (int k = 0; k < kIntervals; ++k) {
    results[DiagramType::kTorsionMoment][k] = sum(model.torsion_moments, model.GridPoint(k)) + *reaction;
  }
  return true;
}

Diagram IntervalTorsionMoments(const StaticLoadModel& model) {
  const std::optional<double> reaction =
      LeftReaction(model, model.torsion_moments, &SectionValues::torsion_constant);
  return reaction ? IntervalMeans(model, model.torsion_moments, *reaction) : Diagram{};
}

}  // namespace kalvo::beam
