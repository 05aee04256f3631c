#include "beam/calc/vibration/torsion.h"

#include <cmath>

#include "beam/calc/vibration/state_vector.h"

namespace kalvo::beam {
namespace {

enum Component { kTwist, kTorque };
using State = StateVector<2>;

constexpr int kWantedModes = 5;
// A sixth mode this close above the fifth, as a fraction of the frequency, is kept with it.
constexpr double kClosePartner = 0.001;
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

  // The end value that vanishes at a natural frequency, and the number of elastic modes below lambda.
  ScanValue TorsionResidual(double lambda) const {
    int half_turns = 0;
    const State end = IntegrateTorsionBasis(lambda, nullptr, &half_turns);
    if (IsClamp(model_.RightSupport())) return {end[kTwist], ModesBelow(half_turns, end)};
    return {end[kTorque], ModesBelow(half_turns, end)};
  }

  ModeShape Mode(double lambda) const {
    ModeShape shape;
    IntegrateTorsionBasis(lambda, &shape, nullptr);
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

  // By Sturm's theorem. With phi = r sin(theta) and T = r cos(theta) the angle theta grows with xi, and at
  // each xi with lambda; a disc only turns it within its half-plane, as phi keeps its sign. It starts at
  // pi/2 from a free end and at 0 from a clamp, and a mode is where it ends at pi/2 + n pi at a free end,
  // or at n pi (n > 0) at a clamp. `half_turns` is the number of times that phi changed sign on the way,
  // at most once a step since a step turns theta by half a radian at most.
  int ModesBelow(int half_turns, const State& end) const {
    const double sign = half_turns % 2 == 0 ? 1 : -1;  // that of phi in the last half-plane
    if (IsClamp(model_.RightSupport())) return half_turns - (end[kTwist] == 0);
    const int below = half_turns + (sign * end[kTorque] < 0);
    // The rigid rotation of a shaft that nothing holds lies at 0.
    return IsClamp(model_.LeftSupport()) ? below : below - 1;
  }

  // The right end's state of the one solution that meets the condition of the left end; `half_turns`, when
  // given, counts the changes of sign of phi.
  State IntegrateTorsionBasis(double lambda, ModeShape* shape, int* half_turns) const {
    const double p0 = std::pow(lambda, 4);
    const auto derivative = [&](int piece, const State& y) {
      return State{rows_[piece].compliance * y[kTorque], -rows_[piece].inertia * p0 * y[kTwist]};
    };
    bool negative = false;  // phi, which is 0 only on the way from one sign to the other
    const auto observer = [&](int station, State& y) {
      if (y[kTwist] != 0 && (y[kTwist] < 0) != negative) {
        negative = !negative;
        if (half_turns) ++*half_turns;
      }
      TorsionStepObserver(station, p0, y, shape);
    };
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
                    .max_sign_changes = kWantedModes,
                    .close_partner = kClosePartner},
                   progress);
}

}  // namespace kalvo::beam
