#include "bearing/calc/semi_fluid_bearing.h"

#include <array>

#include "bearing/calc/lubrication.h"

namespace kalvo::bearing {
namespace {

constexpr std::array<double, 11> kCharacteristicX{0.1, 0.2, 0.4, 0.6, 1, 2, 4, 6, 10, 40, 100};
constexpr std::array<double, 11> kCharacteristicY{0.052, 0.091, 0.16, 0.21, 0.295, 0.426,
                                                  0.54,  0.6,   0.68, 0.82, 0.96};

// The diameter d and the length are in metres, psi is the relative clearance.
double RealFriction(double d, double length, double psi, const SemiFluidConditions& conditions,
                    const OilData& oil) {
  const double force = conditions.force;
  const double film = conditions.min_film * kMetresPerMm;
  const double deformation = force / (conditions.young_modulus * kPascalsPerMpa * length * film);
  const double a = 0.7 * deformation;
  const double s = a + std::sqrt(a * a + 2.25 * deformation);
  const double y = SemiFluidCharacteristic(2 * (s / 2.25 + 1.4) / s);

  // The coefficient falls linearly with the sliding speed v = d w / 2, from boundary friction at rest to
  // fluid friction at the speed K that lifts the shaft off, and stays there above it:
  // f = fb - (fb - ff) min(v / K, 1), never above fb.
  const double lift_off_speed = 0.89 * force * psi * y * film / (length * OilViscosityAt(40, oil) * d);
  const double fluid = 4.24 * std::sqrt(length * OilViscosityAt(55, oil) * lift_off_speed / force);
  const double boundary = conditions.friction;
  const double sliding_speed = 0.5 * d * AngularSpeed(conditions.speed);
  const double blended =
      sliding_speed < lift_off_speed ? boundary - (boundary - fluid) * sliding_speed / lift_off_speed : fluid;
  return std::min(blended, boundary);
}

// In W/(m^2 degree), per unit of the journal's surface pi d L: through the liner, r ln(r2 / r1) / lambda,
// in series with the housing of area A, pi d L / (16.28 A), and beside them along the rotating shaft.
double HeatRemoval(double d, double length, double psi, const SemiFluidConditions& conditions) {
  const double liner = 0.5 * d * std::log(1 + psi) / conditions.thermal_conductivity;
  const double housing = std::numbers::pi * d * length / (conditions.housing_area * 16.28);
  const double shaft_transfer = 18.14 * std::pow(0.5 * AngularSpeed(conditions.speed) * d, 0.36);
  return 1 / (liner + housing) + 3 * shaft_transfer * d / length;
}

}  // namespace

double SemiFluidCharacteristic(double x) {
  if (!(x > kCharacteristicX.front())) return kCharacteristicY.front();
  if (x >= kCharacteristicX.back()) return kCharacteristicY.back();
  const size_t upper = std::ranges::lower_bound(kCharacteristicX, x) - kCharacteristicX.begin();
  const double share =
      (x - kCharacteristicX[upper - 1]) / (kCharacteristicX[upper] - kCharacteristicX[upper - 1]);
  return std::lerp(kCharacteristicY[upper - 1], kCharacteristicY[upper], share);
}

Outcome<SemiFluidResults> CalcSemiFluidRadialBearing(const SemiFluidGeometry& geometry,
                                                     const SemiFluidConditions& conditions,
                                                     const OilData& oil) {
  const double d = geometry.diameter * kMetresPerMm;
  const double length = geometry.length * kMetresPerMm;
  const double psi = RelativeClearance(conditions.clearance * kMetresPerMm, d, conditions.speed);
  const double friction = RealFriction(d, length, psi, conditions, oil);
  const double heat = 0.5 * conditions.force * d * AngularSpeed(conditions.speed) * friction;  // W
  const double journal_area = std::numbers::pi * d * length;

  const SemiFluidResults results{
      .friction = friction,
      .relative_clearance = psi,
      .liner_diameter = geometry.diameter * (1 + psi),
      .mean_temperature =
          conditions.ambient_temperature + heat / (journal_area * HeatRemoval(d, length, psi, conditions)),
      .mean_pressure = conditions.force / (length * d) / kPascalsPerMpa,
  };
  if (!IsFinite(results)) return {.findings = {Finding::kNoFiniteResult}};
  if (results.mean_temperature > kOilTemperatureLimit) return {results, {Finding::kRadialOilTooHot}};
  return {results};
}

}  // namespace kalvo::bearing
