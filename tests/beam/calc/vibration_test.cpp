#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "beam/calc/vibration/bending.h"
#include "beam/calc/vibration/torsion.h"
#include "tests/beam/calc/sample_beams.h"

namespace kalvo::beam {
namespace {

VibrationModes Modes(const Beam& beam, CalcType kind = kCalcVerticalBending) {
  const VibrationModel model = BuildVibrationModel(beam, kind);
  const LoadPlane plane = kind == kCalcVerticalBending ? LoadPlane::kVertical : LoadPlane::kHorizontal;
  Progress silent;
  return (kind == kCalcTorsion ? TorsionalVibrations(model, silent) : BendingVibrations(model, plane, silent))
      .value()
      .modes;
}

// An independent reference: 100 Hermite elements with consistent mass. The number of frequencies below
// omega is the number of negative pivots of K - omega^2 M. Everything must lie on the grid of 10 mm.
int FrequenciesBelow(const Beam& beam, double omega) {
  constexpr int kUnknowns = 202;
  constexpr double h = 10;
  constexpr double kStiffness[4][4] = {{12, 6, -12, 6}, {6, 4, -6, 2}, {-12, -6, 12, -6}, {6, 2, -6, 4}};
  constexpr double kMass[4][4] = {{156, 22, 54, -13}, {22, 4, 13, -3}, {54, 13, 156, -22}, {-13, -3, -22, 4}};
  constexpr double kRotary[4][4] = {{36, 3, -36, 3}, {3, 4, -3, -1}, {-36, -3, 36, -3}, {3, -1, -3, 4}};
  constexpr double kRigid = 1e22;
  const double per_kg = omega * omega * 1e-3;  // N/mm
  const double density = beam.material.density * 1e-9;
  double band[kUnknowns + 3][4] = {};  // unknowns: w and h theta of each node
  for (int e = 0; e < 100; ++e) {
    const SectionProperties& section = FindSegmentAt(beam, (e + 0.5) * h)->section.properties;
    for (int i = 0; i < 4; ++i) {
      for (int j = i; j < 4; ++j) {
        band[2 * e + i][j - i] +=
            beam.material.young * section.iu / (h * h * h) * kStiffness[i][j] -
            per_kg * density * (section.area * h / 420 * kMass[i][j] + section.iu / (30 * h) * kRotary[i][j]);
      }
    }
  }
  const auto diagonal = [&](double position, int unknown) -> double& {
    return band[2 * std::lround(position / h) + unknown][0];
  };
  for (const BeamItem& item : BeamItems(beam)) {
    const bool disc = item.kind == ItemKind::kInertia;
    diagonal(item.position, disc) -= per_kg * item.modulus * (disc ? 1e6 / (h * h) : 1);
  }
  for (const BeamSupport& s : BeamSupports(beam))
    diagonal(s.position, 0) += s.stiffness > 0 ? s.stiffness : kRigid;
  for (const int unknown : {0, 1}) {
    diagonal(0, unknown) += beam.clamped_left * kRigid;
    diagonal(1000, unknown) += beam.clamped_right * kRigid;
  }
  int negative = 0;
  for (int k = 0; k < kUnknowns; ++k) {
    negative += band[k][0] < 0;
    for (int i = 1; i < 4; ++i) {
      for (int j = i; j < 4; ++j) band[k + i][j - i] -= band[k][i] * band[k][j] / band[k][0];
    }
  }
  return negative;
}

void ExpectReferenceFrequencies(const Beam& beam, double tolerance) {
  const VibrationModes modes = Modes(beam);
  ASSERT_GT(modes.count, 0);
  for (int i = 0; i < modes.count; ++i) {
    EXPECT_LE(FrequenciesBelow(beam, modes.frequencies[i] * (1 - tolerance)), i) << "mode " << i;
    EXPECT_GT(FrequenciesBelow(beam, modes.frequencies[i] * (1 + tolerance)), i) << "mode " << i;
  }
}

// Three steps, two or three supports, a mass and a disc, all on grid lines.
Beam RandomShaft(unsigned seed, bool mirrored) {
  std::mt19937 random(seed);
  const auto between = [&](int low, int high) {
    return static_cast<double>(low + random() % (high - low + 1));
  };
  const auto place = [&](int low, int high) { return std::abs(1000 * mirrored - 10 * between(low, high)); };
  std::vector<std::pair<double, double>> steps = {{10 * between(15, 35), between(30, 50)},
                                                  {10 * between(15, 35), between(30, 50)}};
  steps.emplace_back(1000 - steps[0].first - steps[1].first, between(30, 50));
  if (mirrored) std::ranges::reverse(steps);
  SampleBeam sample;
  for (const auto& [length, diameter] : steps) sample.Segment(length, ExactRound(diameter));
  if (seed % 3 == 0) {
    mirrored ? sample.ClampRight() : sample.ClampLeft();
  } else {
    sample.Supports({place(0, 20)});
  }
  sample.Supports({place(80, 100)});
  if (seed % 2 == 0) sample.Spring(place(30, 70), 5000);
  return sample.Mass(place(0, 100), 8).Disc(place(0, 100), 0.02);
}

TEST(Vibration, FrequenciesMatchClosedForms) {
  const struct {
    const char* name;
    Beam beam;
    CalcType kind;
    std::vector<double> exact;
  } cases[] = {
      {"simply supported", SimplySupported(), kCalcVerticalBending, {499.52, 1995.13}},
      {"sideways", SimplySupported(), kCalcHorizontalBending, {499.52, 1995.13}},
      {"tip mass", Shaft().ClampLeft().Mass(1000, 10), kCalcVerticalBending, {78.22, 821.56}},
      {"masses in an end zone",
       Shaft().ClampLeft().Mass(995, 4).Mass(1000, 6),
       kCalcHorizontalBending,
       {78.22, 821.56}},
      {"mass on a grid line", SimplySupported().Mass(150, 20), kCalcVerticalBending, {356.94}},
      {"inner spring", SimplySupported().Spring(500, 2000), kCalcVerticalBending, {804.61}},
      {"coincident springs",
       SimplySupported().Spring(500, 500).Spring(500, 1500),
       kCalcVerticalBending,
       {804.61}},
      {"flat bar",
       SampleBeam().Segment(1000, ExactRectangle(100, 10)).ClampLeft(),
       kCalcVerticalBending,
       {51.39}},
      {"torsion", Shaft().ClampLeft(), kCalcTorsion, {5030.6, 15091.7, 25152.9, 35214.0, 45275.2}},
      {"free torsion", SimplySupported().Mass(300, 50), kCalcTorsion, {10061.1}},
      {"tip disc", Shaft().ClampLeft().Disc(1000, 0.05), kCalcTorsion, {446.94}},
      {"disc at the left end", Shaft().ClampRight().Disc(0, 0.05).Disc(1000, 1), kCalcTorsion, {446.94}},
  };
  for (const auto& c : cases) {
    const VibrationModes modes = Modes(c.beam, c.kind);
    ASSERT_GE(modes.count, std::ssize(c.exact)) << c.name;
    for (std::size_t i = 0; i < c.exact.size(); ++i) {
      EXPECT_NEAR(modes.frequencies[i], c.exact[i], c.exact[i] * 0.0005) << c.name;
    }
  }
}

TEST(Vibration, AwkwardBeamsMatchFiniteElements) {
  const std::pair<const char*, Beam> cases[] = {
      {"a very low fundamental", Shaft().ClampLeft().Mass(1000, 5000)},
      {"masses on end springs", Shaft().Spring(0, 300).Spring(1000, 900).Mass(0, 15).Mass(1000, 7)},
      {"a close pair", Shaft().Supports({0, 490, 510, 1000})},
      {"on and just past a support",
       SimplySupported().Spring(400, 900).Mass(400, 9).Disc(400, 0.1).Mass(410, 9)},
      {"a strip on many supports", SampleBeam()
                                       .Segment(1000, ExactRectangle(100, 2))
                                       .Supports({0, 90, 200, 300, 410, 500, 620, 700, 790, 900, 1000})},
  };
  for (const auto& [name, beam] : cases) {
    SCOPED_TRACE(name);
    ExpectReferenceFrequencies(beam, 0.002);
  }
}

TEST(Vibration, RandomShaftsMatchFiniteElementsAndTheirMirrorImages) {
  for (unsigned seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    ExpectReferenceFrequencies(RandomShaft(seed, false), 0.01);
    for (const CalcType kind : {kCalcHorizontalBending, kCalcTorsion}) {
      const VibrationModes direct = Modes(RandomShaft(seed, false), kind);
      const VibrationModes mirrored = Modes(RandomShaft(seed, true), kind);
      ASSERT_GE(std::min(direct.count, mirrored.count), 2);
      for (int i = 0; i < std::min(direct.count, mirrored.count); ++i) {
        EXPECT_NEAR(mirrored.frequencies[i] / direct.frequencies[i], 1, 0.02);
      }
    }
  }
}

TEST(Vibration, SupportOnATakenLineMovesToTheNextFreeOne) {
  EXPECT_EQ(Modes(Shaft().Supports({0, 3, 500, 502, 991, 997, 1000})),
            Modes(Shaft().Supports({0, 10, 500, 510, 980, 990, 1000})));
}

TEST(Vibration, ModesAreSinesOnAUniformShaft) {
  const auto expect_sine = [](const VibrationModes& modes, int mode, double half_waves) {
    const double* shape = &modes.shapes[mode * kModeRows];
    const auto sine = [&](int row) { return std::sin(half_waves * std::numbers::pi * row / 100); };
    for (int row = 0; row <= 100; ++row)
      EXPECT_NEAR(shape[row] / shape[25] * sine(25), sine(row), 1e-4) << row;
  };
  // Masses on rigid supports do not move.
  expect_sine(Modes(SimplySupported().Mass(0, 30).Mass(1000, 30)), 1, 2);
  expect_sine(Modes(Shaft().Supports({0, 500, 1000}), kCalcHorizontalBending), 0, 2);
  expect_sine(Modes(Shaft().ClampLeft().Disc(0, 1), kCalcTorsion), 1, 1.5);
}

TEST(Vibration, SymmetricBeamOnLoadedSpringsHasASymmetricMode) {
  const VibrationModes modes =
      Modes(Shaft().Spring(0, 900).Spring(1000, 900).Mass(0, 9).Mass(1000, 9).Disc(0, 0.1).Disc(1000, 0.1));
  for (int row = 0; row < 50; ++row) EXPECT_NEAR(modes.shapes[100 - row] / modes.shapes[row], 1, 1e-5);
}

}  // namespace
}  // namespace kalvo::beam
