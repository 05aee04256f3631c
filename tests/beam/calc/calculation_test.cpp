/*
 * Runs whole beam calculations without windows and checks the error code together with what is
 * left in the results. The fixture keeps one BeamResults across the runs of a test, so a later run
 * meets what an earlier one wrote, and several tests depend on that. Expected stresses and twists
 * come from beam formulas worked out in the tests. Lengths are in millimetres, torques are entered
 * in N m, and point i of a diagram stands at 10 * i on these beams of 1000. The last test replaces
 * chosen beams with random ones.
 */
#include "beam/calc/calculation.h"

#include <gmock/gmock.h>

#include <random>

#include "beam/calc/statics/section_stresses.h"
#include "platform/system/files.h"
#include "tests/beam/calc/sample_beams.h"
#include "tests/support/temp_folder.h"

namespace kalvo::beam {
namespace {

class Calculation : public testing::Test {
 protected:
  // The beam is taken by non-const reference, as RunCalculations asks, so callers need a named
  // beam that they can change.
  CalcError Run(Beam& beam, CalcType calc_type) {
    return RunCalculations(beam, calc_type, results_, silent_);
  }

  TempFolder folder_;
  Progress silent_;
  // Not cleared between runs: a test that needs a fresh start assigns an empty value itself.
  BeamResults results_;
};

// The forces all pull the same way, so the clamp is what keeps the sum from being refused as
// unbalanced.
SampleBeam WithAxialForces(int count) {
  SampleBeam sample = Shaft().ClampLeft();
  for (int i = 0; i < count; ++i) sample.Item(ItemKind::kAxialForce, 10 * i, 1);
  return sample;
}

// Of the kinds that the calculation takes in any number.
SampleBeam WithForcesMassesAndDiscs(int count) {
  SampleBeam sample = SimplySupported();
  for (int i = 0; i < count; ++i) sample.Force(10 * i, 1).Mass(10 * i, 1).Disc(10 * i, 0.01);
  return sample;
}

// At a spacing of 19 the supports are never too close, and even the 51st, at 950, is still on the
// shaft. Only their number can be refused.
SampleBeam WithSupports(int count) {
  SampleBeam sample = Shaft().Force(5, 1);
  for (int i = 0; i < count; ++i) sample.Supports({19.0 * i});
  return sample;
}

// Each case pairs a beam and a set of calculations with the one error expected. The pairs on
// either side of a limit, such as 50 and 51 items, fix where that limit lies.
TEST_F(Calculation, RefusesWhatCannotBeCalculated) {
  using enum CalcError;
  const SampleBeam strip = SampleBeam().Segment(1000, ExactRectangle(100, 10)).ClampLeft().Force(500, 1);
  // The holed segment is the second one, so a check that looked at the first section alone would
  // miss it. Its rim is at radius 20: a hole of radius 5 centred at 18 reaches 23 and crosses it,
  // at 15 it reaches 20 and touches, at 14 it reaches 19 and is accepted.
  const auto holed = [](double hole_x, double hole_radius) -> Beam {
    return SampleBeam()
        .Segment(300, DrawnRound(60))
        .Segment(700, DrawnRoundWithHole(40, hole_x, hole_radius))
        .Supports({0, 1000})
        .Force(500, 1);
  };
  const struct {
    const char* name;
    Beam beam;
    CalcType calc_type;
    CalcError error;
  } cases[] = {
      {"no segment", {}, kCalcStatic, kNoBeam},
      {"two supports in one place", Shaft().Supports({300, 300}).Force(1, 1), kCalcStatic, kTooFewSupports},
      {"no load", SimplySupported(), kCalcStatic, kNoLoad},
      {"vibrations need no load", SimplySupported(), kCalcTorsion, kNone},
      {"50 items", WithAxialForces(50), kCalcStatic, kNone},
      {"51 items", WithAxialForces(51), kCalcStatic, kTooManyItems},
      {"any number of forces, masses and discs", WithForcesMassesAndDiscs(99),
       kCalcStatic | kCalcVerticalBending | kCalcTorsion, kNone},
      {"50 supports", WithSupports(50), kCalcStatic, kNone},
      {"51 supports", WithSupports(51), kCalcVerticalBending, kTooManyItems},
      {"no section", SampleBeam().Segment(100, {}).ClampLeft(), kCalcVerticalBending, kNoSection},
      {"no stiffness", strip, kCalcStatic, kNoTorsionalStiffness},
      {"no stiffness", strip, kCalcVerticalBending | kCalcTorsion, kNoTorsionalStiffness},
      {"supports a thousandth of a millimetre apart", Shaft().Supports({0, 500, 500.001, 1000}).Force(1, 1),
       kCalcStatic, kSupportsTooClose},
      {"torques that do not balance", SimplySupported().Torque(300, 50).Torque(700, -49.9), kCalcStatic,
       kTorquesNotHeld},
      {"axial forces that do not balance", SimplySupported().Item(ItemKind::kAxialForce, 100, 10),
       kCalcStatic, kAxialForcesNotHeld},
      {"overflow", SimplySupported().Force(500, 1e308), kCalcStatic, kOutOfRange},
      {"a spring without stiffness", SimplySupported().Spring(500, 0), kCalcVerticalBending, kOutOfRange},
      {"a hole that reaches out of the section", holed(18, 5), kCalcStatic, kCrossingSection},
      {"a hole that reaches out of the section", holed(18, 5), kCalcTorsion, kCrossingSection},
      {"a hole that reaches out of the section", holed(18, 5), kCalcVerticalBending, kCrossingSection},
      {"a hole that touches the rim", holed(15, 5), kCalcTorsion, kTouchingSection},
      {"a hole a millimetre off the rim", holed(14, 5), kCalcStatic, kNone},
      {"a hole smaller than a mesh cell", holed(0, 1e-5), kCalcStatic, kHoleTooSmall},
      {"a hole smaller than a mesh cell", holed(0, 1e-5), kCalcTorsion, kHoleTooSmall},
      {"a hole that the mesh follows", holed(0, 5), kCalcStatic | kCalcTorsion, kNone},
  };
  // Copied, since the run needs a beam it may change and the table is const.
  for (auto c : cases) {
    results_ = {};
    EXPECT_EQ(Run(c.beam, c.calc_type), c.error) << c.name;
    // The equality has to hold exactly when there is an error: a refused run leaves the results
    // empty, and a successful one must have written something.
    EXPECT_EQ(results_ == BeamResults{}, c.error != kNone) << c.name;
  }
}

// A run replaces the parts it was asked for and leaves the others alone, even when it fails.
TEST_F(Calculation, TouchesOnlyTheRequestedResults) {
  Beam beam = SimplySupported().Force(500, -1000);
  ASSERT_EQ(Run(beam, kCalcStatic | kCalcHorizontalBending | kCalcTorsion), CalcError::kNone);
  BeamResults expected = results_;
  // Vertical bending was not requested, so it must still have no modes.
  EXPECT_EQ(expected.vibrations.vertical.count, 0);

  // The load is finite by itself but overflows once the calculation multiplies it.
  AddBeamItem(beam, {.position = 100, .vertical = 1e308});
  EXPECT_EQ(Run(beam, kCalcStatic | kCalcTorsion), CalcError::kOutOfRange);
  // The failed run empties both parts that it was asked for. The horizontal modes of the first run
  // stay in the expected value, so losing them would fail the comparison.
  expected.statics = {};
  expected.vibrations.torsion = {};
  EXPECT_EQ(results_, expected);

  // The text is compared down to its line ends and column widths. The first arguments are 0.0002
  // apart, and the closing rule shows that the table was written to its end.
  const std::string scan = ReadTextFile("Out.dat").value();
  EXPECT_THAT(scan,
              testing::StartsWith("|   X     |     Y     |\r\n|0.010000  | -0.000000 |\r\n|0.010200  |"));
  EXPECT_THAT(scan, testing::EndsWith(" |\r\n|_____________________|\r\n"));
}

// What the progress window would show.
class RecordedProgress : public Progress {
 public:
  // Keeps each reported value in order, so that one overshoot in the middle of a run is not hidden
  // by a later value.
  void SetPercent(int percent) override { percents.push_back(percent); }
  std::vector<int> percents;
};

// Heavy discs on the supports leave the overhangs pairs of nearly equal modes, and the scans meet one at
// their last mode: the sixth in bending, the fifth in torsion. The mode found past the last does not carry
// the progress beyond 100 %.
TEST(CalculationProgress, EndsAtAHundredWhenTheLastModeComesWithAPartner) {
  for (const CalcType calc_type : {kCalcVerticalBending, kCalcTorsion}) {
    SCOPED_TRACE(calc_type);
    // The discs sit 110 from either end, and this symmetry is what brings the modes of the two
    // overhangs so close together.
    Beam beam = Shaft().Supports({110, 890}).Disc(110, 5).Disc(890, 5);
    BeamResults results;
    RecordedProgress progress;
    ASSERT_EQ(RunCalculations(beam, calc_type, results, progress), CalcError::kNone);
    const VibrationModes& modes =
        calc_type == kCalcTorsion ? results.vibrations.torsion : results.vibrations.vertical;
    EXPECT_EQ(modes.count, 6);
    // Both checks are needed: the first forbids an overshoot, the second a scan that stops short
    // of the end.
    EXPECT_THAT(progress.percents, testing::Each(testing::AllOf(testing::Ge(0), testing::Le(100))));
    EXPECT_THAT(progress.percents, testing::Contains(100));
  }
}

// Follows one beam from its drawn sections through the static run to the stresses of a chosen
// section, then checks what later runs do to them.
TEST_F(Calculation, GoesFromDrawnSectionsToStresses) {
  Beam beam = SampleBeam()
                  .Segment(400, DrawnRound(40))
                  .Segment(600, DrawnRound(60))
                  .Supports({0, 1000})
                  .Force(500, -1000)
                  .Torque(700, 1000)
                  .Torque(900, -1000);
  // No static run has been made yet, so there is no stress to give.
  EXPECT_FALSE(ComputeSectionStressAt(200, beam, results_.statics));
  ASSERT_EQ(Run(beam, kCalcStatic), CalcError::kNone);
  // Bending section modulus of a solid round, pi d^3 / 32.
  const auto modulus = [](double diameter) { return std::numbers::pi * std::pow(diameter, 3) / 32; };
  const Diagram& stress = results_.statics[DiagramType::kStress];
  // Points 39 and 40 are on either side of the shoulder at 400: x = 390 still has the diameter of
  // 40, x = 400 already has that of 60.
  EXPECT_NEAR(stress[39] * modulus(40) / (495 * 390), 1, 0.05);
  EXPECT_NEAR(stress[40] * modulus(60) / (495 * 400), 1, 0.05);
  // Bending and torsion combine as sqrt(M^2 + 0.75 T^2) / W, because the polar modulus of a round
  // is twice W. At x = 800, M is about 101000 N mm and T is 1000 N m = 1e6 N mm, which gives about
  // 41 MPa, nearly all of it from the torque.
  EXPECT_NEAR(stress[80] * modulus(60) / std::hypot(505 * 200, std::sqrt(0.75) * 1e6), 1, 0.05);
  // The shaft carries torque only between 700 and 900, so it twists over 200 mm and keeps that
  // angle to the last point.
  EXPECT_NEAR(results_.statics[DiagramType::kTwist][99] * ExactRound(60).torsional_stiffness / (-1e6 * 200),
              1, 0.02);

  // The thin segment's worst section is its own last interval, not the first one past the shoulder.
  EXPECT_EQ(ComputeWorstSectionStress(beam.segments.front(), beam, results_.statics).value().range.max,
            stress[39]);

  // A torsion run between the static one and a click must leave the stress map what it needs.
  ASSERT_EQ(Run(beam, kCalcTorsion), CalcError::kNone);
  // Position 805 falls in the interval that starts at 800, so it must give exactly the value of
  // point 80.
  EXPECT_EQ(ComputeSectionStressAt(805, beam, results_.statics).value().range.max, stress[80]);
  // Just past the right end of the beam there is no section.
  EXPECT_FALSE(ComputeSectionStressAt(1001, beam, results_.statics));

  // A run that fails empties the results but keeps the solved meshes: no map of zeros from them.
  AddBeamSupport(beam, {SupportType::kElastic, 500, 0});
  // The elastic support has a stiffness of 0, which is what makes this run fail.
  ASSERT_EQ(Run(beam, kCalcStatic | kCalcVerticalBending), CalcError::kOutOfRange);
  EXPECT_FALSE(ComputeSectionStressAt(805, beam, results_.statics));
  EXPECT_FALSE(ComputeWorstSectionStress(beam.segments.back(), beam, results_.statics));
}

// A shoulder off the grid must not shift a neighbouring point into the wrong section. The moduli
// differ by (50 / 35)^3, about 2.9 times, so a wrong choice lands far outside the tolerance of 5
// %.
TEST_F(Calculation, GridPointTakesTheSectionItLiesIn) {
  // The shoulder at 335 lies between the grid points at 330 and 340.
  Beam beam = SampleBeam()
                  .Segment(335, DrawnRound(35))
                  .Segment(665, DrawnRound(50))
                  .Supports({0, 1000})
                  .Force(500, -1000);
  ASSERT_EQ(Run(beam, kCalcStatic), CalcError::kNone);
  const auto modulus = [](double diameter) { return std::numbers::pi * std::pow(diameter, 3) / 32; };
  const Diagram& stress = results_.statics[DiagramType::kStress];
  EXPECT_NEAR(stress[33] * modulus(35) / (500 * 330), 1, 0.05);
  EXPECT_NEAR(stress[34] * modulus(50) / (500 * 340), 1, 0.05);
  // The moment grows towards the force at 500, so the thin segment is worst at its last grid
  // point, x = 330.
  EXPECT_EQ(ComputeWorstSectionStress(beam.segments.front(), beam, results_.statics).value().range.max,
            stress[33]);
}

// Beams of any scale, shape and material that a file could hold: each is refused or gives finite
// frequencies in ascending order, and stresses can be asked for anywhere along it.
TEST_F(Calculation, WildBeamsAreRefusedOrCalculated) {
  // The seed alone drives the beam, so a failure can be repeated from the seed in the trace. The
  // algorithm of the distribution is left to the standard library, so another library may build
  // other beams from the same seeds.
  for (unsigned seed = 0; seed < 40; ++seed) {
    std::mt19937 random(seed);
    const auto uniform = [&](double low, double high) {
      return std::uniform_real_distribution<double>(low, high)(random);
    };
    // Spreads the values evenly over the powers of ten, where a plain uniform draw would almost
    // always land near the upper bound. Both bounds must be above 0.
    const auto logarithmic = [&](double low, double high) {
      return std::exp(uniform(std::log(low), std::log(high)));
    };
    const double scale = logarithmic(1e-2, 1e6);
    SampleBeam sample;
    for (int i = 0, segments = 1 + random() % 4; i < segments; ++i) {
      SegmentSection section = ExactRound(scale * logarithmic(1e-3, 1));
      // One section in eight gets a torsional stiffness that has nothing to do with its size.
      if (random() % 8 == 0) section.torsional_stiffness = logarithmic(1e-10, 1e20);
      sample.Segment(scale * logarithmic(1e-2, 10), section);
    }
    Beam beam = sample;
    for (BeamSegment& segment : beam.segments) segment.scale_v = logarithmic(1e-3, 1e3);
    // Poisson's ratio goes past both ends of the range possible for an isotropic material, -1 to
    // 0.5, so that impossible materials are tried too.
    beam.material = {
        .young = logarithmic(1e-3, 1e9), .density = logarithmic(1e-3, 1e6), .poisson = uniform(-1.2, 0.7)};
    const double length = BeamLength(beam);
    // A third of the positions fall exactly on an end of the beam, which a uniform draw would
    // practically never hit. This also makes coinciding supports likely.
    const auto position = [&] { return random() % 3 == 0 ? length * (random() % 2) : uniform(0, length); };
    beam.clamped_left = random() % 3 == 0;
    beam.clamped_right = random() % 3 == 0;
    for (int i = 0, supports = random() % 5; i < supports; ++i) {
      const bool elastic = random() % 3 == 0;
      AddBeamSupport(beam, {elastic ? SupportType::kElastic : SupportType::kHinge, position(),
                            elastic ? logarithmic(1e-6, 1e12) : 0});
    }
    for (int i = 0, items = random() % 10; i < items; ++i) {
      BeamItem item{.kind = static_cast<ItemKind>(1 + random() % 6), .position = position()};
      SetItemModulusAndAngle(item, uniform(-1, 1) * logarithmic(1e-6, 1e8), uniform(0, 360));
      AddBeamItem(beam, item);
    }
    // The two ends are drawn independently, so the load may start to the right of where it stops.
    beam.loads.push_back({position(), position(), uniform(-1e3, 1e3), uniform(-1e3, 1e3)});

    SCOPED_TRACE(seed);
    // Which error a wild beam gets does not matter here, only that a beam that is accepted has
    // usable results.
    if (Run(beam, kCalcStatic | kCalcVerticalBending | kCalcHorizontalBending | kCalcTorsion) !=
        CalcError::kNone)
      continue;
    for (const VibrationModes* modes :
         {&results_.vibrations.vertical, &results_.vibrations.horizontal, &results_.vibrations.torsion}) {
      // Only the first count entries are modes, so the order is checked no further.
      EXPECT_TRUE(std::is_sorted(modes->frequencies.begin(), modes->frequencies.begin() + modes->count));
      // This also catches a NaN, which fails every such comparison.
      EXPECT_GE(modes->frequencies[0], 0);
    }
    // The returned stress is ignored: the point is that asking does no harm at any position.
    for (int i = 0; i < 5; ++i) ComputeSectionStressAt(beam.x_left + position(), beam, results_.statics);
  }
}

}  // namespace
}  // namespace kalvo::beam
