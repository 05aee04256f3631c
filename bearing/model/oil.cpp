/*
 * Computes the viscosity at a temperature, from a brand's power law or from an exponential through
 * two given points.
 */
#include "bearing/model/oil.h"

#include <cmath>

namespace kalvo::bearing {
namespace {

struct OilBrand {
  double viscosity_at_50;
  double exponent;
};

constexpr OilBrand kOilBrandTable[kOilBrandCount] = {
    {0.0187, 1.98},  // T22
    {0.0272, 2.18},  // T30
    {0.0472, 2.3},   // T46
    {0.0114, 1.75},  // I12
    {0.0164, 1.84},  // I20
    {0.027, 2.0},    // I30
    {0.038, 2.21},   // I40
    {0.0442, 2.28},  // I50
    {0.093, 2.7},    // MC14
    {0.1315, 2.85},  // MC20
    {0.16, 2.95},    // MC24
    {0.164, 2.89},   // MC22
};

}  // namespace

double OilViscosityAt(double temperature, const OilData& oil) {
  if (oil.mode == OilMode::kBrand) {
    if (!IsOilBrand(oil.brand)) return 0;
    const OilBrand& brand = kOilBrandTable[oil.brand];
    // At 50 degrees the factor is 1; T22 at 100 gives 0.0187 * 0.5^1.98, about 0.0047.
    return brand.viscosity_at_50 * std::pow(50 / temperature, brand.exponent);
  }
  // The temperatures must differ and both viscosities be positive; for oil that passed
  // CheckConsistency the slope is negative.
  const double slope = std::log(oil.viscosity_1 / oil.viscosity_2) / (oil.temperature_1 - oil.temperature_2);
  return oil.viscosity_1 * std::exp(slope * (temperature - oil.temperature_1));
}

}  // namespace kalvo::bearing
