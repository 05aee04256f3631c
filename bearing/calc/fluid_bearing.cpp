#include "bearing/calc/fluid_bearing.h"

#include "bearing/calc/design_tables.h"
#include "bearing/calc/lubrication.h"
#include "bearing/calc/table_lookup.h"

namespace kalvo::bearing {
namespace {

// The running journal in SI units.
struct Journal {
  double diameter;
  double length;
  double omega;         // angular speed
  double psi;           // relative clearance
  double length_ratio;  // L/d, of the lengths as typed: 1.5 is 1.5 exactly
};

// The oil film at one assumed temperature.
struct Film {
  double viscosity;
  double load_number;
  double eccentricity;
  double flow_coefficient;
  double friction_coefficient;
  double mean_temperature;
  double max_temperature;
};

double FrictionCoefficient(const Journal& journal, const FluidConditions& conditions, double eccentricity) {
  const double tabulated =
      LookupFrictionCoefficient(journal.length_ratio, conditions.contact_angle, eccentricity);
  if (conditions.supply_zone != SupplyZone::kWorking) return tabulated;
  // Oil fed into the working zone leaves the other half of the shaft without shear.
  return tabulated - 3.14 / (2 * std::sqrt(eccentricity * eccentricity + 1));
}

Film FilmAt(double temperature, const Journal& journal, const FluidConditions& conditions,
            const OilData& oil) {
  const auto [d, length, omega, psi, length_ratio] = journal;
  const double mu = OilViscosityAt(temperature, oil);
  const double load_number = conditions.force * psi * psi / (length * d * omega * mu);
  const double chi = LookupEccentricity(load_number, length_ratio, conditions.contact_angle);
  const double q = LookupFlowCoefficient(length_ratio, conditions.contact_angle, chi);
  const double k = FrictionCoefficient(journal, conditions, chi);

  // Of the flow `a` through the narrowest gap, the boundary layer carries at most `s` round to the entry,
  // where it warms the fresh oil.
  const double a = 0.25 * (1 - chi);
  const double s = 0.375 / (d * psi / 2) * std::sqrt(mu / (oil.density * omega));
  const double rise = k * omega * mu / (oil.heat_capacity * oil.density * psi * psi * q);
  const double entry = conditions.inlet_temperature + (s >= a ? rise * a / q : rise * s / (q + a - s));
  return {mu, load_number, chi, q, k, entry + rise / 2, entry + rise};
}

// The flow that the supply pressure ps adds: t Phi (d / L) ps / p, with the mean pressure p = F / (L d).
// Since Phi / p = psi^2 / (w mu), the flow 0.5 psi w L d^2 times this is 4 t c^3 ps / mu with the radial
// clearance c: pressure flow through the gap, whatever the speed and the load.
double EndFlowCoefficient(const Journal& journal, const FluidConditions& conditions, const Film& film) {
  const double t = LookupEndFlowCoefficient(conditions.contact_angle, film.eccentricity);
  const double mean_pressure = conditions.force / (journal.length * journal.diameter);
  return t * film.load_number / journal.length_ratio * conditions.supply_pressure / mean_pressure;
}

}  // namespace

double RadialClearanceInUse(const FluidGeometry& geometry, const FluidConditions& conditions) {
  const double d = geometry.diameter * kMetresPerMm;
  return 0.5 * geometry.diameter *
         RelativeClearance(conditions.clearance * kMetresPerMm, d, conditions.speed);
}

Outcome<FluidResults> CalcFluidRadialBearing(const FluidGeometry& geometry, const FluidConditions& conditions,
                                             const OilData& oil) {
  const double d = geometry.diameter * kMetresPerMm;
  const double length = geometry.length * kMetresPerMm;
  const double omega = AngularSpeed(conditions.speed);
  const double psi = RelativeClearance(conditions.clearance * kMetresPerMm, d, conditions.speed);
  const Journal journal{d, length, omega, psi, geometry.length / geometry.diameter};

  const auto film = BalanceHeat(conditions.inlet_temperature, [&](double temperature) {
    return FilmAt(temperature, journal, conditions, oil);
  });
  if (!film) return {.findings = {Finding::kHeatUnbalanced}};

  const double flow_coefficient = film->flow_coefficient + EndFlowCoefficient(journal, conditions, *film);
  const FluidResults results{
      .min_film = 500 * d * psi * (1 - film->eccentricity),
      .critical_film = CriticalFilm(geometry),
      .recommended_clearance = 500 * d * RecommendedRelativeClearance(d, conditions.speed),
      .max_temperature = film->max_temperature,
      .mean_temperature = film->mean_temperature,
      .friction_power =
          0.001 * film->friction_coefficient * omega * omega * d * d * length * film->viscosity / (2 * psi),
      .oil_flow = 0.5 * psi * omega * length * d * d * flow_coefficient,
  };
  if (!IsFinite(results)) return {.findings = {Finding::kNoFiniteResult}};

  Outcome<FluidResults> outcome{results};
  if (results.mean_temperature > kOilTemperatureLimit) outcome.findings.push_back(Finding::kRadialOilTooHot);
  if (results.critical_film >= results.min_film) outcome.findings.push_back(Finding::kFilmTooThin);
  if (const auto finding = DesignTablesFinding(geometry)) outcome.findings.push_back(*finding);
  return outcome;
}

std::optional<Finding> DesignTablesFinding(const FluidGeometry& geometry) {
  const double length_ratio = geometry.length / geometry.diameter;
  if (length_ratio < kLeastLengthRatio) return Finding::kShorterThanDesignTables;
  if (length_ratio > kGreatestLengthRatio) return Finding::kLongerThanDesignTables;
  return std::nullopt;
}

}  // namespace kalvo::bearing
