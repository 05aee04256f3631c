#include <gmock/gmock.h>

#include <random>

#include "beam/calc/calculation.h"
#include "tests/beam/calc/sample_beams.h"

namespace kalvo::beam {
namespace {

using enum DiagramType;

constexpr DistributedLoad kUniform{0, 1000, -1, -1};

ResultDiagrams Statics(Beam beam) {
  BeamResults results;
  Progress silent;
  EXPECT_EQ(RunCalculations(beam, kCalcStatic, results, silent), CalcError::kNone);
  return results.statics;
}

TEST(Statics, DiagramsMatchClosedForms) {
  const struct {
    const char* name;
    Beam beam;
    DiagramType type;
    int point;
    double exact;
    double percent;
  } cases[] = {
      {"central force", SimplySupported().Force(500, -1000), kVerticalDeflection, 50, -0.82893, 0.1},
      {"sideways", SimplySupported().Item(ItemKind::kRadialForce, 500, 1000, 90), kHorizontalDeflection, 50,
       0.82893, 0.1},
      {"uniform load", SimplySupported().Load(kUniform), kVerticalDeflection, 50, -0.51808, 0.1},
      {"uniform load", SimplySupported().Load(kUniform), kVerticalMoment, 50, -125000, 0.1},
      {"uniform load", SimplySupported().Load(kUniform), kVerticalShear, 25, -250, 0.1},
      {"last slope", SimplySupported().Load(kUniform), kVerticalSlope, 99, -0.094989, 0.3},
      {"left clamp", Shaft().ClampLeft().Force(1000, -1000), kVerticalDeflection, 99, -13.064, 1.5},
      {"right clamp", Shaft().ClampRight().Force(0, -1000), kVerticalDeflection, 0, -13.263, 3},
      {"two clamps", Shaft().ClampLeft().ClampRight().Load(kUniform), kVerticalDeflection, 50, -0.10362, 5},
      {"end couple", SimplySupported().Item(ItemKind::kBendingMoment, 0, 100), kVerticalMoment, 25, -75000,
       0.1},
      {"held torque", Shaft().ClampLeft().ClampRight().Torque(250, 100), kTorsionMoment, 24, 75000, 0.1},
      {"held torque", Shaft().ClampLeft().ClampRight().Torque(250, 100), kTorsionMoment, 25, -25000, 0.1},
      {"held torque", Shaft().ClampLeft().ClampRight().Torque(250, 100), kTwist, 24, 9.3255e-4, 0.1},
      {"torques that balance to within rounding",
       SimplySupported().Torque(100, 10.1).Torque(400, 22.2).Torque(800, -32.3), kTorsionMoment, 50, -32300,
       0.1},
      {"unheld torque", SimplySupported().Torque(100, 10), kTorsionMoment, 50, 0, 0},
      {"tension", Shaft().ClampLeft().Item(ItemKind::kAxialForce, 1000, 1000), kAxialDeformation, 99,
       3.9789e-3, 0.1},
      {"held axial force", Shaft().ClampLeft().ClampRight().Item(ItemKind::kAxialForce, 250, 1000),
       kAxialForce, 50, -250, 0.1},
      {"unheld axial force", SimplySupported().Item(ItemKind::kAxialForce, 100, 10), kAxialForce, 50, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Statics(c.beam)[c.type][c.point], c.exact, std::abs(c.exact) * c.percent / 100) << c.name;
  }
}

TEST(Statics, ReactionsMatchClosedForms) {
  const struct {
    const char* name;
    Beam beam;
    std::vector<double> positions;
    std::vector<double> reactions;
  } cases[] = {
      {"a force acts at its interval's middle", SimplySupported().Force(500, -1000), {0, 1000}, {495, 505}},
      {"a support under a load",
       Shaft().Supports({1000, 505, 0}).Load(kUniform),
       {0, 505, 1000},
       {190.58, 625.05, 184.37}},
      {"a short load", SimplySupported().Load({400, 420, -50, -50}), {0, 1000}, {590, 410}},
      {"a load within one interval", SimplySupported().Load({404, 406, -50, -50}), {0, 1000}, {59.5, 40.5}},
      {"reversed and empty loads",
       SimplySupported().Load({900, 0, -2, 0}).Load({5, 5, 1, 1}),
       {0, 1000},
       {360, 540}},
      {"coincident supports",
       SimplySupported().Supports({1e-8, 1000}).Force(500, -1000),
       {0, 1000},
       {495, 505}},
      {"close supports are no clamp", Shaft().Supports({500, 501}).Force(500, -1), {500, 501}, {-4, 5}},
      {"a support in a clamp", Shaft().ClampRight().Supports({1000}).Load(kUniform), {1000}, {1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultDiagrams results = Statics(c.beam);
    ASSERT_EQ(results.support_count, std::ssize(c.positions));
    for (int i = 0; i < results.support_count; ++i) {
      EXPECT_EQ(results.support_positions[i], c.positions[i]);
      EXPECT_NEAR(results.vertical_reactions[i], c.reactions[i], std::abs(c.reactions[i]) * 0.001);
    }
  }
}

TEST(Statics, ShearTakesALoadThatLiesOnASupport) {
  const ResultDiagrams results = Statics(Shaft().Supports({0, 505, 1000}).Load(kUniform));
  EXPECT_NEAR(results[kVerticalShear][99], results.vertical_reactions[2] - 10, 1e-6);
}

TEST(Statics, TaperStiffensEachPlaneByItsOwnPower) {
  // The tip of a cantilever under an end couple turns by the integral of M / (E I).
  Beam beam = Shaft().ClampLeft().Item(ItemKind::kBendingMoment, 1000, 100 * std::sqrt(2), 45);
  const ResultDiagrams prismatic = Statics(beam);
  beam.segments.front().scale_v = 2;
  const ResultDiagrams tapered = Statics(beam);
  EXPECT_NEAR(tapered[kVerticalSlope][99] / prismatic[kVerticalSlope][99], 0.375, 0.01);
  EXPECT_NEAR(tapered[kHorizontalSlope][99] / prismatic[kHorizontalSlope][99], std::log(2), 0.01);
}

TEST(Statics, ReactionsBalanceRandomLoads) {
  for (unsigned seed = 0; seed < 40; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto between = [&](double low, double high) {
      return low + (high - low) * (random() % 10007) / 10007;
    };
    SampleBeam sample;
    sample.Segment(370, ExactRound(between(20, 80))).Segment(630, ExactRound(between(20, 80)));
    sample.Supports({between(30, 300), between(350, 650), between(700, 970)});
    if (seed & 1) sample.ClampLeft();
    if (seed & 2) sample.ClampRight();
    sample.Item(ItemKind::kBendingMoment, between(0, 1000), between(0, 100), between(0, 360));
    for (int i = 0; i < 3; ++i) sample.Item(ItemKind::kRadialForce, between(0, 1000), 1000, between(0, 360));
    for (const LoadPlane plane : {LoadPlane::kVertical, LoadPlane::kHorizontal}) {
      sample.Load({between(0, 1000), between(0, 1000), between(-5, 5), between(-5, 5), plane});
    }

    const Beam beam = sample;
    const ResultDiagrams results = Statics(beam);
    double sums[2] = {};
    const auto add = [&](double vertical, double horizontal) { sums[0] += vertical, sums[1] += horizontal; };
    for (int i = 0; i < results.support_count; ++i)
      add(results.vertical_reactions[i], results.horizontal_reactions[i]);
    for (const BeamItem& item : BeamItems(beam)) {
      if (item.kind == ItemKind::kRadialForce) add(item.vertical, item.horizontal);
    }
    for (const DistributedLoad& load : beam.loads) {
      sums[static_cast<int>(load.plane)] += (load.q_from + load.q_to) / 2 * std::abs(load.x_to - load.x_from);
    }
    EXPECT_THAT(sums, testing::Each(testing::DoubleNear(0, 1e-6)));
  }
}

}  // namespace
}  // namespace kalvo::beam
