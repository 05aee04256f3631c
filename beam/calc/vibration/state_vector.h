// Classical fourth-order Runge-Kutta integration along the beam, one piece between stations to a step.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace kalvo::beam {

template <std::size_t N>
using StateVector = std::array<double, N>;

// The state at station `to`, given that at `from`; steps[s] is the length of the piece from station s
// to the next. derivative(s, y) is dy/dxi with the section of piece s: all four stages of a step take
// the section of the piece that the step crosses, so a change of section at a station stays exact.
// observer(s, y) is called on arriving at each station, never at `from`, and may change y: so a jump at a
// station acts once, however the way is cut into spans.
template <std::size_t N, typename Derivative, typename Observer>
StateVector<N> IntegrateStateVector(const std::vector<double>& steps, int from, int to, StateVector<N> y,
                                    const Derivative& derivative, const Observer& observer) {
  const auto ahead = [&y](const StateVector<N>& slope, double distance) {
    StateVector<N> result;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < N; ++i) result[i] = y[i] + slope[i] * distance;
    return result;
  };
  for (int s = from; s < to; ++s) {
    const double step = steps[s];
    const StateVector<N> k1 = derivative(s, y);
    const StateVector<N> k2 = derivative(s, ahead(k1, step / 2));
    const StateVector<N> k3 = derivative(s, ahead(k2, step / 2));
    const StateVector<N> k4 = derivative(s, ahead(k3, step));
#pragma GCC unroll 4
    for (std::size_t i = 0; i < N; ++i) y[i] += (k1[i] + 2 * (k2[i] + k3[i]) + k4[i]) * (step / 6);
    observer(s + 1, y);
  }
  return y;
}

}  // namespace kalvo::beam
