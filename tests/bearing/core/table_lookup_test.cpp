// The lookups in the design tables at their nodes, between them and beyond them, and the viscosity laws.
#include "bearing/calc/table_lookup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "bearing/calc/design_tables.h"
#include "bearing/model/oil.h"

namespace kalvo::bearing {
namespace {

// The axes as the design data list them, and a contact angle in each class of the tables.
constexpr double kRows[14] = {0.3, 0.4, 0.5, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.925, 0.95, 0.975, 0.99};
constexpr double kLoadColumns[10] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.5};
constexpr double kFlowColumns[10] = {0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.5};
constexpr double kFrictionColumns[5] = {0.5, 0.8, 1.0, 1.2, 1.5};
constexpr double kEndFlowColumns[12] = {0.3, 0.4, 0.5, 0.6, 0.65, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 0.975};
constexpr double kAngles[4] = {359.9, 180, 150, 120};  // above 180, above 150, above 120, up to 120

TEST(TableLookup, EveryLookupAtANodeGivesTheNodesValue) {
  for (int angle = 0; angle < 4; ++angle) {
    for (int row = 0; row < 14; ++row) {
      for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(LookupEccentricity(kLoadNumbers[angle][row][column], kLoadColumns[column], kAngles[angle]),
                  kRows[row])
            << angle << ", " << row << ", " << column;
      }
    }
    for (int row = 0; row < 13; ++row) {
      for (int column = 0; column < 10; ++column) {
        EXPECT_EQ(LookupFlowCoefficient(kFlowColumns[column], kAngles[angle], kRows[row]),
                  kFlowCoefficients[angle][row][column])
            << angle << ", " << row << ", " << column;
      }
      for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(LookupFrictionCoefficient(kFrictionColumns[column], kAngles[angle], kRows[row]),
                  kFrictionCoefficients[angle][row][column])
            << angle << ", " << row << ", " << column;
      }
    }
    for (int column = 0; column < 12; ++column) {
      EXPECT_EQ(LookupEndFlowCoefficient(kAngles[angle], kEndFlowColumns[column]),
                kEndFlowCoefficients[std::max(angle - 1, 0)][column])
          << angle << ", " << column;
    }
  }
}

TEST(TableLookup, TheLastRowsHoldBeyondTheTablesEccentricities) {
  // The flow and friction tables end at 0.975, the load tables at 0.99.
  EXPECT_EQ(LookupFlowCoefficient(1.5, 120, 0.99), 0.022);
  EXPECT_EQ(LookupFrictionCoefficient(1.5, 120, 0.99), 18.6);
  EXPECT_EQ(LookupEndFlowCoefficient(120, 0.99), 0.632);
  EXPECT_EQ(LookupEccentricity(1000, 1.0, 359.9), 0.99);
  EXPECT_EQ(LookupEccentricity(1000, 0.3, 359.9), 0.99);
}

TEST(TableLookup, ReadsLinearlyBetweenTheRowsAndTheColumns) {
  // Table above 150 degrees, L/d 0.7: the load numbers 0.538 and 0.816 of the rows 0.5 and 0.6.
  EXPECT_NEAR(LookupEccentricity(0.538 + 0.25 * (0.816 - 0.538), 0.7, 180), 0.525, 1e-12);
  // Between the columns 0.7 and 0.8 at a load number, half of each column's eccentricity.
  const double load_number = 0.7;
  EXPECT_NEAR(LookupEccentricity(load_number, 0.75, 180),
              (LookupEccentricity(load_number, 0.7, 180) + LookupEccentricity(load_number, 0.8, 180)) / 2,
              1e-12);
  // The last columns lie 0.2 apart: 1.4 in the middle of 1.3 and 1.5.
  EXPECT_NEAR(LookupEccentricity(load_number, 1.4, 180),
              (LookupEccentricity(load_number, 1.3, 180) + LookupEccentricity(load_number, 1.5, 180)) / 2,
              1e-12);
  // Flow above 180 degrees in the middle of the rows 0.6, 0.65 and the columns 0.9, 1.0: the mean of
  // 0.206, 0.196, 0.222 and 0.209.
  EXPECT_NEAR(LookupFlowCoefficient(0.95, 200, 0.625), (0.206 + 0.196 + 0.222 + 0.209) / 4, 1e-12);
  // Friction up to 120 degrees at a quarter of the columns 1.2 to 1.5 and of the rows 0.8 to 0.85.
  EXPECT_NEAR(LookupFrictionCoefficient(1.275, 100, 0.8125),
              0.75 * (0.75 * 5.84 + 0.25 * 5.9) + 0.25 * (0.75 * 6.84 + 0.25 * 6.91), 1e-12);
  // The end-flow table has no row 0.925: half way between 0.9 and 0.95.
  EXPECT_NEAR(LookupEndFlowCoefficient(150, 0.925), (0.535 + 0.562) / 2, 1e-12);
}

// The load number F psi^2 / (L d w mu) of a full bearing at the eccentricity e, from Reynolds' equation
// d/dtheta (h^3 dp/dtheta) + d/dz (h^3 dp/dz) = 6 dh/dtheta with h = 1 + e cos theta and z = 2 axial / d,
// solved by over-relaxation on a grid, the pressure held at 0 at the ends and never below 0.
double ReynoldsLoadNumber(double e, double length_ratio) {
  constexpr int kAround = 144, kAlong = 48;
  const double dt = 2 * std::numbers::pi / kAround, dz = 2 * length_ratio / (kAlong - 1);
  const auto cubed_gap = [&](double theta) { return std::pow(1 + e * std::cos(theta), 3); };
  std::vector<double> p(kAround * kAlong, 0.0);
  for (int sweep = 0, settled = 0; sweep < 20000 && !settled; ++sweep) {
    double change = 0;
    for (int i = 0; i < kAround; ++i) {
      const double theta = i * dt;
      const double ahead = cubed_gap(theta + dt / 2), behind = cubed_gap(theta - dt / 2);
      const double here = cubed_gap(theta);
      const int next = (i + 1) % kAround, last = (i + kAround - 1) % kAround;
      for (int j = 1; j + 1 < kAlong; ++j) {
        double& value = p[i * kAlong + j];
        const double sum = (ahead * p[next * kAlong + j] + behind * p[last * kAlong + j]) / (dt * dt) +
                           here * (p[i * kAlong + j + 1] + p[i * kAlong + j - 1]) / (dz * dz) +
                           6 * e * std::sin(theta);
        const double relaxed = std::max(
            0.0, value + 1.8 * (sum / ((ahead + behind) / (dt * dt) + 2 * here / (dz * dz)) - value));
        change = std::max(change, std::abs(relaxed - value));
        value = relaxed;
      }
    }
    settled = change < 1e-9;
  }
  double along_line = 0, across = 0;
  for (int i = 0; i < kAround; ++i) {
    for (int j = 0; j < kAlong; ++j) {
      const double weight = j == 0 || j + 1 == kAlong ? 0.5 : 1;
      along_line += weight * p[i * kAlong + j] * std::cos(i * dt);
      across += weight * p[i * kAlong + j] * std::sin(i * dt);
    }
  }
  return std::hypot(along_line, across) * dt * dz / (4 * length_ratio);
}

// The load tables' last column belongs to L/d 1.5: from L/d 1.3 their load numbers grow by what Reynolds
// gives for 1.5, not for 1.4. A full bearing's load number at 1.3, raised by Reynolds' growth from 1.3 to
// 1.4 or to 1.5, gives back the row's eccentricity.
TEST(TableLookup, TheLoadTablesLastColumnIsThatOfTheLongestBearing) {
  for (int row : {0, 3, 7}) {
    const double e = kRows[row];
    const double at_shorter = kLoadNumbers[0][row][8];
    for (double ratio : {1.4, 1.5}) {
      const double growth = ReynoldsLoadNumber(e, ratio) / ReynoldsLoadNumber(e, 1.3);
      EXPECT_NEAR(LookupEccentricity(at_shorter * growth, ratio, 359.9), e, 0.01) << e << ", " << ratio;
    }
  }
}

// e sqrt(pi^2 (1 - e^2) + 16 e^2) / (1 - e^2)^2, to which the load number of a short bearing is proportional.
double ShortBearingLoad(double e) {
  return e * std::sqrt(std::numbers::pi * std::numbers::pi * (1 - e * e) + 16 * e * e) /
         std::pow(1 - e * e, 2);
}

TEST(TableLookup, BelowTheFirstRowFollowsTheShortBearingFlowAndPetroff) {
  // Above 180 degrees, L/d 1.0: the first row carries 0.354 at 0.3.
  for (double share : {0.9, 0.5, 0.1, 1e-3}) {
    const double e = LookupEccentricity(share * 0.354, 1.0, 200);
    EXPECT_LT(e, 0.3) << share;
    EXPECT_NEAR(ShortBearingLoad(e) / ShortBearingLoad(0.3), share, 1e-12) << share;
  }
  // The flow coefficient 0.097 at 0.3 and 0.133 at 0.4: q / e = alpha + beta e^2 through both.
  const double beta = (0.133 / 0.4 - 0.097 / 0.3) / (0.16 - 0.09);
  const double alpha = 0.097 / 0.3 - 0.09 * beta;
  for (double e : {0.0, 0.1, 0.2, 0.29}) {
    EXPECT_NEAR(LookupFlowCoefficient(1.0, 200, e), e * (alpha + beta * e * e), 1e-12) << e;
    EXPECT_NEAR(LookupFrictionCoefficient(1.0, 200, e),
                3.34 + std::numbers::pi * (1 / std::sqrt(1 - e * e) - 1 / std::sqrt(0.91)), 1e-12)
        << e;
  }
  // Next to no load leaves the shaft next to the centre.
  EXPECT_NEAR(LookupEccentricity(1e-9, 1.0, 200), 0, 1e-8);
}

TEST(TableLookup, EccentricityRisesWithTheLoadWithoutAStep) {
  for (double angle : kAngles) {
    for (double ratio : {0.5, 0.55, 0.8, 1.05, 1.3, 1.45, 1.5}) {
      double last = LookupEccentricity(1e-4, ratio, angle);
      for (double load_number = 1e-4; load_number < 150; load_number *= 1.001) {
        const double e = LookupEccentricity(load_number, ratio, angle);
        EXPECT_GE(e, last) << angle << ", " << ratio << ", " << load_number;
        ASSERT_LT(e - last, 2e-3) << angle << ", " << ratio << ", " << load_number;
        last = e;
      }
    }
  }
}

TEST(TableLookup, BelowTheColumnsTheirFirstStepGoesOnAndAboveThemTheLastHolds) {
  // L/d 0.3 goes on from the columns 0.5 and 0.6 twice their step.
  const double load_number = 0.3;
  const auto e = [&](double ratio) { return LookupEccentricity(load_number, ratio, 359.9); };
  EXPECT_NEAR(e(0.3), e(0.5) + 2 * (e(0.5) - e(0.6)), 1e-12);
  EXPECT_EQ(LookupEccentricity(2, 1e-6, 359.9), 0.99);
  // Flow above 150 degrees at 0.6: 0.194 at 0.5 and 0.182 at 0.6; friction 4.03 at 0.5 and 4.13 at 0.8.
  EXPECT_NEAR(LookupFlowCoefficient(0.3, 180, 0.6), 0.194 + 2 * (0.194 - 0.182), 1e-12);
  EXPECT_NEAR(LookupFrictionCoefficient(0.2, 180, 0.6), 4.03 - (4.13 - 4.03), 1e-12);
  for (double ratio : {1.5000001, 2.0, 50.0}) {
    EXPECT_EQ(e(ratio), e(1.5)) << ratio;
    EXPECT_EQ(LookupFlowCoefficient(ratio, 180, 0.6), 0.098) << ratio;
    EXPECT_EQ(LookupFrictionCoefficient(ratio, 180, 0.6), 4.29) << ratio;
  }
}

// Which the reading between the rows and beyond the first column needs: along L/d the eccentricity at a load
// falls or stays.
TEST(TableLookup, LoadNumbersGrowWithTheEccentricityAndWithTheLength) {
  for (const auto& table : kLoadNumbers) {
    for (size_t row = 0; row < std::size(table); ++row) {
      for (size_t column = 0; column < std::size(table[0]); ++column) {
        if (row > 0) {
          EXPECT_GT(table[row][column], table[row - 1][column]) << row << ", " << column;
        }
        if (column > 0) {
          EXPECT_GE(table[row][column], table[row][column - 1]) << row << ", " << column;
        }
      }
    }
  }
}

TEST(OilViscosity, BrandFollowsItsPowerLaw) {
  OilData oil{.mode = OilMode::kBrand, .brand = 0};
  EXPECT_DOUBLE_EQ(OilViscosityAt(50, oil), 0.0187);
  EXPECT_DOUBLE_EQ(OilViscosityAt(25, oil), 0.0187 * std::pow(2, 1.98));
  oil.brand = kOilBrandCount;
  EXPECT_EQ(OilViscosityAt(50, oil), 0);
}

TEST(OilViscosity, CurvePassesThroughItsPointsHoweverSteep) {
  for (const OilData& oil : {OilData{OilMode::kTwoPoints, 0, 20, 0.1, 60, 0.01},
                             OilData{OilMode::kTwoPoints, 0, 900, 9, 901, 0.001}}) {
    EXPECT_NEAR(OilViscosityAt(oil.temperature_1, oil), oil.viscosity_1, 1e-12);
    EXPECT_NEAR(OilViscosityAt(oil.temperature_2, oil), oil.viscosity_2, 1e-12);
    EXPECT_NEAR(OilViscosityAt((oil.temperature_1 + oil.temperature_2) / 2, oil),
                std::sqrt(oil.viscosity_1 * oil.viscosity_2), 1e-12);
  }
}

}  // namespace
}  // namespace kalvo::bearing
