#include "bearing/calc/table_lookup.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "bearing/calc/design_tables.h"

namespace kalvo::bearing {
namespace {

using std::numbers::pi;

int AngleClass(double contact_angle) {
  constexpr double kLowerBounds[] = {180, 150, 120};
  return static_cast<int>(
      std::ranges::count_if(kLowerBounds, [&](double bound) { return contact_angle <= bound; }));
}

// Where a value lies on an ascending axis of two entries or more: the step from entry `index` to the next
// that holds it, or the first or the last step beyond the ends, and how far along that step it lies (below 0
// or above 1 beyond the ends). On an entry the share is 0, or 1 on the last entry.
struct Place {
  size_t index;
  double share;
};

Place Locate(std::span<const double> axis, double value) {
  const size_t index = std::upper_bound(axis.begin() + 1, axis.end() - 1, value) - axis.begin() - 1;
  return {index, (value - axis[index]) / (axis[index + 1] - axis[index])};
}

// Values along the axis, read at a place on it; exact at both ends of a step (std::lerp).
double Along(std::span<const double> values, Place place) {
  return std::lerp(values[place.index], values[place.index + 1], place.share);
}

// A bearing longer than the tables carries hardly more than one of 1.5 d: its load number levels off
// towards that of an infinitely long bearing, and a straight line through the last columns would soon
// have it carry any load concentrically. It is figured as one of 1.5 d.
double WithinTheLongest(double length_ratio) { return std::min(length_ratio, kGreatestLengthRatio); }

std::span<const double> CoefficientRows() { return std::span(kEccentricities).first(13); }

// The load number of a short bearing over mu U L^3 / c^2, up to a constant factor.
double ShortBearingLoad(double eccentricity) {
  const double e2 = eccentricity * eccentricity;
  return eccentricity * std::sqrt(pi * pi * (1 - e2) + 16 * e2) / ((1 - e2) * (1 - e2));
}

// The eccentricity below the first row at which a short bearing carries `share` of the first row's load.
double ShortBearingEccentricity(double share) {
  const double wanted = share * ShortBearingLoad(kEccentricities[0]);
  double low = 0;
  double high = kEccentricities[0];
  for (int halving = 0; halving < 60; ++halving) {
    const double middle = (low + high) / 2;
    (ShortBearingLoad(middle) < wanted ? low : high) = middle;
  }
  return (low + high) / 2;
}

double EccentricityInColumn(const double (&table)[14][10], size_t column, double load_number) {
  double loads[14];
  for (size_t row = 0; row < std::size(loads); ++row) loads[row] = table[row][column];
  if (load_number < loads[0]) return ShortBearingEccentricity(load_number / loads[0]);
  if (load_number >= loads[13]) return kEccentricities[13];
  return Along(kEccentricities, Locate(loads, load_number));
}

// Below the first row: q / e = alpha + beta e^2 through the rows 0.3 and 0.4.
double FlowBelowTheRows(double at_first, double at_second, double eccentricity) {
  const double e0 = kEccentricities[0];
  const double e1 = kEccentricities[1];
  const double beta = (at_second / e1 - at_first / e0) / (e1 * e1 - e0 * e0);
  return eccentricity * (at_first / e0 + beta * (eccentricity * eccentricity - e0 * e0));
}

// Below the first row: the change of Petroff's friction pi / sqrt(1 - e^2).
double FrictionBelowTheRows(double at_first, double /*at_second*/, double eccentricity) {
  const double e0 = kEccentricities[0];
  return at_first + pi * (1 / std::sqrt(1 - eccentricity * eccentricity) - 1 / std::sqrt(1 - e0 * e0));
}

// A flow or a friction coefficient, bilinearly over the eccentricity and L/d; below the first row by
// `below(first row, second row, eccentricity)`, above the last row at the last row's value.
template <size_t kColumns>
double Coefficient(const double (&table)[13][kColumns], const double (&length_ratios)[kColumns],
                   double length_ratio, double eccentricity, auto below) {
  const Place column = Locate(length_ratios, WithinTheLongest(length_ratio));
  const auto in_column = [&](size_t index) {
    double values[13];
    for (size_t row = 0; row < std::size(values); ++row) values[row] = table[row][index];
    if (eccentricity < CoefficientRows().front()) return below(values[0], values[1], eccentricity);
    if (eccentricity >= CoefficientRows().back()) return values[12];
    return Along(values, Locate(CoefficientRows(), eccentricity));
  };
  return std::lerp(in_column(column.index), in_column(column.index + 1), column.share);
}

}  // namespace

double LookupEccentricity(double load_number, double length_ratio, double contact_angle) {
  // Along each of the two L/d columns around the ratio by the load number, then between them.
  const auto& table = kLoadNumbers[AngleClass(contact_angle)];
  const Place column = Locate(kLengthRatios, WithinTheLongest(length_ratio));
  const double eccentricity =
      std::lerp(EccentricityInColumn(table, column.index, load_number),
                EccentricityInColumn(table, column.index + 1, load_number), column.share);
  return std::clamp(eccentricity, 0.0, kEccentricities[13]);
}

double LookupFlowCoefficient(double length_ratio, double contact_angle, double eccentricity) {
  return Coefficient(kFlowCoefficients[AngleClass(contact_angle)], kLengthRatios, length_ratio, eccentricity,
                     FlowBelowTheRows);
}

double LookupFrictionCoefficient(double length_ratio, double contact_angle, double eccentricity) {
  return Coefficient(kFrictionCoefficients[AngleClass(contact_angle)], kFrictionLengthRatios, length_ratio,
                     eccentricity, FrictionBelowTheRows);
}

// Outside its eccentricities, at the nearest one.
double LookupEndFlowCoefficient(double contact_angle, double eccentricity) {
  const auto& row = kEndFlowCoefficients[std::max(AngleClass(contact_angle) - 1, 0)];
  if (eccentricity <= kEndFlowEccentricities[0]) return row[0];
  if (eccentricity >= kEndFlowEccentricities[11]) return row[11];
  return Along(row, Locate(kEndFlowEccentricities, eccentricity));
}

}  // namespace kalvo::bearing
