#include "beam/calc/vibration/bending.h"

#include <algorithm>
#include <cmath>

#include "beam/calc/vibration/state_vector.h"
#include "platform/matrix/matrix.h"

namespace kalvo::beam {
namespace {

enum Component { kDeflection, kShear, kSlope, kMoment };
using State = StateVector<4>;
using Basis = std::array<State, 2>;
using Weights = std::array<double, 2>;

constexpr double kLastLambda = 15.5;

// The two independent states that the left end admits, before its masses act.
Basis LeftEndStates(const VibrationSupport* support) {
  if (!support) return {State{1, 0, 0, 0}, State{0, 0, 1, 0}};
  if (support->kind == SupportKind::kClamped) return {State{0, 1, 0, 0}, State{0, 0, 0, 1}};
  return {State{support->compliance, 1, 0, 0}, State{0, 0, 1, 0}};
}

// The two quantities that vanish at the right end, after its masses have acted.
std::array<double, 2> RightEndConditions(const VibrationSupport* support, const State& y) {
  if (!support) return {y[kShear], y[kMoment]};
  if (support->kind == SupportKind::kClamped) return {y[kDeflection], y[kSlope]};
  return {y[kDeflection] + support->compliance * y[kShear], y[kMoment]};
}

// A solution of a singular system: the first unknown that the other depends on is set to 1, in place of
// its equation.
Weights BendingModeVector(Matrix matrix) {
  const int k = matrix.Minor(0, 0).Determinant() != 0 ? 0 : 1;
  std::vector<double> unit(2);
  unit[k] = 1;
  for (int column = 0; column < 2; ++column) matrix(k, column) = unit[column];
  const std::vector<double> solution = matrix.Solve(unit).value_or(unit);
  return {solution[0], solution[1]};
}

// An inner support adds an unknown, its reaction R, to the weights of the two solutions that arrive, and
// an equation, w - R / k = 0. The equation removes one of the three on the spot. That leaves the
// determinant of the whole system as it is, whereas solutions carried over all the spans grow so alike
// that rounding decides its sign.
class SupportElimination {
 public:
  SupportElimination(const Basis& arriving, double compliance)
      : equation_{arriving[0][kDeflection], arriving[1][kDeflection], -compliance} {
    const auto largest = std::ranges::max_element(equation_, {}, [](double term) { return std::abs(term); });
    pivot_ = static_cast<int>(largest - equation_.begin());
  }

  // This step's factor of the determinant.
  double Pivot() const { return pivot_ == 1 ? -equation_[pivot_] : equation_[pivot_]; }

  // The weights of the arriving solutions and the reaction, given the weights of those that leave.
  std::array<double, 3> Unknowns(const Weights& leaving) const {
    std::array<double, 3> unknowns{};
    for (int i = 0; i < 2; ++i) {
      const int kept = i < pivot_ ? i : i + 1;
      unknowns[kept] = leaving[i];
      unknowns[pivot_] -= equation_[kept] / equation_[pivot_] * leaving[i];
    }
    return unknowns;
  }

  State Leaving(const Basis& arriving, const Weights& weights) const {
    const auto [first, second, reaction] = Unknowns(weights);
    State y;
    for (std::size_t i = 0; i < y.size(); ++i) y[i] = first * arriving[0][i] + second * arriving[1][i];
    y[kShear] += reaction;
    return y;
  }

 private:
  std::array<double, 3> equation_;
  int pivot_;
};

class BendingShooter {
 public:
  BendingShooter(const VibrationModel& model, LoadPlane plane)
      : model_(model), sign_(plane == LoadPlane::kVertical ? 1 : -1) {
    for (std::size_t s = 0; s < model.steps.size(); ++s) {
      const SectionValues& section = model.stations[s].section;
      const double ratio = section.SecondMoment(plane) / model.i0;
      rows_.push_back({section.area / model.a0, 1 / ratio, ratio * model.RotaryInertiaFactor()});
    }
    for (const VibrationSupport& support : model.supports) {
      if (support.station != 0 && support.station != model.LastStation()) inner_.push_back(support);
    }
  }

  // The determinant of the conditions at the inner supports and the right end.
  double BendingResidual(double lambda) const {
    const Shot shot = IntegrateBendingBasis(lambda);
    double determinant = shot.end_conditions.Determinant();
    for (const SupportElimination& step : shot.eliminations) determinant *= step.Pivot();
    return determinant;
  }

  // Scaled so that the first of the left end's two states has the weight 1.
  ModeShape Mode(double lambda) const {
    const Shot shot = IntegrateBendingBasis(lambda);
    Weights weights = BendingModeVector(shot.end_conditions);
    ModeShape shape;
    int span = static_cast<int>(inner_.size());
    for (int station = model_.LastStation(); station >= 0; --station) {
      if (span > 0 && station == inner_[span - 1].station) {
        const auto unknowns = shot.eliminations[--span].Unknowns(weights);
        weights = {unknowns[0], unknowns[1]};
      }
      const int line = model_.stations[station].line;
      if (line >= 0)
        shape[line] = weights[0] * shot.deflections[0][line] + weights[1] * shot.deflections[1][line];
    }
    for (double& deflection : shape) deflection /= weights[0] != 0 ? weights[0] : 1;
    return shape;
  }

 private:
  struct Row {
    double mass;
    double compliance;
    double rotary_inertia;
  };

  // Two solutions that meet every condition but the right end's.
  struct Shot {
    std::array<ModeShape, 2> deflections;  // on the grid lines; each span has its own pair
    std::vector<SupportElimination> eliminations;
    Matrix end_conditions{2};
  };

  void BendingStepObserver(int station, double p0, State& y, ModeShape& deflections) const {
    const Station& here = model_.stations[station];
    y[kShear] -= here.lumped.mass * p0 * y[kDeflection];
    y[kMoment] -= here.lumped.inertia * p0 * y[kSlope];
    if (here.line >= 0) deflections[here.line] = y[kDeflection];
  }

  void IntegrateSpan(int from, int to, double p0, Basis& basis, Shot& shot) const {
    const auto derivative = [&](int piece, const State& y) {
      const Row& row = rows_[piece];
      return State{sign_ * y[kSlope], -row.mass * p0 * y[kDeflection], row.compliance * y[kMoment],
                   -sign_ * y[kShear] - row.rotary_inertia * p0 * y[kSlope]};
    };
    for (int i = 0; i < 2; ++i) {
      const auto observer = [&](int station, State& y) {
        BendingStepObserver(station, p0, y, shot.deflections[i]);
      };
      basis[i] = IntegrateStateVector(model_.steps, from, to, basis[i], derivative, observer);
    }
  }

  Shot IntegrateBendingBasis(double lambda) const {
    const double p0 = std::pow(lambda, 4);
    Shot shot;
    Basis basis = LeftEndStates(model_.LeftSupport());
    for (int i = 0; i < 2; ++i) BendingStepObserver(0, p0, basis[i], shot.deflections[i]);
    int station = 0;
    for (const VibrationSupport& support : inner_) {
      IntegrateSpan(station, support.station, p0, basis, shot);
      const SupportElimination& step = shot.eliminations.emplace_back(basis, support.compliance);
      basis = {step.Leaving(basis, {1, 0}), step.Leaving(basis, {0, 1})};
      station = support.station;
    }
    IntegrateSpan(station, model_.LastStation(), p0, basis, shot);
    for (int i = 0; i < 2; ++i) {
      const auto conditions = RightEndConditions(model_.RightSupport(), basis[i]);
      shot.end_conditions(0, i) = conditions[0];
      shot.end_conditions(1, i) = conditions[1];
    }
    return shot;
  }

  const VibrationModel& model_;
  double sign_;
  std::vector<Row> rows_;  // of each piece
  std::vector<VibrationSupport> inner_;
};

}  // namespace

std::optional<VibrationSolution> BendingVibrations(const VibrationModel& model, LoadPlane plane,
                                                   Progress& progress) {
  const BendingShooter shooter(model, plane);
  return FindModes(model,
                   {.residual = [&](double lambda) { return ScanValue{shooter.BendingResidual(lambda)}; },
                    .mode = [&](double lambda) { return shooter.Mode(lambda); },
                    .last_lambda = kLastLambda},
                   progress);
}

}  // namespace kalvo::beam
