/*
 * Checks the static calculation of beams, from deflections, slopes and reactions to twist and
 * stretch. Beams come from the chained builder, go through the whole calculation in Statics, and
 * come back as diagrams whose point k lies at k hundredths of the length, so point 99 of a 1000 mm
 * beam is at 990 mm and not at its end. The first tests compare single points and reactions with
 * closed forms; later ones check equilibrium, taper and copying of the solver. For stepped beams
 * the yardstick is SolveExactly, which works in one plane at a time and shares only the model of
 * the beam and the matrix with the calculation. The random tests seed their generator with the
 * loop counter and put it in the trace, so a failing beam can be built again.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "beam/calc/calculation.h"
#include "beam/calc/statics/force_method.h"
#include "platform/matrix/matrix.h"
#include "tests/beam/calc/sample_beams.h"

namespace kalvo::beam {
namespace {

using enum DiagramType;

constexpr DistributedLoad kUniform{0, 1000, -1, -1};

// Diameters 50 and 35, clamped on the left and supported on the right.
SampleBeam Stepped() {
  return SampleBeam().Segment(400, ExactRound(50)).Segment(600, ExactRound(35)).ClampLeft().Supports({1000});
}

// An independent solution with every load where it acts: the state of the beam (deflection, slope,
// bending moment and shear) carried from the left end to the right one, integrated exactly over each
// stretch of one section and one linear load, and jumping at forces, couples and supports. It keeps its
// precision next to a very short stretch. Elastic supports count as rigid, as in the calculation.
struct ExactPlane {
  std::vector<double> supports;     // from left to right
  std::vector<double> reactions;    // the forces of the supports, in the sense of the loads
  std::vector<double> deflections;  // at the grid points
  std::vector<double> slopes;       // radians, at the grid points
};

// Carries the state as linear functions of the unknowns, gathers one condition for each unknown on
// the way, then solves for them and evaluates the stored grid values. The beam must be held
// against rigid motion, or the system is singular. The taper of a segment is not read, so only
// prismatic segments may be compared.
ExactPlane SolveExactly(const Beam& beam, LoadPlane plane) {
  const double length = beam.x_right - beam.x_left;
  const bool vertical = plane == LoadPlane::kVertical;
  ExactPlane exact;
  // A clamp counts as a support at its end, which holds the deflection. Its hold on the slope is a
  // separate condition with a couple as the unknown.
  if (beam.clamped_left) exact.supports.push_back(0);
  if (beam.clamped_right) exact.supports.push_back(length);
  for (const BeamSupport& support : BeamSupports(beam)) exact.supports.push_back(support.position);
  std::ranges::sort(exact.supports);
  // Supports at one place would give the same condition twice and a singular system. The first of
  // them stays: on 1000 mm the limit is 1e-6 mm, so supports at 0 and 1e-8 become one at 0.
  exact.supports.erase(std::unique(exact.supports.begin(), exact.supports.end(),
                                   [&](double a, double b) { return b - a <= 1e-9 * length; }),
                       exact.supports.end());
  const int count = std::ssize(exact.supports);

  // Unknowns: the deflection and the slope at the left end, the support forces, the couples of the
  // clamps. Each value is linear in them: its coefficients, then a constant.
  const int unknowns = 2 + count + beam.clamped_left + beam.clamped_right;
  using Linear = std::vector<double>;
  // The value that equals unknown i: coefficient 1 at i, 0 elsewhere, and a constant of 0 in the
  // extra last place.
  const auto unknown = [&](int i) {
    Linear value(unknowns + 1);
    value[i] = 1;
    return value;
  };
  const auto add = [](Linear& to, const Linear& value, double factor) {
    for (std::size_t i = 0; i < to.size(); ++i) to[i] += factor * value[i];
  };
  // Moment and shear start from zero, as nothing acts to the left of the beam; whatever a support
  // or clamp adds at the left end enters as a jump at the first cut.
  Linear w = unknown(0), slope = unknown(1), moment(unknowns + 1), shear(unknowns + 1);
  std::vector<Linear> conditions;  // each is 0
  // The couples follow the support forces. With two supports and both ends clamped they are
  // unknowns 4 and 5; with only the right end clamped its couple is unknown 4.
  const int left_couple = 2 + count, right_couple = left_couple + beam.clamped_left;
  // Taken now, while `slope` still stands for the left end; the loop below carries it along the
  // beam.
  if (beam.clamped_left) conditions.push_back(slope);

  // Between neighbouring cuts neither the section changes nor a load begins or ends, so the
  // polynomials below hold exactly. The supports are copied in unchanged, which lets the loop find
  // them again by plain equality.
  std::vector<double> cuts = exact.supports;
  // The 100th line is the right end, so the last cut is there even when nothing else stands on it.
  for (int k = 0; k <= 100; ++k) cuts.push_back(k * length / 100);
  // Segments are placed in the coordinates of the beam, everything else here from its left end.
  for (const BeamSegment& segment : beam.segments) cuts.push_back(segment.x_start - beam.x_left);
  for (const BeamItem& item : BeamItems(beam)) cuts.push_back(item.position);
  std::vector<DistributedLoad> loads;
  for (const DistributedLoad& unordered : beam.loads) {
    // The ends are put in order before the test for an empty load, or a reversed load would be
    // dropped as empty. An empty one has to go, since its rise would divide by zero.
    const DistributedLoad load = WithOrderedEnds(unordered);
    if (load.plane != plane || load.x_to <= load.x_from) continue;
    loads.push_back(load);
    cuts.insert(cuts.end(), {load.x_from, load.x_to});
  }
  // The negated test also removes a NaN, which would upset the sort. A load that overhangs an end
  // loses only the cut out there: its intensity is still measured from its own start.
  std::erase_if(cuts, [&](double x) { return !(x >= 0 && x <= length); });
  std::ranges::sort(cuts);
  // Only equal cuts are merged. Two that nearly coincide leave a very short stretch, so that a
  // load or shoulder keeps its exact place.
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

  int grid = 0;
  std::vector<std::pair<Linear, Linear>> grid_values;
  // At each cut the jumps come first, then the grid values are stored, then the state moves on to
  // the next cut.
  for (std::size_t j = 0; j < cuts.size(); ++j) {
    const double x = cuts[j];
    // What acts at x.
    for (int s = 0; s < count; ++s) {
      if (exact.supports[s] != x) continue;
      // The deflection here, as a function of the unknowns, has to vanish. The force of the
      // support enters the shear to its right with the sign of a load, which is why reactions and
      // loads add up to 0.
      conditions.push_back(w);
      add(shear, unknown(2 + s), 1);
    }
    // The couple of a right clamp is added at the last cut, before the end conditions are taken,
    // so the moment beyond the end can be 0 there too.
    if (beam.clamped_left && x == 0) add(moment, unknown(left_couple), -1);
    if (beam.clamped_right && x == cuts.back()) add(moment, unknown(right_couple), -1);
    for (const BeamItem& item : BeamItems(beam)) {
      if (item.position != x) continue;
      const double value = vertical ? item.vertical : item.horizontal;
      if (item.kind == ItemKind::kRadialForce) shear.back() += value;
      // A couple in N m turns its plane's slope in opposite senses in the two planes.
      if (item.kind == ItemKind::kBendingMoment) moment.back() -= (vertical ? -1000 : 1000) * value;
    }
    // The product is formed exactly as for the cuts, so the comparison is exact. Points 0 to 99
    // are stored; the right end is not one of them. Deflection and slope do not jump, so a force
    // or couple at x makes no difference to them.
    for (; grid < 100 && grid * length / 100 == x; ++grid) grid_values.push_back({w, slope});
    // The last cut has no stretch after it, but its jumps had to be applied, so the loop ends here
    // and not in its header.
    if (j + 1 == cuts.size()) break;

    // Up to the next cut: one section and a linear load q + dq (u - x).
    const double l = cuts[j + 1] - x;
    // The middle of the stretch tells the segment without doubt, whereas a cut on a shoulder
    // belongs to two. The last segment is accepted in any case, so rounding at the right end
    // cannot leave the search without a result.
    const double middle = beam.x_left + x + l / 2;
    const BeamSegment& segment = *std::ranges::find_if(beam.segments, [&](const BeamSegment& s) {
      return middle <= s.x_start + s.length || &s == &beam.segments.back();
    });
    const double ei =
        beam.material.young * (vertical ? segment.section.properties.iu : segment.section.properties.iv);
    // Overlapping loads add up. q is the intensity at the left end of the stretch: a load from 0
    // to 1000 that rises from 0 to 2 gives q = 0.8 and dq = 0.002 for a stretch that starts at
    // 400.
    double q = 0, dq = 0;
    for (const DistributedLoad& load : loads) {
      if (x + l / 2 < load.x_from || x + l / 2 > load.x_to) continue;
      const double rise = (load.q_to - load.q_from) / (load.x_to - load.x_from);
      q += load.q_from + rise * (x - load.x_from);
      dq += rise;
    }
    // The order matters: deflection, slope, moment and shear are each advanced from the values at
    // the left of the stretch, so a quantity may change only after those that draw on it.
    // Advancing the shear first would put the load into the moment twice.
    add(w, slope, l);
    add(w, moment, l * l / 2 / ei);
    add(w, shear, l * l * l / 6 / ei);
    w.back() += (q * std::pow(l, 4) / 24 + dq * std::pow(l, 5) / 120) / ei;
    add(slope, moment, l / ei);
    add(slope, shear, l * l / 2 / ei);
    slope.back() += (q * std::pow(l, 3) / 6 + dq * std::pow(l, 4) / 24) / ei;
    add(moment, shear, l);
    moment.back() += q * l * l / 2 + dq * l * l * l / 6;
    shear.back() += q * l + dq * l * l / 2;
  }
  // Now the state is that of the right end. Beyond it nothing acts, so moment and shear vanish.
  // With two conditions here, one for each support and one for each clamp, there are as many as
  // unknowns: five for a clamp on the left and a support on the right.
  if (beam.clamped_right) conditions.push_back(slope);
  conditions.push_back(moment);
  conditions.push_back(shear);

  Matrix system(unknowns);
  std::vector<double> right_side;
  for (int r = 0; r < unknowns; ++r) {
    for (int i = 0; i < unknowns; ++i) system(r, i) = conditions[r][i];
    // The constant of a condition changes sides, hence the sign.
    right_side.push_back(-conditions[r].back());
  }
  const std::vector<double> solution = system.Solve(right_side).value();
  const auto value = [&](const Linear& linear) {
    double sum = linear.back();
    for (int i = 0; i < unknowns; ++i) sum += linear[i] * solution[i];
    return sum;
  };
  for (int s = 0; s < count; ++s) exact.reactions.push_back(solution[2 + s]);
  for (const auto& [deflection, turn] : grid_values) {
    exact.deflections.push_back(value(deflection));
    exact.slopes.push_back(value(turn));
  }
  return exact;
}

// The calculation works on its own copy of the beam. The check is an EXPECT because ASSERT_EQ may
// only stand in a function that returns void, so after an error the caller still goes on with the
// results.
ResultDiagrams Statics(Beam beam) {
  BeamResults results;
  Progress silent;
  EXPECT_EQ(RunCalculations(beam, kCalcStatic, results, silent), CalcError::kNone);
  return results.statics;
}

// Loads at 333 or 255 lie between grid points and show whether a load keeps its place. With both
// ends clamped, 100 N m at 255 leaves 100000 * 745 / 1000 = 74500 N mm at the left; moved to 250
// it would leave 75000, far outside the 0.01 % allowed.
TEST(Statics, DiagramsMatchClosedForms) {
  const struct {
    const char* name;
    Beam beam;
    DiagramType type;
    // Index into the diagram: 50 is the middle of the shaft, at 500 mm.
    int point;
    double exact;
    double percent;
  } cases[] = {
      {"central force", SimplySupported().Force(500, -1000), kVerticalDeflection, 50, -0.82893, 0.1},
      {"force off the grid", SimplySupported().Force(333, -1000), kVerticalDeflection, 33, -0.651311784,
       1e-4},
      {"sideways", SimplySupported().Item(ItemKind::kRadialForce, 500, 1000, 90), kHorizontalDeflection, 50,
       0.82893, 0.1},
      {"uniform load", SimplySupported().Load(kUniform), kVerticalDeflection, 50, -0.51808, 0.1},
      {"uniform load", SimplySupported().Load(kUniform), kVerticalMoment, 50, -125000, 0.1},
      {"uniform load", SimplySupported().Load(kUniform), kVerticalShear, 25, -250, 0.1},
      {"slope", SimplySupported().Load(kUniform), kVerticalSlope, 99, -0.094932, 0.01},
      {"slope at the middle", SimplySupported().Load(kUniform), kVerticalSlope, 50, 0, 0},
      {"left clamp", Shaft().ClampLeft().Force(1000, -1000), kVerticalDeflection, 99, -13.0639749, 1e-4},
      {"right clamp", Shaft().ClampRight().Force(0, -1000), kVerticalDeflection, 0, -13.263, 0.01},
      {"left clamp", Shaft().ClampLeft().Force(1000, -1000), kVerticalSlope, 99, 1.13975, 0.01},
      {"right clamp", Shaft().ClampRight().Force(0, -1000), kVerticalSlope, 0, -1.13986, 0.01},
      {"two clamps", Shaft().ClampLeft().ClampRight().Load(kUniform), kVerticalDeflection, 50, -0.10362,
       0.01},
      {"propped cantilever", Shaft().ClampLeft().Supports({1000}).Force(300, -1000), kVerticalDeflection, 30,
       -0.162308200, 1e-4},
      {"stepped and propped", Stepped().Load(kUniform), kVerticalDeflection, 50, -0.18386, 0.1},
      {"stepped and propped", Stepped().Load(kUniform), kVerticalDeflection, 70, -0.19772, 0.1},
      {"end couple", SimplySupported().Item(ItemKind::kBendingMoment, 0, 100), kVerticalMoment, 25, -75000,
       0.1},
      {"held torque", Shaft().ClampLeft().ClampRight().Torque(250, 100), kTorsionMoment, 24, 75000, 0.1},
      {"held torque", Shaft().ClampLeft().ClampRight().Torque(250, 100), kTorsionMoment, 25, -25000, 0.1},
      {"held torque", Shaft().ClampLeft().ClampRight().Torque(250, 100), kTwist, 24, 8.9525e-4, 0.1},
      {"held torque", Shaft().ClampLeft().ClampRight().Torque(250, 100), kTwist, 25, 9.3255e-4, 0.1},
      {"held torque off the grid", Shaft().ClampLeft().ClampRight().Torque(255, 100), kTorsionMoment, 25,
       74500, 0.01},
      {"held torque off the grid", Shaft().ClampLeft().ClampRight().Torque(255, 100), kTwist, 25, 9.2633e-4,
       0.01},
      {"torques that balance to within rounding",
       SimplySupported().Torque(100, 10.1).Torque(400, 22.2).Torque(800, -32.3), kTorsionMoment, 50, -32300,
       0.1},
      {"tension", Shaft().ClampLeft().Item(ItemKind::kAxialForce, 1000, 1000), kAxialDeformation, 99,
       3.9391e-3, 0.1},
      {"pushed towards a right clamp", Shaft().ClampRight().Item(ItemKind::kAxialForce, 0, 1000),
       kAxialDeformation, 0, 3.9789e-3, 0.1},
      {"pushed towards a right clamp", Shaft().ClampRight().Item(ItemKind::kAxialForce, 0, 1000),
       kAxialDeformation, 50, 1.9894e-3, 0.1},
      {"twisted against a right clamp", Shaft().ClampRight().Torque(0, 100), kTwist, 0, 4.9736e-3, 0.1},
      {"twisted against a right clamp", Shaft().ClampRight().Torque(0, 100), kTwist, 50, 2.4868e-3, 0.1},
      {"held axial force", Shaft().ClampLeft().ClampRight().Item(ItemKind::kAxialForce, 250, 1000),
       kAxialForce, 50, -250, 0.1},
      {"held axial force off the grid",
       Shaft().ClampLeft().ClampRight().Item(ItemKind::kAxialForce, 255, 1000), kAxialForce, 20, 745, 0.01},
      {"held axial force off the grid",
       Shaft().ClampLeft().ClampRight().Item(ItemKind::kAxialForce, 255, 1000), kAxialDeformation, 25,
       7.4107e-4, 0.01},
  };
  // The small constant gives an expected 0 some room, as a percentage of 0 allows none.
  for (const auto& c : cases) {
    EXPECT_NEAR(Statics(c.beam)[c.type][c.point], c.exact, std::abs(c.exact) * c.percent / 100 + 1e-12)
        << c.name;
  }
}

// Reactions are listed from left to right, whatever the order in which supports were added. A load
// from 404 to 406 at 50 N/mm weighs 100 N about 405, which gives 59.5 and 40.5 N.
TEST(Statics, ReactionsMatchClosedForms) {
  const struct {
    const char* name;
    Beam beam;
    std::vector<double> positions;
    std::vector<double> reactions;
  } cases[] = {
      {"central force", SimplySupported().Force(500, -1000), {0, 1000}, {500, 500}},
      {"force off the grid", SimplySupported().Force(333, -1000), {0, 1000}, {667, 333}},
      {"two forces in an interval",
       SimplySupported().Force(331, -500).Force(339, -500),
       {0, 1000},
       {665, 335}},
      {"forces of either sense in an interval",
       SimplySupported().Force(331, -1000).Force(339, 1000),
       {0, 1000},
       {8, -8}},
      {"propped cantilever",
       Shaft().ClampLeft().Supports({1000}).Force(300, -1000),
       {0, 1000},
       {878.5, 121.5}},
      {"stepped and propped", Stepped().Load(kUniform), {0, 1000}, {685.906534, 314.093466}},
      {"a support under a load",
       Shaft().Supports({1000, 505, 0}).Load(kUniform),
       {0, 505, 1000},
       {190.600248, 625.050005, 184.349747}},
      {"a short load", SimplySupported().Load({400, 420, -50, -50}), {0, 1000}, {590, 410}},
      {"a load within one interval", SimplySupported().Load({404, 406, -50, -50}), {0, 1000}, {59.5, 40.5}},
      {"reversed and empty loads",
       SimplySupported().Load({900, 0, -2, 0}).Load({5, 5, 1, 1}),
       {0, 1000},
       {360, 540}},
      {"a load that changes sign in an interval",
       SimplySupported().Load({0, 1000, 0.5, -0.5}),
       {0, 1000},
       {-1000.0 / 12, 1000.0 / 12}},
      {"coincident supports",
       SimplySupported().Supports({1e-8, 1000}).Force(500, -1000),
       {0, 1000},
       {500, 500}},
      {"close supports are no clamp", Shaft().Supports({500, 501}).Force(505, -1), {500, 501}, {-4, 5}},
      {"a support beside a clamp",
       Shaft().ClampLeft().Supports({5}).Force(1000, -1),
       {0, 5},
       {-298.5, 299.5}},
      {"a support in a clamp", Shaft().ClampRight().Supports({1000}).Load(kUniform), {1000}, {1000}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ResultDiagrams results = Statics(c.beam);
    // Stops here on a wrong count, as the loop would otherwise read past the expected values.
    ASSERT_EQ(results.support_count, std::ssize(c.positions));
    for (int i = 0; i < results.support_count; ++i) {
      EXPECT_EQ(results.support_positions[i], c.positions[i]);
      EXPECT_NEAR(results.vertical_reactions[i], c.reactions[i], std::abs(c.reactions[i]) * 1e-6);
    }
  }
}

// A copy of a solver stands on its own: it still solves its own beam once the original has been replaced
// by the solver of another, whose basic beam rests on other supports.
TEST(Statics, CopiedSolverSolvesItsOwnBeam) {
  const StaticLoadModel model = BuildStaticLoads(Shaft().ClampLeft().Supports({500, 1000}).Force(300, -1000));
  const StaticLoadModel other = BuildStaticLoads(Shaft().Supports({100, 400, 900}).Force(300, -1000));
  ResultDiagrams expected;
  ASSERT_TRUE(PlaneSolver(model, LoadPlane::kVertical).ComputeStaticDiagrams(expected));
  // Held in an optional so that emplace destroys the first solver and builds the second in the
  // same storage. A copy that still pointed into the original would then read the other beam.
  std::optional<PlaneSolver> original(std::in_place, model, LoadPlane::kVertical);
  const PlaneSolver copy = *original;
  original.emplace(other, LoadPlane::kVertical);
  ResultDiagrams copied;
  ASSERT_TRUE(copy.ComputeStaticDiagrams(copied));
  // The same arithmetic on the same model, so no tolerance is needed.
  EXPECT_EQ(copied, expected);
}

TEST(Statics, ShearTakesALoadThatLiesOnASupport) {
  const ResultDiagrams results = Statics(Shaft().Supports({0, 505, 1000}).Load(kUniform));
  // Between 990 and the right support only the last 10 mm of the load act, 10 N in all, so the
  // shear there is the reaction less 10.
  EXPECT_NEAR(results[kVerticalShear][99], results.vertical_reactions[2] - 10, 1e-6);
}

TEST(Statics, TaperStiffensEachPlaneByItsOwnPower) {
  // The tip of a cantilever under an end couple turns by the integral of M / (E I).
  Beam beam = Shaft().ClampLeft().Item(ItemKind::kBendingMoment, 1000, 100 * std::sqrt(2), 45);
  const ResultDiagrams prismatic = Statics(beam);
  // The section now grows along v from 1 to 2 times its size, so iu grows with the cube and iv in
  // proportion. The integrals of 1 / (1 + t)^3 and 1 / (1 + t) from 0 to 1 are 0.375 and ln 2.
  // Point 99 stops short of the tip, where the ratios are 0.3775 and 0.6951, within the tolerance.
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
    // The three ranges do not overlap, so the supports stay distinct. The two low bits of the seed
    // run through the four combinations of clamps.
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
    // The bending couple is left out: it has no resultant force.
    for (const BeamItem& item : BeamItems(beam)) {
      if (item.kind == ItemKind::kRadialForce) add(item.vertical, item.horizontal);
    }
    for (const DistributedLoad& load : beam.loads) {
      // Mean intensity times length. The ends are drawn in either order, hence the absolute value.
      // The plane serves as the index, vertical first, as in `add`.
      sums[static_cast<int>(load.plane)] += (load.q_from + load.q_to) / 2 * std::abs(load.x_to - load.x_from);
    }
    EXPECT_THAT(sums, testing::Each(testing::DoubleNear(0, 1e-6)));
  }
}

// Diameters 50 up to the shoulder at 335 and 35 after it: the shoulder lies between grid points.
SampleBeam SteppedOffTheGrid() {
  return SampleBeam().Segment(335, ExactRound(50)).Segment(665, ExactRound(35));
}

TEST(Statics, ShoulderBetweenGridPointsKeepsItsPlace) {
  // In the third beam a collar only 0.3 mm long, from 123.4 to 123.7, lies wholly between two grid
  // points and carries the force.
  const Beam beams[] = {SteppedOffTheGrid().ClampLeft().Supports({1000}).Load(kUniform),
                        SteppedOffTheGrid().Supports({0, 500, 1000}).Force(330, -1000),
                        SampleBeam()
                            .Segment(123.4, ExactRound(30))
                            .Segment(0.3, ExactRound(60))
                            .Segment(876.3, ExactRound(45))
                            .ClampLeft()
                            .ClampRight()
                            .Force(123.5, -1000)};
  for (const Beam& beam : beams) {
    SCOPED_TRACE(&beam - beams);
    // Both are exact at the grid points, so nothing but rounding may part them.
    const ResultDiagrams results = Statics(beam);
    const ExactPlane exact = SolveExactly(beam, LoadPlane::kVertical);
    // Compared by size but returned with its sign, so the tolerance takes the absolute value
    // again. Errors are measured against the largest value, since a single reaction may be close
    // to 0.
    const double largest_reaction =
        std::ranges::max(exact.reactions, {}, [](double r) { return std::abs(r); });
    const double largest = std::ranges::max(exact.deflections, {}, [](double w) { return std::abs(w); });
    ASSERT_EQ(results.support_count, std::ssize(exact.supports));
    for (int i = 0; i < results.support_count; ++i)
      EXPECT_NEAR(results.vertical_reactions[i], exact.reactions[i], 1e-7 * std::abs(largest_reaction)) << i;
    for (int k = 0; k < 100; ++k)
      EXPECT_NEAR(results[kVerticalDeflection][k], exact.deflections[k], 1e-7 * std::abs(largest)) << k;
  }
}

// Both ends clamped, 1000 N along the axis and 100 N m about it at 600. From the left end to x the shaft
// yields by the integral of dx / (E A), or dx / K, over the two segments.
TEST(Statics, StretchAndTwistChangeStiffnessAtTheShoulder) {
  const Beam beam =
      SteppedOffTheGrid().ClampLeft().ClampRight().Item(ItemKind::kAxialForce, 600, 1000).Torque(600, 100);
  const ResultDiagrams results = Statics(beam);
  const SegmentSection thick = ExactRound(50), thin = ExactRound(35);
  // At 340 mm this is 335 over the thick rigidity plus 5 over the thin one.
  const auto yielding = [](double x, double thick_rigidity, double thin_rigidity) {
    return std::min(x, 335.0) / thick_rigidity + std::max(x - 335, 0.0) / thin_rigidity;
  };
  const auto axial = [&](double x) {
    return yielding(x, 2e5 * thick.properties.area, 2e5 * thin.properties.area);
  };
  const auto torsional = [&](double x) {
    return yielding(x, thick.torsional_stiffness, thin.torsional_stiffness);
  };
  // The left end takes the share of the load that the stretch of shaft to its right would.
  const double tension = -1000 * (axial(1000) - axial(600)) / axial(1000);
  const double torque = 1e5 * (torsional(1000) - torsional(600)) / torsional(1000);
  // Each point of the two deformations holds the value at its own place: 0 at the clamp.
  const struct {
    DiagramType type;
    int point;
    double exact;
  } cases[] = {
      {kAxialForce, 33, -tension},
      {kAxialDeformation, 0, 0},
      {kAxialDeformation, 34, -tension * axial(340)},
      {kAxialDeformation, 60, -tension * axial(600)},
      {kAxialDeformation, 80, -tension * axial(800) - 1000 * (axial(800) - axial(600))},
      {kTorsionMoment, 33, torque},
      {kTwist, 0, 0},
      {kTwist, 34, torque * torsional(340)},
      {kTwist, 80, torque * torsional(800) - 1e5 * (torsional(800) - torsional(600))},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(results[c.type][c.point], c.exact, 1e-9 * std::abs(c.exact) + 1e-15)
        << static_cast<int>(c.type) << " at " << c.point;
  }
}

// Stepped beams with clamps, rigid and elastic supports, masses and discs, and forces, couples and
// loads anywhere. Both solutions are exact at the grid points, so only rounding parts them: at most 2.4e-8
// of the largest reaction and 6e-9 of the largest deflection or slope, where a stiffness 0.01 % off on a
// single piece of the beam shows as 1.4e-5 or more.
TEST(Statics, AgreesWithAnExactSolution) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto between = [&](double low, double high) {
      // The standard does not fix how a distribution uses the generator, so a seed may give
      // another beam with another library.
      return std::uniform_real_distribution<double>(low, high)(random);
    };
    // A place anywhere, at times on a grid point or an end.
    const auto place = [&] { return random() % 4 == 0 ? 10.0 * (random() % 101) : between(0, 1000); };

    SampleBeam sample;
    std::vector<double> joints = {0, 1000};
    for (int i = 0, count = random() % 3; i < count; ++i)
      joints.push_back(random() % 4 == 0 ? 10.0 * (1 + random() % 99) : between(1, 999));
    std::ranges::sort(joints);
    // Equal joints would make a segment of zero length.
    joints.erase(std::unique(joints.begin(), joints.end()), joints.end());
    for (std::size_t i = 0; i + 1 < joints.size(); ++i)
      sample.Segment(joints[i + 1] - joints[i], ExactRound(between(20, 80)));
    const bool clamped_left = random() % 3 == 0, clamped_right = random() % 3 == 0;
    if (clamped_left) sample.ClampLeft();
    if (clamped_right) sample.ClampRight();
    for (int i = 0, count = random() % 4; i < count; ++i) {
      if (random() % 3 == 0) {
        sample.Spring(place(), between(10, 1e4));
      } else {
        sample.Supports({place()});
      }
    }
    // A clamp may be the only support.
    if (!(clamped_left || clamped_right) || random() % 2)
      sample.Supports({between(0, 300), between(700, 1000)});
    for (int i = 0, count = 1 + random() % 4; i < count; ++i)
      sample.Item(ItemKind::kRadialForce, place(), between(-2000, 2000), between(0, 360));
    for (int i = 0, count = random() % 3; i < count; ++i)
      sample.Item(ItemKind::kBendingMoment, place(), between(-200, 200), between(0, 360));
    // The exact solution gives masses and discs no weight, so agreement also shows that they do
    // not load the beam in statics.
    sample.Mass(place(), between(1, 10)).Disc(place(), between(0.01, 0.1));
    for (int i = 0, count = random() % 3; i < count; ++i) {
      // The two places come in any order, so reversed loads are among the cases.
      sample.Load({place(), place(), between(-5, 5), between(-5, 5),
                   random() % 2 ? LoadPlane::kVertical : LoadPlane::kHorizontal});
    }
    const Beam beam = sample;
    const ResultDiagrams results = Statics(beam);

    for (const LoadPlane plane : {LoadPlane::kVertical, LoadPlane::kHorizontal}) {
      SCOPED_TRACE(static_cast<int>(plane));
      const bool vertical = plane == LoadPlane::kVertical;
      const ExactPlane exact = SolveExactly(beam, plane);
      ASSERT_EQ(results.support_count, std::ssize(exact.supports));
      const auto& reactions = vertical ? results.vertical_reactions : results.horizontal_reactions;
      const double largest_reaction =
          std::ranges::max(exact.reactions, {}, [](double r) { return std::abs(r); });
      for (int i = 0; i < results.support_count; ++i) {
        // A small tolerance is enough, because both sides merge coincident supports.
        EXPECT_NEAR(results.support_positions[i], exact.supports[i], 1e-9);
        EXPECT_NEAR(reactions[i], exact.reactions[i], 1e-7 * std::abs(largest_reaction)) << i;
      }
      const Diagram& deflections = results[vertical ? kVerticalDeflection : kHorizontalDeflection];
      const double largest =
          std::abs(std::ranges::max(exact.deflections, {}, [](double w) { return std::abs(w); }));
      for (int k = 0; k < 100; ++k) EXPECT_NEAR(deflections[k], exact.deflections[k], 3e-8 * largest) << k;
      // In degrees of 3.1416 to pi; the vertical slope keeps the sense of the reversed loads.
      const Diagram& slopes = results[vertical ? kVerticalSlope : kHorizontalSlope];
      const double steepest =
          std::abs(std::ranges::max(exact.slopes, {}, [](double s) { return std::abs(s); }));
      for (int k = 0; k < 100; ++k) {
        EXPECT_NEAR(slopes[k] * 3.1416 / 180, (vertical ? -1 : 1) * exact.slopes[k], 3e-8 * steepest) << k;
      }
    }
  }
}

}  // namespace
}  // namespace kalvo::beam
