// The input and result records of the three kinds of bearing, in the units that the user sees.
#pragma once

#include <array>
#include <cstdint>

namespace kalvo::bearing {

enum class BearingKind : uint16_t { kNone = 0, kFluid = 1, kSemiFluid = 2, kThrust = 3 };

// Where the oil enters a radial bearing: the loaded or the unloaded side of the shaft.
enum class SupplyZone : uint16_t { kNotChosen = 0, kWorking = 1, kNonWorking = 2 };

// The value of a radial clearance that the calculation is to choose itself.
inline constexpr double kNoClearance = 0;

struct FluidGeometry {
  double diameter = 0;                // mm
  double length = 0;                  // mm
  double shaft_non_cylindricity = 0;  // mm
  double bore_non_cylindricity = 0;   // mm
  double shaft_roughness = 0;         // micrometres
  double bore_roughness = 0;          // micrometres
};

struct FluidConditions {
  double force = 0;                 // N
  double speed = 0;                 // rpm
  double inlet_temperature = 0;     // degrees C
  double contact_angle = 120;       // degrees
  double clearance = kNoClearance;  // radial, mm
  double supply_pressure = 0;       // Pa
  SupplyZone supply_zone = SupplyZone::kNotChosen;
};

struct FluidResults {
  double min_film = 0;               // mm
  double critical_film = 0;          // mm
  double recommended_clearance = 0;  // radial, mm
  double max_temperature = 0;        // degrees C
  double mean_temperature = 0;       // degrees C
  double friction_power = 0;         // kW
  double oil_flow = 0;               // m^3/s
};

struct SemiFluidGeometry {
  double diameter = 0;  // mm
  double length = 0;    // mm
};

struct SemiFluidConditions {
  double force = 0;                 // N
  double speed = 0;                 // rpm
  double ambient_temperature = 0;   // degrees C
  double housing_area = 0;          // m^2
  double young_modulus = 0;         // MPa
  double thermal_conductivity = 0;  // W/(m degree)
  double friction = 0;              // coefficient of boundary friction
  double clearance = kNoClearance;  // radial, mm
  double min_film = 0;              // mm
};

struct SemiFluidResults {
  double friction = 0;            // the real coefficient
  double relative_clearance = 0;  // diametral
  double liner_diameter = 0;      // mm
  double mean_temperature = 0;    // degrees C
  double mean_pressure = 0;       // MPa
};

struct ThrustGeometry {
  double inner_diameter = 0;          // mm
  double outer_diameter = 0;          // mm
  double groove_width = 0;            // mm
  double non_perpendicularity_a = 0;  // mm
  double non_perpendicularity_b = 0;  // mm
  double shaft_roughness = 0;         // micrometres
  double support_roughness = 0;       // micrometres
};

struct ThrustConditions {
  double force = 0;               // axial, N
  double speed = 0;               // rpm
  double surfaces = 0;            // number of pads
  double inlet_temperature = 0;   // degrees C
  double allowable_pressure = 0;  // MPa
  double incline = 0;             // film thickness at the entry of a pad over the minimum one
};

struct ThrustResults {
  double slope_angle = 0;       // degrees
  double mean_temperature = 0;  // degrees C
  double min_film = 0;          // mm
  double oil_flow = 0;          // m^3/s
  double horizontal_angle = 0;  // degrees of a pad's flat section
  double inclined_angle = 0;    // degrees of its inclined section
  double critical_film = 0;     // mm
};

// Random values of the radial clearance or the axial runout, in micrometres.
using SampleArray = std::array<double, 100>;

// The film, in mm, below which the surfaces touch: both roughnesses and half of both form errors.
double CriticalFilm(const FluidGeometry& geometry);
double CriticalFilm(const ThrustGeometry& geometry);

// Whether every value is a finite number.
bool IsFinite(const FluidResults& results);
bool IsFinite(const SemiFluidResults& results);
bool IsFinite(const ThrustResults& results);

}  // namespace kalvo::bearing
