/*
 * Derives the critical film from surface errors and tests result records for values that are not
 * finite.
 */
#include "bearing/model/records.h"

#include <cmath>

namespace kalvo::bearing {
namespace {

bool AllFinite(auto... values) { return (std::isfinite(values) && ...); }

}  // namespace

double CriticalFilm(const FluidGeometry& geometry) {
  // Roughness is in micrometres, hence 0.001: roughnesses 1 and 2 with form errors 0.01 and 0.02
  // mm give 0.003 + 0.015 = 0.018 mm.
  return 0.001 * (geometry.shaft_roughness + geometry.bore_roughness) +
         0.5 * (geometry.shaft_non_cylindricity + geometry.bore_non_cylindricity);
}

double CriticalFilm(const ThrustGeometry& geometry) {
  return 0.001 * (geometry.shaft_roughness + geometry.support_roughness) +
         0.5 * (geometry.non_perpendicularity_a + geometry.non_perpendicularity_b);
}

// The values are listed by hand, so a field added to a result record must be added here too.
bool IsFinite(const FluidResults& r) {
  return AllFinite(r.min_film, r.critical_film, r.recommended_clearance, r.max_temperature,
                   r.mean_temperature, r.friction_power, r.oil_flow);
}

bool IsFinite(const SemiFluidResults& r) {
  return AllFinite(r.friction, r.relative_clearance, r.liner_diameter, r.mean_temperature, r.mean_pressure);
}

bool IsFinite(const ThrustResults& r) {
  return AllFinite(r.slope_angle, r.mean_temperature, r.min_film, r.oil_flow, r.horizontal_angle,
                   r.inclined_angle, r.critical_film);
}

}  // namespace kalvo::bearing
