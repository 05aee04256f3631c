#include "bearing/calc/thrust_bearing.h"

#include "bearing/calc/lubrication.h"

namespace kalvo::bearing {
namespace {

constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

struct PadCoefficients {
  double film;      // G
  double flow;      // H
  double friction;  // N
};

// A row per class of the inclined section's arc length over its width, which starts at these bounds;
// a column for an incline up to 2 and one for a steeper one.
constexpr double kAspectBounds[] = {0.4, 0.8, 1.2, 1.6, 1.8};
constexpr PadCoefficients kThrustCoefficientTable[6][2] = {
    {{0.158, 0.268, 0.196}, {0.146, 0.288, 0.18}},   // below 0.4
    {{0.12, 0.257, 0.217}, {0.113, 0.31, 0.195}},    // from 0.4
    {{0.086, 0.236, 0.253}, {0.08, 0.304, 0.22}},    // from 0.8
    {{0.058, 0.207, 0.302}, {0.055, 0.281, 0.255}},  // from 1.2
    {{0.042, 0.177, 0.356}, {0.04, 0.256, 0.291}},   // from 1.6
    {{0.033, 0.156, 0.422}, {0.033, 0.232, 0.331}},  // from 1.8
};

// One pad, in metres and radians.
struct Pad {
  double inner_diameter;
  double diameter_ratio;  // outer over inner
  double friction_radius;
  double width;  // radial
  double horizontal_angle;
  double inclined_angle;
  double inclined_length;  // along the mean diameter
};

Pad SizePad(const ThrustGeometry& geometry, const ThrustConditions& conditions) {
  const double d = geometry.inner_diameter * kMetresPerMm;
  const double m = geometry.outer_diameter / geometry.inner_diameter;
  const double z = conditions.surfaces;
  const double pressure = conditions.allowable_pressure * kPascalsPerMpa;
  const double horizontal = 8 * conditions.force / (z * d * d * (m * m - 1) * pressure);
  const double groove = 4 * geometry.groove_width * kMetresPerMm / (d * (m + 1));
  const double inclined = 2 * std::numbers::pi / z - horizontal - groove;
  return {.inner_diameter = d,
          .diameter_ratio = m,
          .friction_radius = d / 3 * (m * m * m - 1) / (m * m - 1),
          .width = 0.5 * d * (m - 1),
          .horizontal_angle = horizontal,
          .inclined_angle = inclined,
          .inclined_length = 0.25 * inclined * d * (m + 1)};
}

PadCoefficients CoefficientsOf(const Pad& pad, double incline) {
  const auto row = std::ranges::upper_bound(kAspectBounds, pad.inclined_length / pad.width) - kAspectBounds;
  return kThrustCoefficientTable[row][incline > 2 ? 1 : 0];
}

// The oil film at one assumed temperature, in SI units.
struct Film {
  double thickness;
  double flow;
  double mean_temperature;
};

Film FilmAt(double temperature, const Pad& pad, const ThrustConditions& conditions, const OilData& oil) {
  const PadCoefficients coefficient = CoefficientsOf(pad, conditions.incline);
  const double mu = OilViscosityAt(temperature, oil);
  const double omega = AngularSpeed(conditions.speed);
  const double force = conditions.force;
  const double z = conditions.surfaces;
  const double swept_area = z * omega * pad.friction_radius * pad.width;  // per second, by all pads

  // G and H are those of a wedge: the film h = B sqrt(G mu U Lw z / F) at the speed U of the friction
  // radius, and the flow z Lw U h times H / sqrt(G), in m^3/s as it stands. N is tabulated as a tenth of the
  // wedge's drag over sqrt(G), hence the factor 0.01 for the power in kW.
  const double flow =
      coefficient.flow * pad.inclined_length * std::sqrt(mu / force) * std::pow(swept_area, 1.5);
  const double thickness = pad.inclined_length * std::sqrt(coefficient.film * mu * swept_area / force);
  // Friction power in kW: the wedges by the table, the flat sections by plain shear.
  const double inclined_power = 0.01 * coefficient.friction * std::pow(omega, 1.5) *
                                std::sqrt(z * force * mu * pad.width * std::pow(pad.friction_radius, 3));
  const double horizontal_power = 0.001 * z * pad.horizontal_angle * mu * omega * omega *
                                  std::pow(pad.inner_diameter, 4) * (std::pow(pad.diameter_ratio, 4) - 1) /
                                  (64 * thickness);
  // The flow carries the heat away; the mean temperature lies half way up its rise.
  const double half_rise =
      500 * (inclined_power + horizontal_power) / (oil.heat_capacity * oil.density * flow);
  return {thickness, flow, conditions.inlet_temperature + half_rise};
}

}  // namespace

Outcome<ThrustResults> CalcThrustBearing(const ThrustGeometry& geometry, const ThrustConditions& conditions,
                                         const OilData& oil) {
  const Pad pad = SizePad(geometry, conditions);
  if (pad.inclined_angle <= 0) return {.findings = {Finding::kAxialForceTooLarge}};

  const auto film = BalanceHeat(conditions.inlet_temperature, [&](double temperature) {
    return FilmAt(temperature, pad, conditions, oil);
  });
  if (!film) return {.findings = {Finding::kHeatUnbalanced}};

  const ThrustResults results{
      .slope_angle = (conditions.incline - 1) * film->thickness / pad.inclined_length * kDegreesPerRadian,
      .mean_temperature = film->mean_temperature,
      .min_film = film->thickness / kMetresPerMm,
      .oil_flow = film->flow,
      .horizontal_angle = pad.horizontal_angle * kDegreesPerRadian,
      .inclined_angle = pad.inclined_angle * kDegreesPerRadian,
      .critical_film = CriticalFilm(geometry),
  };
  if (!IsFinite(results)) return {.findings = {Finding::kNoFiniteResult}};

  Outcome<ThrustResults> outcome{results};
  if (results.mean_temperature >= kOilTemperatureLimit) outcome.findings.push_back(Finding::kThrustOilTooHot);
  if (results.critical_film >= results.min_film) outcome.findings.push_back(Finding::kFilmTooThin);
  return outcome;
}

}  // namespace kalvo::bearing
