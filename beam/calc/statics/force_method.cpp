#include "beam/calc/statics/force_method.h"

#include <algorithm>
#include <cmath>

#include "beam/calc/statics/axial_and_torsion.h"
#include "beam/calc/statics/basic_beam.h"
#include "platform/matrix/matrix.h"

namespace kalvo::beam {
namespace {

constexpr double kDegreesPerRadian = 180 / 3.1416;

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

// Keeps a zero from turning into -0, which would be shown as such.
double Signed(double sign, double value) { return sign * value + 0.0; }

// The moment diagrams of the redundants span the hat functions over the inner supports, so the
// flexibility matrix is regular just when every hat has a grid point of its own under it.
bool GridSeparatesSupports(const StaticLoadModel& model) {
  const double margin = 1e-6 * model.length;
  int k = 0;
  for (std::size_t i = 1; i + 1 < model.supports.size(); ++i, ++k) {
    while (k < kIntervals && model.GridPoint(k) <= model.supports[i - 1] + margin) ++k;
    if (k >= kIntervals || model.GridPoint(k) >= model.supports[i + 1] - margin) return false;
  }
  return true;
}

// Gauss elimination without a pivot search, which a Gram matrix does not need. Nothing when a pivot is
// lost in rounding.
std::optional<std::vector<double>> SolveByElimination(Matrix a, std::vector<double> x) {
  const Matrix initial = a;
  const int order = a.order();
  for (int c = 0; c < order; ++c) {
    if (std::abs(a(c, c)) <= 1e-13 * std::abs(initial(c, c))) return std::nullopt;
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

class PlaneSolver {
 public:
  PlaneSolver(const StaticLoadModel& model, const Plane& plane)
      : model_(model), plane_(plane), basic_(model) {}

  bool Solve(ResultDiagrams& results) const {
    const std::optional<std::vector<PointLoad>> redundants = FlexibilityCoefficients();
    if (!redundants) return false;
    PlaneLoads loads = Loads();
    loads.forces.insert(loads.forces.end(), redundants->begin(), redundants->end());
    results[plane_.moment] = basic_.BasicBeamMoments(loads);
    StoreDeflectionAndSlope(results);

    const std::vector<PointLoad> reactions = MergedReactions(basic_.BasicBeamReactions(loads), *redundants);
    StoreReactions(reactions, results);
    StoreShear(reactions, results);
    return true;
  }

 private:
  const PlaneLoads& Loads() const { return model_.*plane_.loads; }

  // The sum of m1 m2 h / (E I) over the grid.
  double MohrIntegral(const Diagram& m1, const Diagram& m2) const {
    double sum = 0;
    for (int k = 0; k < kIntervals; ++k) sum += m1[k] * m2[k] / model_.sections[k].SecondMoment(plane_.plane);
    return sum * model_.Step() / model_.material.young;
  }

  // The forces at the inner supports that cancel the basic beam's deflection there.
  std::optional<std::vector<PointLoad>> FlexibilityCoefficients() const {
    const int count = static_cast<int>(model_.supports.size()) - 2;
    const Diagram load_moments = basic_.BasicBeamMoments(Loads());
    std::vector<Diagram> unit_moments;
    std::vector<double> deflections;
    Matrix flexibility(count);
    for (int i = 0; i < count; ++i) {
      unit_moments.push_back(basic_.UnitLoadMoment(model_.supports[i + 1]));
      deflections.push_back(MohrIntegral(unit_moments[i], load_moments));
      for (int j = 0; j <= i; ++j) {
        flexibility(i, j) = flexibility(j, i) = -MohrIntegral(unit_moments[i], unit_moments[j]);
      }
    }
    const std::optional<std::vector<double>> forces = SolveByElimination(flexibility, deflections);
    if (!forces) return std::nullopt;
    std::vector<PointLoad> redundants;
    for (int i = 0; i < count; ++i) redundants.push_back({model_.supports[i + 1], (*forces)[i]});
    return redundants;
  }

  void StoreDeflectionAndSlope(ResultDiagrams& results) const {
    Diagram deflection;
    for (int k = 0; k < kIntervals; ++k) {
      deflection[k] = MohrIntegral(results[plane_.moment], basic_.UnitLoadMoment(model_.GridPoint(k)));
      results[plane_.deflection][k] = Signed(plane_.load_sign, deflection[k]);
    }
    for (int k = 0; k < kIntervals; ++k) {
      const int from = std::min(k, kIntervals - 2);
      results[plane_.slope][k] =
          (deflection[from + 1] - deflection[from]) / model_.Step() * kDegreesPerRadian;
    }
  }

  std::vector<PointLoad> MergedReactions(const std::array<PointLoad, 2>& outer,
                                         std::vector<PointLoad> inner) const {
    auto [left, right] = outer;
    // A cantilever has no inner supports: its clamp is the basic beam's pair.
    if (inner.empty() && (model_.clamped_left || model_.clamped_right)) {
      return {{model_.clamped_left ? left.position : right.position, left.value + right.value}};
    }
    if (model_.clamped_right) {
      right.value += inner.back().value;
      inner.pop_back();
    }
    if (model_.clamped_left) {
      left.value += inner.front().value;
      inner.erase(inner.begin());
    }
    inner.insert(inner.begin(), left);
    inner.push_back(right);
    return inner;
  }

  void StoreReactions(const std::vector<PointLoad>& reactions, ResultDiagrams& results) const {
    results.support_count = static_cast<int>(reactions.size());
    for (int i = 0; i < results.support_count; ++i) {
      results.support_positions[i] = reactions[i].position;
      (results.*plane_.reactions)[i] = Signed(plane_.load_sign, reactions[i].value);
    }
  }

  void StoreShear(const std::vector<PointLoad>& reactions, ResultDiagrams& results) const {
    for (int k = 0; k < kIntervals; ++k) {
      const double x = model_.GridPoint(k);
      results[plane_.shear][k] =
          Signed(plane_.shear_sign, SumBefore(Loads().forces, x) + SumBefore(reactions, x));
    }
  }

  const StaticLoadModel& model_;
  const Plane& plane_;
  BasicBeam basic_;
};

}  // namespace

std::optional<ResultDiagrams> SolveForceMethod(const StaticLoadModel& model) {
  if (!GridSeparatesSupports(model)) return std::nullopt;
  ResultDiagrams results;
  for (const Plane& plane : kPlanes) {
    if (!PlaneSolver(model, plane).Solve(results)) return std::nullopt;
  }
  ComputeAxialDiagrams(model, results);
  ComputeTorsionDiagram(model, results);
  return results;
}

}  // namespace kalvo::beam
