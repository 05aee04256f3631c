// A repeatable sequence of pseudo-random numbers, the same on every machine.
#pragma once

#include <bit>
#include <cstdint>

namespace kalvo {

class RandomSequence {
 public:
  RandomSequence(double first_seed, double second_seed)
      : state_(std::bit_cast<uint64_t>(first_seed) ^ std::rotl(std::bit_cast<uint64_t>(second_seed), 32)) {}

  // Uniform on [0, 1): the 53 high bits of Knuth's 64-bit linear congruential generator.
  double Next() {
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return static_cast<double>(state_ >> 11) * 0x1p-53;
  }

  // Uniform on [-0.5, 0.5).
  double NextCentred() { return Next() - 0.5; }

 private:
  uint64_t state_;
};

}  // namespace kalvo
