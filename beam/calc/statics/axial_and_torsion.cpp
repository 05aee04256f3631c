#include "beam/calc/statics/axial_and_torsion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace kalvo::beam {
namespace {

// The integral of dx / rigidity from the left end, with the rigidity of each piece of section.
class Compliance {
 public:
  Compliance(const StaticLoadModel& model, double SectionValues::*rigidity, double modulus)
      : pieces_(model.pieces) {
    double sum = 0;
    for (const SectionPiece& piece : pieces_) {
      per_length_.push_back(1 / (modulus * (piece.section.*rigidity)));
      up_to_.push_back(sum);
      sum += (piece.to - piece.from) * per_length_.back();
    }
  }

  double UpTo(double x) const {
    const auto after = std::ranges::upper_bound(pieces_, x, {}, &SectionPiece::from);
    const std::size_t j = std::max<std::ptrdiff_t>(after - pieces_.begin() - 1, 0);
    return up_to_[j] + (std::min(x, pieces_[j].to) - pieces_[j].from) * per_length_[j];
  }

  // The integral of (reaction + the loads up to x) / rigidity from the left end to `to`.
  double Deformation(const std::vector<PointLoad>& loads, double reaction, double to) const {
    const double whole = UpTo(to);
    double deformation = reaction * whole;
    for (const PointLoad& load : loads) {
      if (load.position < to) deformation += load.value * (whole - UpTo(load.position));
    }
    return deformation;
  }

 private:
  const std::vector<SectionPiece>& pieces_;
  std::vector<double> per_length_;
  std::vector<double> up_to_;
};

// The reaction of the left end; nothing when the loads neither balance nor meet a clamp.
std::optional<double> LeftReaction(const StaticLoadModel& model, const std::vector<PointLoad>& loads,
                                   const Compliance& compliance) {
  // The right end does not move against the left one.
  if (model.clamped_left && model.clamped_right)
    return -compliance.Deformation(loads, 0, model.length) / compliance.UpTo(model.length);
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

// The deformation from the end that holds the beam to x: the left end, unless only the right one is
// clamped.
std::vector<double> DeformationFromTheHeldEnd(const StaticLoadModel& model,
                                              const std::vector<PointLoad>& loads, double reaction,
                                              const Compliance& compliance) {
  const double held =
      model.clamped_right && !model.clamped_left ? compliance.Deformation(loads, reaction, model.length) : 0;
  std::vector<double> deformation;
  for (int k = 0; k < kIntervals; ++k)
    deformation.push_back(compliance.Deformation(loads, reaction, model.GridPoint(k)) - held);
  return deformation;
}

}  // namespace

bool ComputeAxialDiagrams(const StaticLoadModel& model, ResultDiagrams& results) {
  const Compliance compliance(model, &SectionValues::area, model.material.young);
  const std::optional<double> reaction = LeftReaction(model, model.axial_forces, compliance);
  if (!reaction) return false;
  const std::vector<double> deformation =
      DeformationFromTheHeldEnd(model, model.axial_forces, *reaction, compliance);
  for (int k = 0; k < kIntervals; ++k) {
    results[DiagramType::kAxialForce][k] =
        0.0 - (SumUpTo(model.axial_forces, model.GridPoint(k)) + *reaction);
    results[DiagramType::kAxialDeformation][k] = 0.0 - deformation[k];
  }
  return true;
}

bool ComputeTorsionDiagrams(const StaticLoadModel& model, ResultDiagrams& results) {
  const Compliance compliance(model, &SectionValues::torsion_constant, ShearModulus(model.material));
  const std::optional<double> reaction = LeftReaction(model, model.torsion_moments, compliance);
  if (!reaction) return false;
  // On a free shaft a moment that lies on a grid point shows from the next one on.
  const auto sum = model.clamped_left || model.clamped_right ? SumUpTo : SumBefore;
  const std::vector<double> twist =
      DeformationFromTheHeldEnd(model, model.torsion_moments, *reaction, compliance);
  for (int k = 0; k < kIntervals; ++k) {
    results[DiagramType::kTorsionMoment][k] = sum(model.torsion_moments, model.GridPoint(k)) + *reaction;
    results[DiagramType::kTwist][k] = twist[k] + 0.0;
  }
  return true;
}

}  // namespace kalvo::beam
