/*
 * Holds up to two points and evaluates the viscosity curve through them. The constructor and later
 * additions both go through Place, so a second point is stored only after CheckSecondPoint accepts
 * it. ViscosityAt hands the points to OilViscosityAt by way of StoreInto, which sorts them by
 * temperature; both need a complete curve.
 */
#include "bearing/graph/oil_curve.h"

#include <algorithm>

namespace kalvo::bearing {
namespace {

std::optional<Str> CheckSecondPoint(OilPoint first, OilPoint second) {
  if (first.viscosity <= 0 || second.viscosity <= 0) return Str::kViscosityNearZero;
  // Equal answers mean that both values rise or both fall, whichever point came first: from (50,
  // 0.02) to (40, 0.03) they differ, so the curve falls.
  if ((second.temperature > first.temperature) == (second.viscosity > first.viscosity))
    return Str::kCurveMustFall;
  return std::nullopt;
}

}  // namespace

OilCurve::OilCurve(const OilData& oil) {
  Place({oil.temperature_1, oil.viscosity_1});
  Place({oil.temperature_2, oil.viscosity_2});
  // A second point that Place ignored or refused leaves one behind, which must not pass for the
  // user's first.
  if (!IsComplete()) Clear();
}

std::optional<Str> OilCurve::Place(OilPoint point) {
  if (IsComplete()) return std::nullopt;
  if (!points_.empty()) {
    const OilPoint first = points_.front();
    // The result is the same as for a stored point; IsComplete tells the two apart.
    if (point.temperature == first.temperature || point.viscosity == first.viscosity) return std::nullopt;
    if (const auto hint = CheckSecondPoint(first, point)) return hint;
  }
  points_.push_back(point);
  return std::nullopt;
}

double OilCurve::ViscosityAt(double temperature) const {
  OilData oil;
  StoreInto(oil);
  return OilViscosityAt(temperature, oil);
}

void OilCurve::StoreInto(OilData& oil) const {
  const auto [cold, hot] = std::ranges::minmax(points_, {}, &OilPoint::temperature);
  oil.temperature_1 = cold.temperature;
  oil.viscosity_1 = cold.viscosity;
  oil.temperature_2 = hot.temperature;
  oil.viscosity_2 = hot.viscosity;
}

}  // namespace kalvo::bearing
