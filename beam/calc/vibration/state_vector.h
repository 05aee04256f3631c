// Classical fourth-order Runge-Kutta integration along the beam, one grid interval to a step.
#pragma once

#include <array>
#include <cstddef>

#include "beam/calc/results.h"

namespace kalvo::beam {

template <std::size_t N>
using StateVector = std::array<double, N>;

// The state at the grid line `to`, given that at `from`. derivative(line, y) is dy/dxi with the section
// of the interval that starts at the line: all four stages of a step take the section of the interval
// that the step crosses, so a change of section on a line stays exact. observer(line, y) is called on
// arriving at each line, never at `from`, and may change y: so a jump on a line acts once, however the
// way is cut into pieces.
template <std::size_t N, typename Derivative, typename Observer>
StateVector<N> IntegrateStateVector(int from, int to, StateVector<N> y, const Derivative& derivative,
                                    const Observer& observer) {
  constexpr double kStep = 1.0 / kIntervals;
  const auto ahead = [&y](const StateVector<N>& slope, double distance) {
    StateVector<N> result;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < N; ++i) result[i] = y[i] + slope[i] * distance;
    return result;
  };
  for (int line = from; line < to; ++line) {
    const StateVector<N> k1 = derivative(line, y);
    const StateVector<N> k2 = derivative(line, ahead(k1, kStep / 2));
    const StateVector<N> k3 = derivative(line, ahead(k2, kStep / 2));
    const StateVector<N> k4 = derivative(line, ahead(k3, kStep));
#pragma GCC unroll 4
    for (std::size_t i = 0; i < N; ++i) y[i] += (k1[i] + 2 * (k2[i] + k3[i]) + k4[i]) * (kStep / 6);
    observer(line + 1, y);
  }
  return y;
}

}  // namespace kalvo::beam
