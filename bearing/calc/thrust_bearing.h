// The thrust bearing: a ring of pads, each with a flat and an inclined section, between oil grooves.
#pragma once

#include "bearing/calc/outcome.h"
#include "bearing/model/oil.h"
#include "bearing/model/records.h"

namespace kalvo::bearing {

// Sizes the flat sections to carry the force at rest and gives the rest of each pad to the incline; refuses
// when nothing is left, and when no oil temperature balances the heat. Warns of oil at 90 degrees or more
// and of a film no thicker than the critical one.
Outcome<ThrustResults> CalcThrustBearing(const ThrustGeometry& geometry, const ThrustConditions& conditions,
                                         const OilData& oil);

}  // namespace kalvo::bearing
