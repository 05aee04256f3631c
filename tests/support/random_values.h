// Numbers for round trips of random documents: ordinary ones, and the far ends of what a double holds,
// where rules of rounding and of range part company.
#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <vector>

#include "platform/system/random.h"

namespace kalvo {

class RandomValues {
 public:
  explicit RandomValues(double seed) : random_(seed, 0.5) {}

  double Uniform(double low, double high) { return low + (high - low) * random_.Next(); }
  int Index(std::size_t count) {
    return static_cast<int>(std::min<double>(std::floor(random_.Next() * count), count - 1.0));
  }
  bool Chance(double probability) { return random_.Next() < probability; }

  // Either sign, from 1e-320 to 1e308 with every power equally likely, or 0.
  double AnyMagnitude() {
    if (Chance(0.05)) return 0;
    const double value = std::pow(10.0, Uniform(-320, 308));
    return Chance(0.5) ? value : -value;
  }

  // A plain value most of the time; else one of any magnitude, or one of `edges` or a neighbour of one.
  double Value(double low, double high, std::initializer_list<double> edges = {}) {
    const double pick = random_.Next();
    if (pick < 0.6) return Uniform(low, high);
    if (pick < 0.8 || edges.size() == 0) return AnyMagnitude();
    const double edge = std::data(edges)[Index(edges.size())];
    const double sides[] = {edge, std::nextafter(edge, -HUGE_VAL), std::nextafter(edge, HUGE_VAL)};
    return sides[Index(3)];
  }

 private:
  RandomSequence random_;
};

}  // namespace kalvo
