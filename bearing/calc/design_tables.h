// The design tables of the radial bearing with fluid friction, and their axes. Every axis ascends.
#pragma once

namespace kalvo::bearing {

// A table per class of the oil contact angle: above 180, above 150, above 120 degrees, and the rest.
inline constexpr int kAngleClasses = 4;

// The rows of the load, flow and friction tables; the last two tables end at 0.975.
inline constexpr double kEccentricities[14] = {0.3, 0.4,  0.5, 0.6,   0.65, 0.7,   0.75,
                                               0.8, 0.85, 0.9, 0.925, 0.95, 0.975, 0.99};

// The L/d that the tables cover.
inline constexpr double kLeastLengthRatio = 0.5;
inline constexpr double kGreatestLengthRatio = 1.5;

// The L/d of the columns of the load and the flow tables. The last column of both belongs to 1.5: from 1.3
// to it the load numbers grow as Reynolds' equation has them grow from 1.3 to 1.5, twice as much as to 1.4.
inline constexpr double kLengthRatios[10] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.5};

// The load number at which the shaft runs at a row's eccentricity; a column for each L/d.
extern const double kLoadNumbers[kAngleClasses][14][10];

extern const double kFlowCoefficients[kAngleClasses][13][10];

inline constexpr double kFrictionLengthRatios[5] = {0.5, 0.8, 1.0, 1.2, 1.5};
extern const double kFrictionCoefficients[kAngleClasses][13][5];

// The end-flow tables have a row per contact angle (above 150, above 120 degrees, the rest) and a column
// per eccentricity. The second is reference data: the calculation takes its share of the flow as zero.
inline constexpr double kEndFlowEccentricities[12] = {0.3,  0.4, 0.5,  0.6, 0.65, 0.7,
                                                      0.75, 0.8, 0.85, 0.9, 0.95, 0.975};
extern const double kEndFlowCoefficients[3][12];
extern const double kSecondEndFlowCoefficients[3][12];

}  // namespace kalvo::bearing
