/*
 * Holds the tables that pair entered numbers with their label, unit and limits, and hands them out
 * by record type. CheckInput walks a table to validate a record, and the listing walks the same
 * one to print it, so a row added here reaches both. The row order matters: error positions,
 * dialog controls and the rearranged listings count on it.
 */
#include "bearing/model/input_fields.h"

namespace kalvo::bearing {
namespace {

using enum Gender;
using enum Str;

// Limits are exclusive unless a rule says otherwise, so a diameter of 0 or of 1e7 is refused.
constexpr FieldRule kDiameterRule{kShaftDiameter, kInMillimetres, kMasculine, 0, 1e7};
constexpr FieldRule kLengthRule{kContactLength, kInMillimetres, kFeminine, 0, 1e8};
constexpr FieldRule kForceRule{kForce, kInNewtons, kFeminine, 0, 1e9};
constexpr FieldRule kSpeedRule{kSpeed, kInRpm, kFeminine, 0, 1e4};

// Roughness comes before non-cylindricity here, unlike in the record, because the table follows
// the dialog and not the struct.
constexpr InputField<FluidGeometry> kFluidGeometry[] = {
    {&FluidGeometry::diameter, kDiameterRule},
    {&FluidGeometry::length, kLengthRule},
    {&FluidGeometry::shaft_roughness, {kShaftRoughness, kInMicrometres, kFeminine, 0, 321}},
    {&FluidGeometry::bore_roughness, {kBoreRoughness, kInMicrometres, kFeminine, 0, 321}},
    {&FluidGeometry::shaft_non_cylindricity, {kShaftNonCylindricity, kInMillimetres, kFeminine, 0, 1}},
    {&FluidGeometry::bore_non_cylindricity, {kBoreNonCylindricity, kInMillimetres, kFeminine, 0, 1}},
};

constexpr InputField<SemiFluidGeometry> kSemiFluidGeometry[] = {
    {&SemiFluidGeometry::diameter, kDiameterRule},
    {&SemiFluidGeometry::length, kLengthRule},
};

constexpr InputField<ThrustGeometry> kThrustGeometry[] = {
    {&ThrustGeometry::inner_diameter, {kInnerDiameter, kInMillimetres, kMasculine, 0, 1e8}},
    {&ThrustGeometry::outer_diameter, {kOuterDiameter, kInMillimetres, kMasculine, 0, 1e8}},
    {&ThrustGeometry::groove_width, {kGrooveWidth, kInMillimetres, kFeminine, 0, 1000}},
    {&ThrustGeometry::non_perpendicularity_a, {kNonPerpendicularityA, kInMillimetres, kFeminine, 0, 1}},
    {&ThrustGeometry::non_perpendicularity_b, {kNonPerpendicularityB, kInMillimetres, kFeminine, 0, 1}},
    {&ThrustGeometry::shaft_roughness, {kShaftRoughness, kInMicrometres, kFeminine, 0, 321}},
    {&ThrustGeometry::support_roughness, {kSupportRoughness, kInMicrometres, kFeminine, 0, 321}},
};

// The contact angle and the clearance are absent because CheckAdditionalInput tests them; a row
// here would also list them a second time.
constexpr InputField<FluidConditions> kFluidConditions[] = {
    {&FluidConditions::force, kForceRule},
    {&FluidConditions::speed, kSpeedRule},
    {&FluidConditions::inlet_temperature, {kOilTemperature, kInDegrees, kFeminine, 0, 500}},
    {&FluidConditions::supply_pressure, {kOilPressure, kInPascals, kNeuter, 0, 1e9}},
};

// ListPrintedConditions picks these rows by position: the first four are operating conditions, the
// last four properties of the contact. Moving a row changes the printed order.
constexpr InputField<SemiFluidConditions> kSemiFluidConditions[] = {
    {&SemiFluidConditions::force, kForceRule},
    {&SemiFluidConditions::speed, kSpeedRule},
    {&SemiFluidConditions::ambient_temperature, {kAmbientTemperature, kInDegrees, kFeminine, 0, 100}},
    {&SemiFluidConditions::housing_area, {kHousingArea, kInSquareMetres, kFeminine, 0, 1000}},
    {&SemiFluidConditions::young_modulus, {kYoungModulus, kInMegapascals, kMasculine, 0, 1e14}},
    {&SemiFluidConditions::thermal_conductivity,
     {kThermalConductivity, kInConductivityUnits, kFeminine, 0, 1e4}},
    {&SemiFluidConditions::friction, {kFriction, kDimensionless, kMasculine, 0, 1}},
    {&SemiFluidConditions::min_film, {kFilmThickness, kInMillimetres, kFeminine, 0, 100}},
};

// ListConditions swaps the third and fourth rows by position. With both limits excluded and whole
// numbers required, the surfaces run from 1 to 99; the incline must be above 1, so 1 itself is
// refused.
constexpr InputField<ThrustConditions> kThrustConditions[] = {
    {&ThrustConditions::force, {kAxialForce, kInNewtons, kFeminine, 0, 1e9}},
    {&ThrustConditions::speed, kSpeedRule},
    {&ThrustConditions::inlet_temperature, {kOilTemperature, kInDegrees, kFeminine, 0, 1000}},
    {&ThrustConditions::surfaces,
     {.name = kSurfaces, .unit = kDimensionless, .gender = kNeuter, .min = 0, .max = 100, .whole = true}},
    {&ThrustConditions::allowable_pressure, {kAllowableLoad, kInMegapascals, kFeminine, 0, 1e11}},
    {&ThrustConditions::incline, {kIncline, kDimensionless, kMasculine, 1, 100}},
};

// Heat capacity and density must stay first, because brand mode uses just the first two rows.
constexpr InputField<OilData> kOil[] = {
    {&OilData::heat_capacity, {kHeatCapacity, kInHeatCapacityUnits, kFeminine, 0, 1e4}},
    {&OilData::density, {kDensity, kInDensityUnits, kFeminine, 0, 1e4}},
    {&OilData::viscosity_1, {kViscosity1, kInPascalSeconds, kFeminine, 0, 10}},
    {&OilData::viscosity_2, {kViscosity2, kInPascalSeconds, kFeminine, 0, 10}},
    {&OilData::temperature_1, {kTemperature1, kInDegrees, kFeminine, 0, 1000}},
    {&OilData::temperature_2, {kTemperature2, kInDegrees, kFeminine, 0, 1000}},
};

}  // namespace

// The returned spans view the static tables above, so they stay valid after the record is gone.
InputFields<FluidGeometry> FieldsOf(const FluidGeometry&) { return kFluidGeometry; }
InputFields<SemiFluidGeometry> FieldsOf(const SemiFluidGeometry&) { return kSemiFluidGeometry; }
InputFields<ThrustGeometry> FieldsOf(const ThrustGeometry&) { return kThrustGeometry; }
InputFields<FluidConditions> FieldsOf(const FluidConditions&) { return kFluidConditions; }
InputFields<SemiFluidConditions> FieldsOf(const SemiFluidConditions&) { return kSemiFluidConditions; }
InputFields<ThrustConditions> FieldsOf(const ThrustConditions&) { return kThrustConditions; }

InputFields<OilData> AllOilFields() { return kOil; }

InputFields<OilData> FieldsOf(const OilData& oil) {
  // A brand brings its own viscosity curve, so in that mode the two points are not checked.
  return oil.mode == OilMode::kBrand ? AllOilFields().first(2) : AllOilFields();
}

}  // namespace kalvo::bearing
