// The three calculations against reference figures, physical laws and hostile input.
#include "bearing/calc/calculation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "bearing/calc/semi_fluid_bearing.h"
#include "bearing/calc/spread.h"
#include "bearing/model/input_checks.h"
#include "platform/system/statistics.h"
#include "platform/system/text.h"
#include "tests/bearing/reference_cases.h"

namespace kalvo::bearing {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

MATCHER_P(ToFourDigits, expected, "") { return Format("%.3e", arg) == Format("%.3e", expected); }

std::vector<Finding> Solve(Document& document) {
  RandomSequence random = NewSpreadSequence();
  Progress progress;
  return Calculate(document, random, progress);
}

TEST(FluidBearing, MatchesTheReferenceCase) {
  // With no clearance given, psi = 0.0008 (pi 0.1 m 25 / s)^0.25 = 1.3393e-3 and c = psi d / 2 = 0.06696 mm.
  // The heat balances at 63 degrees, the last whole degree below the mean temperature: T30 has mu = 0.0272
  // (50 / 63)^2.18 = 0.016435 Pa s, and the load number F psi^2 / (L d w mu) is 0.9264. In the table above
  // 150 degrees it lies between the rows 0.6 and 0.65 (0.816, 1.014) of the column L/d 0.7, at 0.62788, and
  // between the rows 0.5 and 0.6 (0.647, 0.972) of the column 0.8, at 0.58596: L/d 0.75 runs at their mean,
  // 0.60692, a share 0.1383 of the way from 0.6 to 0.65. So the film is c (1 - 0.60692) = 0.02632 mm; the
  // critical film is both roughnesses and half of both form errors, 3.2 + (5 + 5) / 2 = 8.2 micrometres. At
  // that share the flow coefficient is the mean of 0.17024 and 0.15897 (L/d 0.7 and 0.8) and the friction
  // coefficient 4.0632 + 0.8333 (4.1660 - 4.0632) = 4.1489 (L/d 0.5 and 0.8). The oil warms by
  // k w mu / (c rho psi^2 q) = 21.70 degrees, enters at 40 + 21.70 x 0.09827 / 0.16461 = 52.95 (a =
  // (1 - 0.60692) / 4 is less than s = 1.931) and means 63.80. The friction power is 0.001 k w^2 d^2 L mu /
  // (2 psi) = 0.4711 kW. The oil flow is the film's 0.5 psi w L d^2 q = 7.889e-5 m^3/s x 0.16461 = 1.2986e-5,
  // plus the pressure flow 4 t c^3 ps / mu = 4 x 0.2018 x (6.696e-5 m)^3 x 1e5 Pa / 0.016435 Pa s = 1.475e-6
  // with t at 0.60692: 1.446e-5.
  Document document = FluidCase();
  EXPECT_THAT(Solve(document), IsEmpty());
  ASSERT_TRUE(document.has.results);
  const FluidResults& results = document.fluid.results;
  EXPECT_THAT(results.min_film, ToFourDigits(0.02632));
  EXPECT_THAT(results.critical_film, ToFourDigits(0.0082));
  EXPECT_THAT(results.recommended_clearance, ToFourDigits(0.06696));
  EXPECT_THAT(results.max_temperature, ToFourDigits(74.65));
  EXPECT_THAT(results.mean_temperature, ToFourDigits(63.80));
  EXPECT_THAT(results.friction_power, ToFourDigits(0.4711));
  EXPECT_THAT(results.oil_flow, ToFourDigits(1.446e-5));
}

TEST(FluidBearing, LightlyLoadedFrictionApproachesPetroffsLaw) {
  Document document = FluidCase();
  document.fluid.conditions.force = 300;
  document.fluid.conditions.clearance = 0.1;
  document.oil = {OilMode::kTwoPoints, 0, 20, 0.020001, 80, 0.02, 1900, 880};
  Solve(document);
  ASSERT_TRUE(document.has.results);
  const double omega = 50 * std::numbers::pi;
  const double petroff_kw =
      2 * std::numbers::pi * 0.02 * omega * omega * std::pow(0.05, 3) * 0.075 / 1e-4 / 1000;
  EXPECT_NEAR(document.fluid.results.friction_power / petroff_kw, 1, 0.02);
  // So light a load has the shaft run well below the tables' smallest eccentricity, 0.3, near the centre.
  // The recommended clearance does not depend on the load or the given clearance, 0.06696 mm as above.
  EXPECT_GT(document.fluid.results.min_film, 0.1 * (1 - 0.1));
  EXPECT_THAT(document.fluid.results.recommended_clearance, ToFourDigits(0.06696));
}

TEST(FluidBearing, SupplyPressureDrivesPoiseuilleFlowThroughTheGap) {
  // Oil fed at the pressure ps through a gap of the height c c(theta) adds the flow K c^3 ps / mu, whatever
  // the speed and the load but for the eccentricity at which they have the shaft run: a viscous flow driven
  // by pressure alone. For a groove of the contact angle 180 degrees the design table gives the end-flow
  // coefficient t linearly between 0.153 at the relative eccentricity 0.4, 0.175 at 0.5 and 0.2 at 0.6; the
  // shape factor K = 4 t. The viscosity is the same at every temperature.
  const double c = 0.067e-3;
  struct Supply {
    double flow;
    double poiseuille;
  };
  const auto supply = [&](double force, double speed, double viscosity) {
    Document document = FluidCase();
    document.fluid.conditions.force = force;
    document.fluid.conditions.speed = speed;
    document.fluid.conditions.clearance = 0.067;
    document.oil = {OilMode::kTwoPoints, 0, 20, viscosity * (1 + 1e-12), 80, viscosity, 1900, 880};
    const auto flow_at = [&](double pressure) {
      document.fluid.conditions.supply_pressure = pressure;
      Solve(document);
      return document.fluid.results.oil_flow;
    };
    const double flow = flow_at(2e5) - flow_at(1e5);
    const double e = 1 - document.fluid.results.min_film / 0.067;
    EXPECT_TRUE(e > 0.4 && e < 0.6) << force << " N, " << speed << " rpm: " << e;
    const double t =
        e < 0.5 ? 0.153 + (e - 0.4) / 0.1 * (0.175 - 0.153) : 0.175 + (e - 0.5) / 0.1 * (0.2 - 0.175);
    return Supply{flow, 4 * t * std::pow(c, 3) * 1e5 / viscosity};
  };
  for (auto [force, speed] :
       {std::pair{6000.0, 1200.0}, {6600, 1200}, {6000, 1150}, {6300, 1250}, {9000, 1200}}) {
    const Supply flows = supply(force, speed, 0.02);
    EXPECT_NEAR(flows.flow / flows.poiseuille, 1, 1e-9) << force << " N, " << speed << " rpm";
  }
  // Twice the force and the viscosity leave the eccentricity as it was.
  EXPECT_NEAR(supply(12000, 1200, 0.04).flow / supply(6000, 1200, 0.02).flow, 0.5, 1e-9);
}

TEST(FluidBearing, SupplyIntoTheWorkingZoneRunsCooler) {
  Document document = FluidCase();
  document.fluid.conditions.supply_zone = SupplyZone::kWorking;
  Solve(document);
  EXPECT_LT(document.fluid.results.mean_temperature, 62);
}

TEST(FluidBearing, OverloadWarnsTwiceAndKeepsTheResults) {
  Document document = FluidCase();
  document.fluid.conditions.force = 100000;
  document.fluid.conditions.inlet_temperature = 85;
  EXPECT_THAT(Solve(document), ElementsAre(Finding::kRadialOilTooHot, Finding::kFilmTooThin));
  EXPECT_TRUE(document.has.results);
}

TEST(FluidBearing, WarnsOfALengthRatioOutsideTheTablesOnly) {
  using Findings = std::vector<Finding>;
  const Findings shorter{Finding::kShorterThanDesignTables};
  const Findings longer{Finding::kLongerThanDesignTables};
  for (auto [length, findings] : {std::pair{50.0, Findings{}},
                                  {150, {}},
                                  {75, {}},
                                  {49.999, shorter},
                                  {30, shorter},
                                  {150.001, longer}}) {
    Document document = FluidCase();
    document.fluid.geometry.length = length;
    EXPECT_EQ(Solve(document), findings) << length;
    EXPECT_TRUE(document.has.results) << length;
  }
  Document overloaded = FluidCase();
  overloaded.fluid.geometry.length = 200;
  overloaded.fluid.conditions.force = 400000;
  overloaded.fluid.conditions.inlet_temperature = 85;
  EXPECT_THAT(Solve(overloaded), ElementsAre(Finding::kRadialOilTooHot, Finding::kFilmTooThin,
                                             Finding::kLongerThanDesignTables));
}

TEST(SemiFluidBearing, MatchesTheReferenceCase) {
  // psi = 0.0008 (pi 0.05 m 1 / s)^0.25 = 5.036e-4, the liner 50 (1 + psi) = 50.03 mm and the pressure
  // 5000 N / (0.06 m 0.05 m) = 1.667 MPa. F / (E L h) = 5000 / (1e11 x 0.06 x 5e-6) = 0.1667 gives s =
  // 0.7401, x = 4.672 and y = 0.5602; with mu40 = 0.038 (50 / 40)^2.21 = 0.06222 Pa s the shaft lifts off at
  // K = 0.89 F psi y h / (L mu40 d) = 0.03363 m/s, below its sliding speed 0.1571 m/s, so the friction is
  // the fluid 4.24 sqrt(L mu55 K / F) = 4.726e-4 with mu55 = 0.03078 Pa s. The heat 0.5 F d w f = 0.3711 W
  // leaves through pi d L = 9.425e-3 m^2 at KT = 1 / (0.5 d ln(1 + psi) / 60 + pi d L / (16.28 x 0.1))
  // + 3 x 18.14 (0.5 w d)^0.36 d / L = 196.0 W/(m^2 degree): 20 + 0.3711 / (9.425e-3 x 196.0) = 20.20.
  Document document = SemiFluidCase();
  EXPECT_THAT(Solve(document), IsEmpty());
  const SemiFluidResults& results = document.semi_fluid.results;
  EXPECT_THAT(results.friction, ToFourDigits(0.0004726));
  EXPECT_THAT(results.relative_clearance, ToFourDigits(0.0005036));
  EXPECT_THAT(results.liner_diameter, ToFourDigits(50.03));
  EXPECT_THAT(results.mean_temperature, ToFourDigits(20.20));
  EXPECT_THAT(results.mean_pressure, ToFourDigits(1.667));
}

// d 60, L 50, E 110000, lambda 50, fb 0.1, a clearance of 0.05 and a film of 0.005; oil of 0.1 Pa s at 40
// degrees and 0.02 at 80. The shaft lifts off at about 32.5 rpm.
Document SemiFluidBronzeCase(double force, double speed, double housing_area) {
  Document document = CaseOf(BearingKind::kSemiFluid, 0);
  document.oil = {OilMode::kTwoPoints, 0, 40, 0.1, 80, 0.02, 1900, 880};
  document.semi_fluid.geometry = {60, 50};
  document.semi_fluid.conditions = {force, speed, 20, housing_area, 110000, 50, 0.1, 0.05, 0.005};
  return document;
}

TEST(SemiFluidBearing, HousingAndFrictionBlendMatchTheHeatBalance) {
  // Worked apart from the code as in the reference case. At 8000 N the shaft lifts off at K = 0.1021 m/s
  // with the fluid friction 7.922e-4 (see below). At 20 rpm it slides at 0.06283 m/s, so
  // f = 0.1 - (0.1 - 7.922e-4) 0.06283 / 0.1021 = 0.03897 and the heat is 0.5 F d w f = 19.59 W; through
  // pi d L = 9.425e-3 m^2 at KT = 283.2 (housing 0.15 m^2) or 542.1 W/(m^2 degree) (0.3 m^2) the oil warms
  // to 27.34 or 23.83 degrees. At 100 rpm (0.3142 m/s, past K) f is the fluid value, 1.991 W at KT = 302.1:
  // 20.70. At 40000 N, F / (E L h) = 1.455 gives x = 1.794, y = 0.3990, K = 0.3946 m/s and the
  // fluid 6.963e-4, so f = 0.08419 and 211.6 W at KT = 283.2 give 99.28 degrees.
  const struct {
    double force, speed, housing_area, friction, mean_temperature;
    std::vector<Finding> findings;
  } cases[] = {
      {8000, 20, 0.15, 0.03897, 27.34, {}},
      {8000, 20, 0.3, 0.03897, 23.83, {}},
      {8000, 100, 0.15, 0.0007922, 20.70, {}},  // all fluid friction
      {40000, 20, 0.15, 0.08419, 99.28, {Finding::kRadialOilTooHot}},
  };
  for (const auto& c : cases) {
    Document document = SemiFluidBronzeCase(c.force, c.speed, c.housing_area);
    EXPECT_EQ(Solve(document), c.findings) << c.force << " N, " << c.speed << " rpm, " << c.housing_area;
    EXPECT_THAT(document.semi_fluid.results.friction, ToFourDigits(c.friction)) << c.speed;
    EXPECT_THAT(document.semi_fluid.results.mean_temperature, ToFourDigits(c.mean_temperature))
        << c.speed << " rpm, " << c.housing_area;
  }
}

// Bearings of ordinary proportions, drawn within the ranges of the input.
Document RandomSemiFluidCase(RandomSequence& random) {
  const auto between = [&](double low, double high) { return low * std::pow(high / low, random.Next()); };
  Document document = CaseOf(BearingKind::kSemiFluid, static_cast<int>(random.Next() * kOilBrandCount));
  const double diameter = between(10, 500);
  document.semi_fluid.geometry = {diameter, diameter * between(0.3, 1.5)};
  document.semi_fluid.conditions = {
      between(100, 1e6),  between(1, 1000),  between(0.1, 90),   between(0.05, 5),
      between(1e4, 3e5),  between(10, 1000), between(0.01, 0.3), diameter * between(2e-4, 2e-3),
      between(1e-3, 0.05)};
  return document;
}

// The fluid friction coefficient and the sliding speed at which the shaft lifts off, in m/s.
struct LiftOff {
  double speed;
  double fluid_friction;
};

LiftOff LiftOffOf(const Document& document) {
  const SemiFluidConditions& c = document.semi_fluid.conditions;
  const double d = document.semi_fluid.geometry.diameter / 1000;
  const double length = document.semi_fluid.geometry.length / 1000;
  const double film = c.min_film / 1000;
  const double psi = 2 * c.clearance / 1000 / d;
  const double contact = c.force / (c.young_modulus * 1e6 * length * film);
  const double s = 0.7 * contact + std::sqrt(0.49 * contact * contact + 2.25 * contact);
  const double y = SemiFluidCharacteristic(2 * (s / 2.25 + 1.4) / s);
  const double speed = 0.89 * c.force * psi * y * film / (length * OilViscosityAt(40, document.oil) * d);
  return {speed, 4.24 * std::sqrt(length * OilViscosityAt(55, document.oil) * speed / c.force)};
}

// The rpm at which the journal slides at `sliding_speed` m/s.
double RpmOf(const Document& document, double sliding_speed) {
  return sliding_speed * 60 / (std::numbers::pi * document.semi_fluid.geometry.diameter / 1000);
}

TEST(SemiFluidBearing, HousingAloneCarriesTheHeatOfASlowShaft) {
  RandomSequence random(3, 4);
  for (int trial = 0; trial < 200; ++trial) {
    Document document = RandomSemiFluidCase(random);
    SemiFluidConditions& c = document.semi_fluid.conditions;
    const SemiFluidGeometry& g = document.semi_fluid.geometry;
    const double journal_area = std::numbers::pi * g.diameter * g.length / 1e6;
    c.thermal_conductivity = 9999;
    c.speed = 1e-4;
    c.housing_area = journal_area * 20 * std::pow(10, random.Next());
    Solve(document);
    const SemiFluidResults& results = document.semi_fluid.results;
    const double power =
        0.5 * c.force * g.diameter / 1000 * (std::numbers::pi * c.speed / 30) * results.friction;
    EXPECT_NEAR((results.mean_temperature - c.ambient_temperature) * c.housing_area * 16.28 / power, 1, 0.01)
        << trial;
  }
}

TEST(SemiFluidBearing, FrictionFallsToTheFluidValueAndStaysThere) {
  RandomSequence random(5, 6);
  int blended = 0;
  for (int trial = 0; trial < 300; ++trial) {
    Document document = RandomSemiFluidCase(random);
    const LiftOff lift_off = LiftOffOf(document);
    const auto friction_at = [&](double sliding_speed) {
      document.semi_fluid.conditions.speed = RpmOf(document, sliding_speed);
      Solve(document);
      return document.semi_fluid.results.friction;
    };
    const double boundary = document.semi_fluid.conditions.friction;
    if (RpmOf(document, 4 * lift_off.speed) < 1e4) {
      for (double share : {1.0001, 1.5, 2.0, 4.0}) {
        EXPECT_DOUBLE_EQ(friction_at(share * lift_off.speed), std::min(lift_off.fluid_friction, boundary))
            << trial << " at " << share << " of the lift-off speed";
      }
    }
    if (lift_off.fluid_friction < boundary) {
      ++blended;
      EXPECT_GT(friction_at(0.2 * lift_off.speed), friction_at(0.4 * lift_off.speed)) << trial;
      EXPECT_GT(friction_at(0.4 * lift_off.speed), friction_at(0.9 * lift_off.speed)) << trial;
      EXPECT_LT(friction_at(0.2 * lift_off.speed), boundary) << trial;
    }
  }
  EXPECT_GT(blended, 100);
}

TEST(SemiFluidBearing, LiftsOffAtTheSpeedWorkedByHand) {
  // The bronze bearing at 8000 N, by hand: psi = 2 x 0.05 / 60 = 1.6667e-3; F / (E L h) = 8000 /
  // (1.1e11 x 0.05 x 5e-6) = 0.290909; a = 0.7 x 0.290909 = 0.203636; s = a + sqrt(a^2 + 2.25 x 0.290909)
  // = 0.203636 + sqrt(0.041468 + 0.654545) = 1.037910; x = 2 (s / 2.25 + 1.4) / s = 3.586617; between the
  // points 2 and 4 of the characteristic y = 0.426 + 0.114 (3.586617 - 2) / 2 = 0.516437. With mu40 = 0.1:
  // K = 0.89 F psi y h / (L mu40 d) = 0.89 x 8000 x 1.6667e-3 x 0.516437 x 5e-6 / (0.05 x 0.1 x 0.06)
  // = 3.06419e-5 / 3e-4 = 0.102140 m/s (32.51 rpm). The oil has mu55 = 0.1 x 5^(-15/40) = 0.0546873 Pa s,
  // so the fluid friction is 4.24 sqrt(0.05 x 0.0546873 x 0.102140 / 8000) = 7.9222e-4.
  const double lift_off = 0.102140;  // m/s
  const double fluid = 7.9222e-4;
  Document document = SemiFluidBronzeCase(8000, 20, 0.15);
  EXPECT_NEAR(LiftOffOf(document).speed / lift_off, 1, 1e-5);
  EXPECT_NEAR(LiftOffOf(document).fluid_friction / fluid, 1, 1e-4);
  const auto friction_at = [&](double sliding_speed) {
    document.semi_fluid.conditions.speed = RpmOf(document, sliding_speed);
    Solve(document);
    return document.semi_fluid.results.friction;
  };
  EXPECT_NEAR(friction_at(1.001 * lift_off), fluid, 1e-8);
  EXPECT_NEAR(friction_at(0.99 * lift_off), 0.1 - 0.99 * (0.1 - fluid), 1e-6);
}

TEST(SemiFluidBearing, FrictionFallsLinearlyWithASlowSpeed) {
  const auto relief = [](double speed) {
    Document document = SemiFluidCase();
    document.semi_fluid.conditions.clearance = 0.05;
    document.semi_fluid.conditions.speed = speed;
    Solve(document);
    EXPECT_DOUBLE_EQ(document.semi_fluid.results.liner_diameter, 50.1);
    return 0.1 - document.semi_fluid.results.friction;
  };
  EXPECT_GT(relief(10), 0.01);
  EXPECT_NEAR(relief(20), 2 * relief(10), 1e-12);
}

TEST(SemiFluidBearing, CharacteristicInterpolatesAndLevelsOff) {
  for (auto [x, y] : {std::pair{4.0, 0.54}, {5, 0.57}, {0.05, 0.052}, {150, 0.96}}) {
    EXPECT_DOUBLE_EQ(SemiFluidCharacteristic(x), y) << x;
  }
}

TEST(ThrustBearing, MatchesTheReferenceCase) {
  Document document = ThrustCase();
  EXPECT_THAT(Solve(document), IsEmpty());
  const ThrustResults& results = document.thrust.results;
  EXPECT_THAT(results.slope_angle, ToFourDigits(0.07145));
  EXPECT_THAT(results.mean_temperature, ToFourDigits(42.55));
  EXPECT_THAT(results.min_film, ToFourDigits(0.04540));
  EXPECT_THAT(results.oil_flow, ToFourDigits(1.097e-4));
  EXPECT_THAT(results.horizontal_angle, ToFourDigits(9.549));
  EXPECT_THAT(results.inclined_angle, ToFourDigits(27.81));
}

TEST(ThrustBearing, RefusesAForceThatLeavesNoIncline) {
  Document document = ThrustCase();
  document.thrust.conditions.force = 40000;
  document.has.results = true;  // as read from a file
  EXPECT_THAT(Solve(document), ElementsAre(Finding::kAxialForceTooLarge));
  EXPECT_FALSE(document.has.results);
}

TEST(ThrustBearing, FrictionHeatCanOverheatOilThatEntersBelowTheLimit) {
  Document document = ThrustCase();
  document.thrust.conditions.inlet_temperature = 89;
  EXPECT_THAT(Solve(document), ElementsAre(Finding::kThrustOilTooHot));
  EXPECT_TRUE(document.has.results);
}

TEST(ThrustBearing, ShortWidePadsRunAsInfiniteSliders) {
  // Pads much wider than long (arc over width 0.31) with the incline 2 carry, per unit of width, the load
  // 0.1589 mu U B^2 / h^2, drag the runner with 0.7726 mu U B / h and pass the flow 2/3 U h, at the speed U
  // of the friction radius. The flat sections shear their film of the same h. The viscosity is constant.
  Document document = ThrustCase();
  document.thrust.geometry = {100, 300, 5, 0.005, 0.005, 1.6, 1.6};
  document.thrust.conditions = {10000, 1000, 16, 40, 2, 2};
  document.oil = {OilMode::kTwoPoints, 0, 20, 0.03 * (1 + 1e-12), 80, 0.03, 1900, 880};
  Solve(document);
  const ThrustResults& results = document.thrust.results;
  const double d = 0.1, outer = 0.3, z = 16, force = 10000, mu = 0.03;
  const double width = (outer - d) / 2;
  const double speed = std::numbers::pi * 1000 / 30 * (d / 3) * (27 - 1) / (9 - 1);
  const double length = results.inclined_angle / 180 * std::numbers::pi * (d + outer) / 4;
  ASSERT_LT(length / width, 0.4);
  const double h = length * std::sqrt(0.1589 * z * mu * speed * width / force);
  const double flow = z * width * speed * h * 2 / 3;
  const double wedge_power = z * 0.7726 * mu * speed * speed * length * width / h;
  const double flat_power = z * results.horizontal_angle / 180 * std::numbers::pi * mu *
                            std::pow(std::numbers::pi * 1000 / 30, 2) *
                            (std::pow(outer, 4) - std::pow(d, 4)) / (64 * h);
  EXPECT_NEAR(results.min_film / (h * 1000), 1, 0.005);
  EXPECT_NEAR(results.oil_flow / flow, 1, 0.015);
  EXPECT_NEAR((results.mean_temperature - 40) / ((wedge_power + flat_power) / (2 * 1900 * 880 * flow)), 1,
              0.02);
}

TEST(HeatBalance, RunsOnceHoweverHotTheInlet) {
  Document fluid = FluidCase();
  Document thrust = ThrustCase();
  fluid.fluid.conditions.inlet_temperature = thrust.thrust.conditions.inlet_temperature = 400;
  Solve(fluid);
  Solve(thrust);
  EXPECT_GT(fluid.fluid.results.mean_temperature, 400);
  EXPECT_GT(thrust.thrust.results.mean_temperature, 400);
}

TEST(HeatBalance, GivesUpOnOilThatCannotCarryTheHeat) {
  for (Document document : {FluidCase(), ThrustCase()}) {
    document.oil.heat_capacity = 1e-12;
    document.has.results = true;  // as read from a file
    EXPECT_THAT(Solve(document), ElementsAre(Finding::kHeatUnbalanced));
    EXPECT_FALSE(document.has.results);
  }
}

TEST(Spread, SamplesLieAroundTheClearanceInUseInMicrometres) {
  // With none given, the calculation takes 0.0008 v^0.25 d / 2 at v = pi 0.1 m 25 / s.
  const double recommended = 0.0008 * std::pow(std::numbers::pi * 2.5, 0.25) * 100 / 2 * 1000;
  for (auto [clearance, centre] : {std::pair{0.05, 50.0}, {kNoClearance, recommended}}) {
    Document document = FluidCase();
    document.fluid.conditions.clearance = clearance;
    Solve(document);
    EXPECT_THAT(document.samples, Each(AllOf(Ge(centre - 3.5), Le(centre + 3.5)))) << clearance;
    EXPECT_NEAR(Mean(document.samples), centre, 0.5) << clearance;
    EXPECT_NEAR(StandardDeviation(document.samples), 6.5 / std::sqrt(12), 0.3) << clearance;
  }
}

TEST(Spread, AxialRunoutCentresOnNoneWhateverTheRadialClearanceHolds) {
  Document document = ThrustCase();
  document.fluid.conditions.clearance = 0.05;  // a radial bearing's field, foreign to the thrust bearing
  RandomSequence random(7, 8);
  RandomSequence same(7, 8);
  Progress progress;
  Calculate(document, random, progress);
  ASSERT_TRUE(document.has.results);
  EXPECT_EQ(document.samples, GenerateSamples(0.005, 0.005, 0, same, progress));
  // 100 values even over about 6.5 micrometres: their mean lies within 0.2 of the centre at one sigma.
  EXPECT_NEAR(Mean(document.samples), 0, 0.6);
}

TEST(Spread, WidthFollowsTheLargerTolerance) {
  // One form error alone spreads the clearance evenly over its own tolerance, however small the other.
  RandomSequence random = NewSpreadSequence();
  Progress progress;
  for (double other : {0.0, 1e-6, 0.001}) {
    const SampleArray samples = GenerateSamples(0.01, other, 0, random, progress);
    EXPECT_THAT(samples, Each(AllOf(Ge(-5.6), Le(5.6)))) << other;
    EXPECT_NEAR(StandardDeviation(samples), 10 / std::sqrt(12), 0.4) << other;
  }
}

TEST(Spread, FactorFollowsTheDensityOfTheSum) {
  // Alone, u1 fills the width 1; the middle of u1 + u2 has about three quarters of that density.
  EXPECT_NEAR(EstimateSpreadFactor(10, 1e-9), 10, 1.01);
  EXPECT_NEAR(EstimateSpreadFactor(10, 1), 13, 1.01);
}

TEST(Spread, EveryCalculationDrawsNewSamples) {
  RandomSequence random = NewSpreadSequence();
  Progress progress;
  const SampleArray first = GenerateSamples(0.005, 0.01, 0, random, progress);
  EXPECT_NE(GenerateSamples(0.005, 0.01, 0, random, progress), first);
  EXPECT_THAT(GenerateSamples(0, 0, 0.02, random, progress), Each(20));
}

// Evenly over the range, or down towards its lower end by up to `decades` orders of magnitude.
double RandomValue(const FieldRule& rule, double decades, RandomSequence& random) {
  const double share = random.Next() < 0.3 ? random.Next() : std::pow(10, -decades * random.Next());
  return rule.min + (rule.max - rule.min) * share;
}

Document RandomDocument(int trial, RandomSequence& random) {
  Document document = CaseOf(static_cast<BearingKind>(1 + trial % 3), trial / 3 % kOilBrandCount);
  const double decades = trial % 5 == 0 ? 300 : 9;
  const auto fill = [&](auto& record) {
    for (const auto& field : FieldsOf(record))
      record.*field.member = RandomValue(field.rule, decades, random);
  };
  if (random.Next() < 0.5) document.oil.mode = OilMode::kTwoPoints;
  fill(document.oil);
  VisitBearing(document, [&](auto& bearing) {
    fill(bearing.geometry);
    fill(bearing.conditions);
  });
  document.fluid.conditions.contact_angle = 360 * random.Next();
  if (random.Next() < 0.5) {
    document.fluid.conditions.clearance = document.semi_fluid.conditions.clearance =
        RandomValue(kClearanceRule, decades, random);
  }
  return document;
}

TEST(Calculation, AnyAllowedInputEndsInFiniteResultsOrAFinding) {
  RandomSequence random(1, 2);
  int solved = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    Document document = RandomDocument(trial, random);
    if (CheckDocumentInput(document)) continue;
    const auto findings = Solve(document);
    EXPECT_TRUE(document.has.results || !findings.empty()) << trial;
    VisitBearing(document, [&](const auto& bearing) { EXPECT_TRUE(IsFinite(bearing.results)) << trial; });
    EXPECT_TRUE(std::isfinite(Variance(document.samples))) << trial;
    solved += document.has.results;
  }
  EXPECT_GT(solved, 1000);
}

}  // namespace
}  // namespace kalvo::bearing
