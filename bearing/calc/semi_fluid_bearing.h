// The radial bearing with semi-fluid friction.
#pragma once

#include "bearing/calc/outcome.h"
#include "bearing/model/oil.h"
#include "bearing/model/records.h"

namespace kalvo::bearing {

// Blends boundary and fluid friction, and balances the friction heat against what the housing gives off.
// The viscosity is taken at 40 and 55 degrees. Warns of a mean temperature above 90 degrees.
Outcome<SemiFluidResults> CalcSemiFluidRadialBearing(const SemiFluidGeometry& geometry,
                                                     const SemiFluidConditions& conditions,
                                                     const OilData& oil);

// The characteristic y(x) of the contact: linear between its points, constant beyond 0.1 and 100.
double SemiFluidCharacteristic(double x);

}  // namespace kalvo::bearing
