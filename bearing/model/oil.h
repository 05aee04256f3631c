// The lubricating oil and its viscosity-temperature relation.
#pragma once

#include <cstdint>

namespace kalvo::bearing {

enum class OilMode : uint16_t { kBrand = 1, kTwoPoints = 2 };

inline constexpr int kOilBrandCount = 12;

struct OilData {
  OilMode mode = OilMode::kTwoPoints;
  int brand = 0;             // position in the list of brands
  double temperature_1 = 0;  // degrees C
  double viscosity_1 = 0;    // Pa s
  double temperature_2 = 0;
  double viscosity_2 = 0;
  double heat_capacity = 0;  // J/(kg degree)
  double density = 0;        // kg/m^3

  bool operator==(const OilData&) const = default;
};

constexpr bool IsOilBrand(int position) { return position >= 0 && position < kOilBrandCount; }

// Dynamic viscosity in Pa s at a temperature in degrees C. A brand follows mu50 (50 / T)^k, and an unknown
// one gives 0; two points define mu1 exp(b (T - T1)) with b = ln(mu1 / mu2) / (T1 - T2).
double OilViscosityAt(double temperature, const OilData& oil);

}  // namespace kalvo::bearing
