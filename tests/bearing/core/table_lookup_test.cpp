// The stepwise lookups at the bounds of their classes, and the viscosity laws.
#include "bearing/calc/table_lookup.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bearing/calc/design_tables.h"
#include "bearing/model/oil.h"

namespace kalvo::bearing {
namespace {

TEST(TableLookup, EccentricityStepsUpToTheNextLoadNumber) {
  const struct {
    double load_number, length_ratio, angle, eccentricity;
  } cases[] = {
      {0.106, 0.5, 360, 0.3}, {0.2, 0.5, 360, 0.5},  {60, 0.5, 360, 0.99},
      {0.25, 0.8, 360, 0.3},  // a ratio of exactly 0.8 reads the column of 0.9
      {0.2, 0.7, 360, 0.4},   // but 0.7 reads its own
      {0.6, 2.0, 360, 0.3},   // beyond the last column
      {0.13, 0.5, 180, 0.3},  // an angle on a bound belongs to the lower class
      {0.13, 0.5, 181, 0.4},  {0.11, 0.5, 120, 0.4}, {0.11, 0.5, 121, 0.3},
      {18.8, 1.4, 180, 0.95}, {39, 1.4, 180, 0.975},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookupEccentricity(c.load_number, c.length_ratio, c.angle), c.eccentricity) << c.load_number;
  }
}

TEST(TableLookup, CoefficientsStopAtTheLastRowAndColumn) {
  EXPECT_EQ(LookupFlowCoefficient(9, 120, 0.99), 0.022);
  EXPECT_EQ(LookupFlowCoefficient(0.55, 150, 0.925), 0.129);
  EXPECT_EQ(LookupFrictionCoefficient(9, 120, 0.99), 18.6);
  EXPECT_EQ(LookupFrictionCoefficient(0.8, 200, 0.3), 3.32);
  EXPECT_EQ(LookupEndFlowCoefficient(120, 0.99), 0.632);
  EXPECT_EQ(LookupEndFlowCoefficient(150, 0.925), 0.562);
  EXPECT_EQ(LookupEndFlowCoefficient(360, 0.3), 0.132);
}

TEST(TableLookup, LoadNumbersGrowWithTheEccentricity) {
  for (const auto& table : kLoadNumbers) {
    for (size_t row = 1; row < std::size(table); ++row) {
      for (size_t column = 0; column < std::size(table[0]); ++column) {
        EXPECT_GT(table[row][column], table[row - 1][column]) << row << ", " << column;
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
