#include "bearing/calc/table_lookup.h"

#include <algorithm>
#include <span>

#include "bearing/calc/design_tables.h"

namespace kalvo::bearing {
namespace {

int AngleClass(double contact_angle) {
  constexpr double kLowerBounds[] = {180, 150, 120};
  return static_cast<int>(
      std::ranges::count_if(kLowerBounds, [&](double bound) { return contact_angle <= bound; }));
}

// The first entry of an ascending axis that is not below `value`, otherwise the last.
size_t StepUp(std::span<const double> axis, double value) {
  return std::lower_bound(axis.begin(), axis.end() - 1, value) - axis.begin();
}

size_t CoefficientRow(double eccentricity) {
  return StepUp(std::span(kEccentricities).first(std::size(kFlowCoefficients[0])), eccentricity);
}

// The bound is a running sum, whose rounding puts an L/d of exactly 0.8 to 1.1 into the next column.
int LoadColumn(double length_ratio) {
  int column = 0;
  for (double bound = 0.5; length_ratio > bound && bound < 1.4; bound += 0.1) ++column;
  return column;
}

}  // namespace

double LookupEccentricity(double load_number, double length_ratio, double contact_angle) {
  const auto& table = kLoadNumbers[AngleClass(contact_angle)];
  const int column = LoadColumn(length_ratio);
  size_t row = 0;
  while (row + 1 < std::size(table) && table[row][column] < load_number) ++row;
  return kEccentricities[row];
}

double LookupFlowCoefficient(double length_ratio, double contact_angle, double eccentricity) {
  const auto& table = kFlowCoefficients[AngleClass(contact_angle)];
  return table[CoefficientRow(eccentricity)][StepUp(kFlowLengthRatios, length_ratio)];
}

double LookupFrictionCoefficient(double length_ratio, double contact_angle, double eccentricity) {
  const auto& table = kFrictionCoefficients[AngleClass(contact_angle)];
  return table[CoefficientRow(eccentricity)][StepUp(kFrictionLengthRatios, length_ratio)];
}

double LookupEndFlowCoefficient(double contact_angle, double eccentricity) {
  const int row = std::max(AngleClass(contact_angle) - 1, 0);
  return kEndFlowCoefficients[row][StepUp(kEndFlowEccentricities, eccentricity)];
}

}  // namespace kalvo::bearing
