// The constants of an isotropic material.
#pragma once

namespace kalvo {

// A Poisson's ratio stays below it.
inline constexpr double kPoissonLimit = 0.5;

struct ElasticConstants {
  double young = 200000;  // MPa
  double poisson = 0.3;

  double ShearModulus() const { return young / 2 / (1 + poisson); }
  bool operator==(const ElasticConstants&) const = default;
};

}  // namespace kalvo
