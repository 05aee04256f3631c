/*
 * Turns the document into rows of label, value and unit text. Input rows come from the field
 * tables, so their names and order match the checks; result rows are spelled out for each kind.
 * VisitBearing picks the record, and the listing functions then add or move the rows that the
 * tables do not place.
 */
#include "bearing/model/listing.h"

#include <utility>

#include "bearing/model/input_fields.h"
#include "platform/system/text.h"

namespace kalvo::bearing {
namespace {

using enum Str;

// Five significant digits in a width of ten, so 1234.567 becomes 1234.6 after four spaces.
std::string Significant(double value) { return Format("%10.5g", value); }
// Five decimals whatever the size, so 0.00123456 becomes 0.00123.
std::string Fixed(double value) { return Format("%10.5f", value); }

// The unit goes into the label, which leaves the row's own unit empty.
ListingRow InputRow(const FieldRule& rule, std::string value) {
  return {Text(rule.name) + Text(rule.unit), std::move(value)};
}

Listing InputRows(const auto& record) {
  Listing rows;
  for (const auto& field : FieldsOf(record))
    rows.push_back(InputRow(field.rule, Significant(record.*field.member)));
  return rows;
}

Listing ResultRows(const FluidResults& results) {
  return {{Text(kMinFilm), Significant(results.min_film), Text(kMillimetres)},
          {Text(kCriticalFilm), Significant(results.critical_film), Text(kMillimetres)},
          {Text(kRecommendedClearance), Significant(results.recommended_clearance), Text(kMillimetres)},
          {Text(kMaxTemperature), Significant(results.max_temperature), Text(kDegrees)},
          {Text(kMeanTemperature), Significant(results.mean_temperature), Text(kDegrees)},
          {Text(kFrictionPower), Significant(results.friction_power), Text(kKilowatts)},
          {Text(kOilFlow), Significant(results.oil_flow), Text(kFlowUnits)}};
}

Listing ResultRows(const SemiFluidResults& results) {
  return {{Text(kRealFriction), Fixed(results.friction)},
          {Text(kRelativeClearance), Fixed(results.relative_clearance)},
          {Text(kLinerDiameter), Fixed(results.liner_diameter), Text(kMillimetres)},
          {Text(kMeanTemperature), Fixed(results.mean_temperature), Text(kDegrees)},
          {Text(kMeanPressure), Fixed(results.mean_pressure), Text(kMegapascals)}};
}

Listing ResultRows(const ThrustResults& results) {
  return {{Text(kSlopeAngle), Significant(results.slope_angle), Text(kDegrees)},
          {Text(kMeanTemperature), Significant(results.mean_temperature), Text(kDegrees)},
          {Text(kMinFilm), Significant(results.min_film), Text(kMillimetres)},
          {Text(kCriticalFilm), Significant(results.critical_film), Text(kMillimetres)},
          {Text(kOilFlow), Significant(results.oil_flow), Text(kFlowUnits)},
          {Text(kInclinedAngle), Significant(results.inclined_angle), Text(kDegrees)},
          {Text(kHorizontalAngle), Significant(results.horizontal_angle), Text(kDegrees)}};
}

}  // namespace

std::vector<std::string> KindName(BearingKind kind) {
  switch (kind) {
    case BearingKind::kFluid:
      return {Text(kRadialBearing), Text(kOfFluidFriction)};
    case BearingKind::kSemiFluid:
      return {Text(kRadialBearing), Text(kOfSemiFluidFriction)};
    case BearingKind::kThrust:
      return {Text(kThrustBearing)};
    default:
      return {};
  }
}

Listing ListGeometry(const Document& document) {
  Listing rows;
  VisitBearing(document, [&](const auto& bearing) {
    rows = InputRows(bearing.geometry);
    // Fluid and semi-fluid conditions have a clearance and thrust conditions do not, so only the
    // first two kinds get this row. The value belongs to the conditions but is shown with the
    // geometry.
    if constexpr (requires { bearing.conditions.clearance; }) {
      const double clearance = bearing.conditions.clearance;
      // Zero stands for a clearance left to the calculation, so a text replaces the number.
      rows.push_back(
          InputRow(kClearanceRule, clearance == kNoClearance ? Text(kUndefined) : Significant(clearance)));
    }
  });
  return rows;
}

Listing ListConditions(const Document& document) {
  Listing rows;
  VisitBearing(document, [&](const auto& bearing) { rows = InputRows(bearing.conditions); });
  if (document.kind == BearingKind::kFluid) {
    rows.push_back(InputRow(kContactAngleRule, Significant(document.fluid.conditions.contact_angle)));
  }
  // The kind test also guards the indexing: with no kind chosen the listing is empty and has no
  // rows to swap.
  if (document.kind == BearingKind::kThrust) std::swap(rows[2], rows[3]);  // the pads, then the temperature
  return rows;
}

Listing ListPrintedConditions(const Document& document) {
  Listing rows = ListConditions(document);
  // This return also covers a document with no kind, whose empty listing must not be indexed
  // below.
  if (document.kind != BearingKind::kSemiFluid) return rows;
  // The four operating conditions alternate with the four properties of the contact.
  rows[4].label = Text(kYoungModulus) + Text(kDimensionless);
  // Rows 0 to 3 interleave with 4 to 7: force, Young's modulus, speed, conductivity, ambient
  // temperature, friction, housing area, film.
  return {rows[0], rows[4], rows[1], rows[5], rows[2], rows[6], rows[3], rows[7]};
}

Listing ListResults(const Document& document) {
  Listing rows;
  VisitBearing(document, [&](const auto& bearing) { rows = ResultRows(bearing.results); });
  return rows;
}

Listing ListOil(const OilData& oil) {
  Listing rows = InputRows(oil);
  // The rows so far are the start of the full table. In brand mode there are two, so subspan(2)
  // yields the four point values as unused; in two-point mode subspan(6) is empty.
  for (const auto& unused : AllOilFields().subspan(rows.size()))
    rows.push_back(InputRow(unused.rule, Text(kNotUsed)));
  rows.push_back({Text(kChosenBrand), oil.mode == OilMode::kBrand ? BrandName(oil.brand) : Text(kNotUsed)});
  return rows;
}

}  // namespace kalvo::bearing
