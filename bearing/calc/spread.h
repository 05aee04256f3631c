// The random spread of the clearance, or the axial runout, that two form tolerances cause.
#pragma once

#include "bearing/model/records.h"
#include "platform/system/progress.h"
#include "platform/system/random.h"

namespace kalvo::bearing {

// A sequence at the start that the estimate uses every time, and the samples once per run of the program.
inline RandomSequence NewSpreadSequence() { return {3.141592653589793, 0.5421019}; }

// The width of the even distribution that is as dense as the middle of u1 + ratio u2 (u uniform on 0..1,
// ratio within 0..1), in multiples of the larger tolerance, since u1 + ratio u2 is the sum of the two form
// errors divided by it. By Monte Carlo, with a repeatable result.
double EstimateSpreadFactor(double larger_tolerance, double ratio);

// Values spread evenly around `centre`: the radial clearance, or no runout. All are in millimetres.
SampleArray GenerateSamples(double first_tolerance, double second_tolerance, double centre,
                            RandomSequence& random, Progress& progress);

}  // namespace kalvo::bearing
