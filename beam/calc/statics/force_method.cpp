#include "beam/calc/statics/force_method.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "beam/calc/statics/axial_and_torsion.h"
#include "beam/calc/statics/basic_beam.h"
#include "beam/calc/statics/mohr_integral.h"
#include "platform/matrix/matrix.h"

namespace kalvo::beam {

// What differs between the two planes. The signs lead from the force method's sense to the diagrams'.
struct Plane {
  LoadPlane plane;
  PlaneLoads StaticLoadModel::*loads;
  std::array<double, kMaxSupports> ResultDiagrams::*reactions;
  DiagramType moment, deflection, slope, shear;
  double load_sign;  // of reactions and deflections
  double shear_sign;
};

constexpr Plane kPlanes[] = {
    {LoadPlane::kVertical, &StaticLoadModel::vertical, &ResultDiagrams::vertical_reactions,
     DiagramType::kVerticalMoment, DiagramType::kVerticalDeflection, DiagramType::kVerticalSlope,
     DiagramType::kVerticalShear, -1, 1},
    {LoadPlane::kHorizontal, &StaticLoadModel::horizontal, &ResultDiagrams::horizontal_reactions,
     DiagramType::kHorizontalMoment, DiagramType::kHorizontalDeflection, DiagramType::kHorizontalSlope,
     DiagramType::kHorizontalShear, 1, -1},
};

namespace {

constexpr double kDegreesPerRadian = 180 / 3.1416;

// Keeps a zero from turning into -0, which would be shown as such.
double Signed(double sign, double value) { return sign * value + 0.0; }

// Gauss elimination without a pivot search, which a Gram matrix does not need. Nothing when a pivot falls
// so far below its diagonal that the rounding of the integrals would show in the redundants: supports
// nearly in one place.
std::optional<std::vector<double>> SolveByElimination(Matrix a, std::vector<double> x) {
  const Matrix initial = a;
  const int order = a.order();
  for (int c = 0; c < order; ++c) {
    if (std::abs(a(c, c)) <= 1e-10 * std::abs(initial(c, c))) return std::nullopt;
    for (int row = c + 1; row < order; ++row) {
      const double factor = a(row, c) / a(c, c);
      for (int column = c; column < order; ++column) a(row, column) -= factor * a(c, column);
      x[row] -= factor * x[c];
    }
  }
  for (int c = order - 1; c >= 0; --c) {
    for (int column = c + 1; column < order; ++column) x[c] -= a(c, column) * x[column];
    x[c] /= a(c, c);
  }
  return x;
}

// The unknowns of the force method: the reactions of the inner supports, and the couples of clamped ends
// that stand on the basic beam's supports. Each moment keeps its own copy of the basic beam, so that a copy
// of a solver does not reach back into the solver it was copied from.
std::vector<PlaneSolver::Redundant> Redundants(const StaticLoadModel& model, const BasicBeam& basic) {
  std::vector<PlaneSolver::Redundant> redundants;
  const std::vector<double>& supports = model.supports;
  if (supports.size() < 2) return redundants;
  for (std::size_t i = 1; i + 1 < supports.size(); ++i) {
    const double c = supports[i];
    redundants.push_back(
        {basic.Held({.forces = {{c, 1}}}), [basic, c](double x) { return basic.UnitLoadMoment(c, x); }});
  }
  for (const bool left : {true, false}) {
    if (!(left ? model.clamped_left : model.clamped_right)) continue;
    const double c = left ? supports.front() : supports.back();
    redundants.push_back({basic.Held({.moments = {{c, 1}}}),
                          [basic, left](double x) { return basic.EndCoupleMoment(left, x); }});
  }
  return redundants;
}

PlaneLoads Scaled(PlaneLoads loads, double factor) {
  for (PointLoad& force : loads.forces) force.value *= factor;
  for (LinearLoad& load : loads.spread) load.q_from *= factor, load.q_to *= factor;
  for (PointLoad& moment : loads.moments) moment.value *= factor;
  return loads;
}

}  // namespace

PlaneSolver::PlaneSolver(const StaticLoadModel& model, LoadPlane plane)
    : model_(&model),
      plane_(&kPlanes[plane == LoadPlane::kVertical ? 0 : 1]),
      basic_(model),
      redundants_(Redundants(model, basic_)),
      mohr_(model, plane, AllLoads()) {}

bool PlaneSolver::ComputeStaticDiagrams(ResultDiagrams& results) const {
  const std::optional<std::vector<double>> redundants = FlexibilityCoefficients();
  if (!redundants) return false;
  // Every unit redundant is in equilibrium with its reactions, and all its forces act on supports.
  PlaneLoads supports = basic_.BasicBeamReactions(Loads());
  for (std::size_t i = 0; i < redundants_.size(); ++i)
    Append(supports, Scaled(redundants_[i].unit, (*redundants)[i]));
  PlaneLoads held = Loads();
  Append(held, supports);
  results[plane_->moment] = BasicBeamMoments(*model_, held);
  StoreDeflectionAndSlope(mohr_.Sample(held), results);

  const std::vector<PointLoad> reactions = SupportForces(supports);
  StoreReactions(reactions, results);
  StoreShear(reactions, results);
  return true;
}

const PlaneLoads& PlaneSolver::Loads() const { return (*model_).*plane_->loads; }

PlaneLoads PlaneSolver::AllLoads() const {
  PlaneLoads loads = Loads();
  for (const Redundant& redundant : redundants_) Append(loads, redundant.unit);
  return loads;
}

std::optional<std::vector<double>> PlaneSolver::FlexibilityCoefficients() const {
  const int count = static_cast<int>(redundants_.size());
  const PieceValues load_moments = mohr_.Sample(basic_.Held(Loads()));
  std::vector<PieceValues> unit_moments;
  std::vector<double> deflections;
  Matrix flexibility(count);
  for (int i = 0; i < count; ++i) {
    unit_moments.push_back(mohr_.Sample(redundants_[i].moment_at));
    deflections.push_back(mohr_(unit_moments[i], load_moments));
    for (int j = 0; j <= i; ++j)
      flexibility(i, j) = flexibility(j, i) = -mohr_(unit_moments[i], unit_moments[j]);
  }
  return SolveByElimination(flexibility, deflections);
}

void PlaneSolver::StoreDeflectionAndSlope(const PieceValues& moments, ResultDiagrams& results) const {
  for (int k = 0; k < kIntervals; ++k) {
    const double x = model_->GridPoint(k);
    const double deflection =
        mohr_(moments, mohr_.Sample([&](double u) { return basic_.UnitLoadMoment(x, u); }));
    results[plane_->deflection][k] = Signed(plane_->load_sign, deflection);
    const double slope =
        mohr_(moments, mohr_.Sample([&](double u) { return basic_.UnitCoupleMoment(x, u); }));
    results[plane_->slope][k] = slope * kDegreesPerRadian;
  }
}

std::vector<PointLoad> PlaneSolver::SupportForces(const PlaneLoads& supports) const {
  std::vector<PointLoad> forces;
  for (const double position : model_->supports) forces.push_back({position, 0});
  // Each force stands on a support: the one nearest to it.
  for (const PointLoad& force : supports.forces) {
    std::ranges::min_element(forces, {}, [&](const PointLoad& at) {
      return std::abs(at.position - force.position);
    })->value += force.value;
  }
  return forces;
}

void PlaneSolver::StoreReactions(const std::vector<PointLoad>& reactions, ResultDiagrams& results) const {
  results.support_count = static_cast<int>(reactions.size());
  for (int i = 0; i < results.support_count; ++i) {
    results.support_positions[i] = reactions[i].position;
    (results.*plane_->reactions)[i] = Signed(plane_->load_sign, reactions[i].value);
  }
}

void PlaneSolver::StoreShear(const std::vector<PointLoad>& reactions, ResultDiagrams& results) const {
  for (int k = 0; k < kIntervals; ++k) {
    const double x = model_->GridPoint(k);
    results[plane_->shear][k] = Signed(plane_->shear_sign, ShearBefore(Loads(), x) + SumBefore(reactions, x));
  }
}

std::variant<ResultDiagrams, CalcError> SolveForceMethod(const StaticLoadModel& model) {
  ResultDiagrams results;
  for (const Plane& plane : kPlanes) {
    if (!PlaneSolver(model, plane.plane).ComputeStaticDiagrams(results)) return CalcError::kSupportsTooClose;
  }
  if (!ComputeAxialDiagrams(model, results)) return CalcError::kAxialForcesNotHeld;
  if (!ComputeTorsionDiagrams(model, results)) return CalcError::kTorquesNotHeld;
  return results;
}

}  // namespace kalvo::beam
