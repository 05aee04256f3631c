#include "beam/calc/vibration/torsion.h"

#include <cmath>

#include "beam/calc/vibration/state_vector.h"

namespace kalvo::beam {
namespace {

enum Component { kTwist, kTorque };
using State = StateVector<2>;

constexpr int kWantedModes = 5;
// Half a radian of the wave to a step: beyond it the integration is too coarse.
constexpr double kLastWaveNumber = 50;
// Reached by a shaft some 100 000 times as long as it is thick; the scan's time grows with it.
constexpr double kLambdaLimit = 3000;

bool IsClamp(const VibrationSupport* support) { return support && support->kind == SupportKind::kClamped; }

class TorsionShooter {
 public:
  explicit TorsionShooter(const VibrationModel& model) : model_(model) {
    for (std::size_t s = 0; s < model.steps.size(); ++s) {
      const double ratio = model.stations[s].section.torsion_constant / model.i0;
      rows_.push_back({2 * (1 + model.material.poisson) / ratio, ratio * model.RotaryInertiaFactor()});
    }
  }

  double TorsionResidual(double lambda) const {
    const State end = IntegrateTorsionBasis(lambda, nullptr);
    return end[IsClamp(model_.RightSupport()) ? kTwist : kTorque];
  }

  ModeShape Mode(double lambda) const {
    ModeShape shape;
    IntegrateTorsionBasis(lambda, &shape);
    return shape;
  }

 private:
  struct Row {
    double compliance;
    double inertia;
  };

  // Free: (1, 0); clamped: (0, 1); then a disc on the end acts.
  State TorsionModeStart(double p0) const {
    State start = IsClamp(model_.LeftSupport()) ? State{0, 1} : State{1, 0};
    TorsionStepObserver(0, p0, start, nullptr);
    return start;
  }

  void TorsionStepObserver(int station, double p0, State& y, ModeShape* shape) const {
    const Station& here = model_.stations[station];
    // A disc's polar moment of inertia is twice the diametral one that the user enters.
    y[kTorque] -= 2 * here.lumped.inertia * p0 * y[kTwist];
    if (shape && here.line >= 0) (*shape)[here.line] = y[kTwist];
  }

  // The right end's state of the one solution that meets the condition of the left end.
  State IntegrateTorsionBasis(double lambda, ModeShape* shape) const {
    const double p0 = std::pow(lambda, 4);
    const auto derivative = [&](int piece, const State& y) {
      return State{rows_[piece].compliance * y[kTorque], -rows_[piece].inertia * p0 * y[kTwist]};
    };
    const auto observer = [&](int station, State& y) { TorsionStepObserver(station, p0, y, shape); };
    State start = TorsionModeStart(p0);
    if (shape) (*shape)[0] = start[kTwist];
    return IntegrateStateVector(model_.steps, 0, model_.LastStation(), start, derivative, observer);
  }

  const VibrationModel& model_;
  std::vector<Row> rows_;  // of each piece
};

}  // namespace

std::optional<VibrationSolution> TorsionalVibrations(const VibrationModel& model, Progress& progress) {
  // The wave number is lambda^2 sqrt(2 (1 + nu) p1).
  const double last_lambda =
      std::sqrt(kLastWaveNumber / std::sqrt(2 * (1 + model.material.poisson) * model.RotaryInertiaFactor()));
  if (!(last_lambda < kLambdaLimit)) return std::nullopt;
  const TorsionShooter shooter(model);
  return FindModes(model,
                   {.residual = [&](double lambda) { return shooter.TorsionResidual(lambda); },
                    .mode = [&](double lambda) { return shooter.Mode(lambda); },
                    .last_lambda = last_lambda,
                    .max_sign_changes = kWantedModes},
                   progress);
}

}  // namespace kalvo::beam
