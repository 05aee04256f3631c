// The radial bearing with full fluid friction.
#pragma once

#include <optional>

#include "bearing/calc/outcome.h"
#include "bearing/model/oil.h"
#include "bearing/model/records.h"

namespace kalvo::bearing {

// Finds the oil temperature at which the friction heat leaves with the oil, and the film at that
// temperature; refuses when no oil temperature balances the heat. Warns of a mean temperature above 90
// degrees, of a film no thicker than the critical one and of an L/d outside the design tables.
Outcome<FluidResults> CalcFluidRadialBearing(const FluidGeometry& geometry, const FluidConditions& conditions,
                                             const OilData& oil);

// Whether L/d lies below the design tables' 0.5 to 1.5, so that their figures are extrapolated, or above,
// so that those of 1.5 are taken; nothing when it lies within.
std::optional<Finding> DesignTablesFinding(const FluidGeometry& geometry);

// In mm: the radial clearance given, or else the one that the calculation chooses.
double RadialClearanceInUse(const FluidGeometry& geometry, const FluidConditions& conditions);

}  // namespace kalvo::bearing
