// Relations and limits that the bearing calculations share.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "bearing/model/records.h"

namespace kalvo::bearing {

inline constexpr double kMetresPerMm = 0.001;
inline constexpr double kPascalsPerMpa = 1e6;
inline constexpr double kOilTemperatureLimit = 90;  // degrees C
inline constexpr int kMaxTemperaturePasses = 1000;

// In 1/s, from revolutions per minute.
inline double AngularSpeed(double speed) { return std::numbers::pi * speed / 30; }

// psi = 0.0008 v^0.25 within 0.0004 to 0.003, with the sliding speed v in m/s. The diameter is in metres.
inline double RecommendedRelativeClearance(double diameter, double speed) {
  const double sliding_speed = std::numbers::pi * diameter * speed / 60;
  return std::clamp(0.0008 * std::pow(sliding_speed, 0.25), 0.0004, 0.003);
}

// psi of a given radial clearance, or the recommended one. Both lengths are in metres.
inline double RelativeClearance(double clearance, double diameter, double speed) {
  return clearance == kNoClearance ? RecommendedRelativeClearance(diameter, speed) : 2 * clearance / diameter;
}

// Raises the oil temperature from the inlet's by whole degrees until it reaches the `mean_temperature`
// that `pass(temperature)` gives, and returns that last pass. Nothing when the heat does not balance.
template <class Pass>
auto BalanceHeat(double inlet_temperature, Pass pass) -> std::optional<decltype(pass(0.0))> {
  double temperature = inlet_temperature;
  for (int count = 0; count < kMaxTemperaturePasses; ++count) {
    const auto state = pass(temperature);
    temperature += 1;
    if (!(temperature < state.mean_temperature)) return state;  // a NaN ends the search as well
  }
  return std::nullopt;
}

}  // namespace kalvo::bearing
