#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "beam/calc/section_bridge.h"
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

// An independent reference: exact elements of at most 10 mm between the points where anything sits or
// the section changes, Rayleigh beams in bending and shafts in torsion, assembled into the dynamic
// stiffness K(omega) of the whole beam. By the count of Wittrick and Williams the number of natural
// frequencies below omega is the number of negative pivots of K(omega), since no element is long enough
// to have one of its own with both ends held. Elements much shorter than a millimetre make the stiffness
// so large that rounding swamps the inertia: at 0.01 mm a frequency can be 10 % off.
// Units: mm, N, s and tonnes.
class ExactModel {
 public:
  ExactModel(const Beam& beam, CalcType kind) : beam_(beam), torsion_(kind == kCalcTorsion) {
    std::vector<double> points = {0, BeamLength(beam)};
    for (const BeamSegment& segment : beam.segments) points.push_back(segment.x_start - beam.x_left);
    for (const BeamItem& item : BeamItems(beam)) {
      if (item.kind == ItemKind::kMass || item.kind == ItemKind::kInertia) points.push_back(item.position);
    }
    for (const BeamSupport& support : BeamSupports(beam)) points.push_back(support.position);
    std::ranges::sort(points);
    for (std::size_t p = 0; p + 1 < points.size(); ++p) {
      const double gap = points[p + 1] - points[p];
      if (gap < kSamePoint) continue;
      const int parts = static_cast<int>(std::ceil(gap / kLongest));
      for (int k = 0; k < parts; ++k) nodes_.push_back(points[p] + gap * k / parts);
    }
    nodes_.push_back(points.back());
    for (std::size_t e = 0; e + 1 < nodes_.size(); ++e) {
      const BeamSegment& segment = *FindSegmentAt(beam, beam.x_left + (nodes_[e] + nodes_[e + 1]) / 2);
      const SectionProperties& section = segment.section.properties;
      elements_.push_back({kind == kCalcHorizontalBending ? section.iv : section.iu, section.area,
                           segment.section.torsional_stiffness, nodes_[e + 1] - nodes_[e]});
    }
  }

  int FrequenciesBelow(double omega) const {
    const int elements = static_cast<int>(elements_.size());
    const int unknowns = torsion_ ? elements + 1 : 2 * (elements + 1);
    std::vector<std::array<double, 4>> band(unknowns + 3);  // band[k][j]: row k, column k + j
    std::vector<bool> held(unknowns);
    const auto add = [&](int row, int column, double value) {
      if (column >= row) band[row][column - row] += value;
    };
    const int per_node = torsion_ ? 1 : 2;
    for (int e = 0; e < elements; ++e) {
      const std::vector<double> k =
          torsion_ ? ShaftElement(elements_[e], omega) : BeamElement(elements_[e], omega);
      const int n = 2 * per_node;
      for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) add(per_node * e + i, per_node * e + j, k[i * n + j]);
      }
    }
    const auto unknown = [&](double position, int component) {
      const auto node =
          std::ranges::min_element(nodes_, {}, [&](double x) { return std::abs(x - position); });
      EXPECT_LT(std::abs(*node - position), kSamePoint);
      return per_node * static_cast<int>(node - nodes_.begin()) + component;
    };
    const double per_tonne = omega * omega;
    for (const BeamItem& item : BeamItems(beam_)) {
      if (item.kind == ItemKind::kInertia) {
        // kg m^2 to t mm^2; a disc turns about the axis with twice its diametral inertia.
        add(unknown(item.position, torsion_ ? 0 : 1), unknown(item.position, torsion_ ? 0 : 1),
            -per_tonne * item.modulus * 1e3 * (torsion_ ? 2 : 1));
      } else if (item.kind == ItemKind::kMass && !torsion_) {
        add(unknown(item.position, 0), unknown(item.position, 0), -per_tonne * item.modulus * 1e-3);
      }
    }
    if (!torsion_) {
      for (const BeamSupport& support : BeamSupports(beam_)) {
        if (support.type == SupportType::kElastic) {
          add(unknown(support.position, 0), unknown(support.position, 0), support.stiffness);
        } else {
          held[unknown(support.position, 0)] = true;
        }
      }
    }
    for (int component = 0; component < per_node; ++component) {
      if (beam_.clamped_left) held[unknown(0, component)] = true;
      if (beam_.clamped_right) held[unknown(BeamLength(beam_), component)] = true;
    }
    const int reach = torsion_ ? 2 : 4;
    int negative = 0;
    for (int k = 0; k < unknowns; ++k) {
      if (held[k]) band[k] = {1, 0, 0, 0};
      for (int j = 1; j < reach && k + j < unknowns; ++j) {
        if (held[k + j]) band[k][j] = 0;
      }
      negative += band[k][0] < 0;
      for (int i = 1; i < reach; ++i) {
        for (int j = i; j < reach; ++j) band[k + i][j - i] -= band[k][i] * band[k][j] / band[k][0];
      }
    }
    return negative;
  }

  // The natural frequency of the given number (0-based) counting from below, in rad/s.
  double Frequency(int number) const {
    double low = 0;
    double high = 1;
    while (FrequenciesBelow(high) <= number) high *= 2;
    while (high - low > 1e-11 * high) {
      const double middle = (low + high) / 2;
      (FrequenciesBelow(middle) <= number ? low : high) = middle;
    }
    return (low + high) / 2;
  }

 private:
  static constexpr double kLongest = 10;
  // Points nearer than this share a node.
  static constexpr double kSamePoint = 1e-6;

  struct Element {
    double inertia;  // mm^4
    double area;
    double torsional_stiffness;  // N mm^2
    double length;
  };

  double Density() const { return beam_.material.density * 1e-12; }

  // G J k / sin(k h) [[cos k h, -1], [-1, cos k h]], the polar moment of the section being J.
  std::vector<double> ShaftElement(const Element& section, double omega) const {
    const double kh = omega * std::sqrt(Density() / ShearModulus(beam_.material)) * section.length;
    EXPECT_LT(kh, std::numbers::pi / 2) << "the element is too long";
    const double factor = section.torsional_stiffness / section.length * kh / std::sin(kh);
    return {factor * std::cos(kh), -factor, -factor, factor * std::cos(kh)};
  }

  // From the exact transfer matrix exp(A h) of the state (w, theta, M, Q) with
  //   w' = theta   theta' = M / (E I)   M' = -Q - rho I omega^2 theta   Q' = -rho A omega^2 w,
  // the end forces (-Q, -M) at the left and (Q, M) at the right, which do work on (w, theta).
  std::vector<double> BeamElement(const Element& section, double omega) const {
    const double young = beam_.material.young;
    const double h = section.length;
    const double wave = std::sqrt(Density() * omega * omega / young) * h;
    EXPECT_LT(wave, 1) << "the element is too long";
    using Matrix4 = std::array<std::array<double, 4>, 4>;
    const Matrix4 a{{{0, 1, 0, 0},
                     {0, 0, 1 / (young * section.inertia), 0},
                     {0, -Density() * section.inertia * omega * omega, 0, -1},
                     {-Density() * section.area * omega * omega, 0, 0, 0}}};
    Matrix4 transfer{};
    Matrix4 term{};
    for (int i = 0; i < 4; ++i) transfer[i][i] = term[i][i] = 1;
    for (int n = 1; n < 40; ++n) {
      Matrix4 next{};
      for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
          for (int m = 0; m < 4; ++m) next[i][j] += term[i][m] * a[m][j] * h / n;
        }
      }
      term = next;
      for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) transfer[i][j] += term[i][j];
      }
    }
    // (M, Q) at the left end = P (u1 - T_uu u0), P = T_uf^-1; at the right T_fu u0 + T_ff (M0, Q0).
    const double det = transfer[0][2] * transfer[1][3] - transfer[0][3] * transfer[1][2];
    const double p[2][2] = {{transfer[1][3] / det, -transfer[0][3] / det},
                            {-transfer[1][2] / det, transfer[0][2] / det}};
    double left[2][4] = {};  // (M0, Q0) by (w0, theta0, w1, theta1)
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 2; ++j) {
        left[i][2 + j] = p[i][j];
        for (int m = 0; m < 2; ++m) left[i][j] -= p[i][m] * transfer[m][j];
      }
    }
    double right[2][4] = {};
    for (int i = 0; i < 2; ++i) {
      for (int j = 0; j < 4; ++j) {
        right[i][j] = (j < 2 ? transfer[2 + i][j] : 0);
        for (int m = 0; m < 2; ++m) right[i][j] += transfer[2 + i][2 + m] * left[m][j];
      }
    }
    std::vector<double> k(16);
    for (int j = 0; j < 4; ++j) {
      k[0 * 4 + j] = -left[1][j];
      k[1 * 4 + j] = -left[0][j];
      k[2 * 4 + j] = right[1][j];
      k[3 * 4 + j] = right[0][j];
    }
    return k;
  }

  const Beam& beam_;
  bool torsion_;
  std::vector<double> nodes_;  // mm from the left end
  std::vector<Element> elements_;
};

// Lambda runs over [0.01, 15.5] in bending; a free shaft's rigid rotation lies below any torsion scan.
// Rigid motions come out of the reference as noise of some hundredths of a rad/s, and none of the beams
// here has an elastic mode below 1 rad/s.
double ScanStart(const Beam& beam, CalcType kind) {
  return std::max(BuildVibrationModel(beam, kind).Frequency(0.01), 1.0);
}

// The program's frequencies are the lowest exact ones that its scan reaches, each within the tolerance.
// Against exact elements of `reference`, the beam itself when there is none.
void ExpectExactFrequencies(const Beam& beam, CalcType kind, double tolerance, double* worst = nullptr,
                            const Beam* reference = nullptr) {
  const ExactModel exact(reference ? *reference : beam, kind);
  const VibrationModes modes = Modes(beam, kind);
  const int below = exact.FrequenciesBelow(ScanStart(beam, kind));
  if (kind == kCalcTorsion) {
    // Five modes, and a sixth within 0.1 % of the fifth; the frequencies that decide it are the program's.
    const double gap = exact.Frequency(below + 5) / exact.Frequency(below + 4) - 1;
    if (std::abs(gap - 0.001) > 2e-4) {
      EXPECT_EQ(modes.count, gap < 0.001 ? 6 : 5);
    } else {
      EXPECT_GE(modes.count, 5);
    }
  } else {
    const double end = BuildVibrationModel(beam, kind).Frequency(15.5);
    const int reached = exact.FrequenciesBelow(end * (1 - tolerance)) - below;
    const int reached_at_most = exact.FrequenciesBelow(end * (1 + tolerance)) - below;
    EXPECT_GE(modes.count, std::min(reached, 6));
    EXPECT_LE(modes.count, std::min(reached_at_most, 6));
  }
  for (int i = 0; i < modes.count; ++i) {
    const double reference = exact.Frequency(below + i);
    EXPECT_NEAR(modes.frequencies[i], reference, reference * tolerance) << "mode " << i;
    if (worst) *worst = std::max(*worst, std::abs(modes.frequencies[i] / reference - 1));
  }
}

// Three steps, two or three supports, a mass and a disc, anywhere to a hundredth of a millimetre; `low`
// and `high` are in centimetres.
Beam RandomShaft(unsigned seed, bool mirrored) {
  std::mt19937 random(seed);
  const auto between = [&](int low, int high) {
    return static_cast<double>(low + random() % (high - low + 1));
  };
  const auto anywhere = [&](int low, int high) { return between(1000 * low, 1000 * high) / 100; };
  const auto place = [&](int low, int high) { return std::abs(1000 * mirrored - anywhere(low, high)); };
  std::vector<std::pair<double, double>> steps = {{anywhere(15, 35), between(30, 50)},
                                                  {anywhere(15, 35), between(30, 50)}};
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

struct FrequencyCase {
  const char* name;
  Beam beam;
  CalcType kind;
  std::vector<double> exact;  // the lowest ones, rad/s
};

void ExpectFrequencies(const FrequencyCase& c, double tolerance) {
  const VibrationModes modes = Modes(c.beam, c.kind);
  ASSERT_GE(modes.count, std::ssize(c.exact)) << c.name;
  for (std::size_t i = 0; i < c.exact.size(); ++i) {
    EXPECT_NEAR(modes.frequencies[i], c.exact[i], c.exact[i] * tolerance) << c.name << ", mode " << i;
  }
}

TEST(Vibration, FrequenciesMatchClosedForms) {
  const FrequencyCase cases[] = {
      {"simply supported", SimplySupported(), kCalcVerticalBending, {499.52, 1995.13}},
      {"sideways", SimplySupported(), kCalcHorizontalBending, {499.52, 1995.13}},
      {"tip mass", Shaft().ClampLeft().Mass(1000, 10), kCalcVerticalBending, {78.22, 821.56}},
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
  for (const FrequencyCase& c : cases) ExpectFrequencies(c, 0.0005);
}

TEST(Vibration, AwkwardBeamsMatchExactElements) {
  const std::pair<const char*, Beam> cases[] = {
      {"a very low fundamental", Shaft().ClampLeft().Mass(1000, 5000)},
      {"masses on end springs", Shaft().Spring(0, 300).Spring(1000, 900).Mass(0, 15).Mass(1000, 7)},
      {"a close pair", Shaft().Supports({0, 490, 510, 1000})},
      {"on and just past a support",
       SimplySupported().Spring(400, 900).Mass(400, 9).Disc(400, 0.1).Mass(410, 9)},
      {"masses near the end", Shaft().ClampLeft().Mass(995, 4).Mass(1000, 6)},
      {"supports a few millimetres apart", Shaft().Supports({0, 3, 500, 502, 991, 997, 1000})},
      {"a strip on many supports", SampleBeam()
                                       .Segment(1000, ExactRectangle(100, 2))
                                       .Supports({0, 90, 200, 300, 410, 500, 620, 700, 790, 900, 1000})},
  };
  for (const auto& [name, beam] : cases) {
    SCOPED_TRACE(name);
    ExpectExactFrequencies(beam, kCalcVerticalBending, 0.0005);
  }
}

TEST(Vibration, RandomShaftsMatchExactElementsAndTheirMirrorImages) {
  for (unsigned seed = 0; seed < 6; ++seed) {
    SCOPED_TRACE(seed);
    ExpectExactFrequencies(RandomShaft(seed, false), kCalcVerticalBending, 0.0005);
    for (const CalcType kind : {kCalcHorizontalBending, kCalcTorsion}) {
      const VibrationModes direct = Modes(RandomShaft(seed, false), kind);
      const VibrationModes mirrored = Modes(RandomShaft(seed, true), kind);
      ASSERT_GE(std::min(direct.count, mirrored.count), 2);
      for (int i = 0; i < std::min(direct.count, mirrored.count); ++i) {
        EXPECT_NEAR(mirrored.frequencies[i] / direct.frequencies[i], 1, 0.001);
      }
    }
  }
}

TEST(Vibration, SteppedShaftsMatchExactValues) {
  const auto stepped = [] { return SampleBeam().Segment(500, ExactRound(60)).Segment(500, ExactRound(40)); };
  // Stepped between two grid lines of the integration.
  const auto off_grid = [] { return SampleBeam().Segment(335, ExactRound(50)).Segment(665, ExactRound(40)); };
  const FrequencyCase cases[] = {
      {"two steps on two supports",
       stepped().Supports({0, 1000}),
       kCalcVerticalBending,
       {526.477, 2562.779, 5217.319}},
      {"three steps, clamped, with a mass",
       SampleBeam()
           .Segment(300, ExactRound(50))
           .Segment(400, ExactRound(35))
           .Segment(300, ExactRound(45))
           .ClampLeft()
           .Supports({1000})
           .Mass(700, 5),
       kCalcHorizontalBending,
       {611.922, 2347.496, 5582.157}},
      {"two steps in torsion",
       stepped().Disc(0, 0.05).Disc(1000, 0.02),
       kCalcTorsion,
       {1077.39, 10243.24, 20180.53}},
      {"a close pair in torsion",
       Shaft().Disc(300, 0.05).Disc(700, 0.05),
       kCalcTorsion,
       {999.06, 16808.20, 16808.54, 25192.87}},
      {"a support and a step at 335, a mass at 333",
       off_grid().Supports({0, 335, 1000}).Mass(333, 10),
       kCalcVerticalBending,
       {1580.366, 4873.729, 6766.937}},
      {"a step at 335 and a disc at 333 in torsion",
       off_grid().ClampLeft().Disc(333, 0.05).Disc(1000, 0.01),
       kCalcTorsion,
       {966.649, 1519.404, 15229.88}},
  };
  for (const FrequencyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double tolerance = c.kind == kCalcTorsion ? 0.001 : 0.0005;
    ExpectFrequencies(c, tolerance);
    // The reference itself gives the exact values.
    const ExactModel exact(c.beam, c.kind);
    const int below = exact.FrequenciesBelow(ScanStart(c.beam, c.kind));
    for (std::size_t i = 0; i < c.exact.size(); ++i) {
      EXPECT_NEAR(exact.Frequency(below + static_cast<int>(i)), c.exact[i], c.exact[i] * 2e-6)
          << "mode " << i;
    }
    ExpectExactFrequencies(c.beam, c.kind, tolerance);
  }
}

// One to three segments, with clamps, rigid and elastic supports, masses, discs, a force and a load, all
// anywhere to a hundredth of a millimetre. Now and then a support, a mass or a disc goes onto an end or a
// point taken before; otherwise it keeps a millimetre from them, for the reference's sake.
Beam RandomBeam(unsigned seed) {
  std::mt19937 random(seed);
  const auto between = [&](int low, int high) { return static_cast<int>(low + random() % (high - low + 1)); };
  const auto anywhere = [&] { return between(0, 100000) / 100.0; };
  std::vector<int> taken = {0, 100000};  // in hundredths
  const auto place = [&] {
    if (between(0, 5) == 0) return taken[random() % taken.size()] / 100.0;
    int point = 0;
    do {
      point = between(0, 100000);
    } while (std::ranges::any_of(taken, [&](int t) { return std::abs(point - t) < 100; }));
    taken.push_back(point);
    return point / 100.0;
  };
  SampleBeam sample;
  const int segments = between(1, 3);
  int start = 0;
  for (int s = 0; s < segments; ++s) {
    const int end = s + 1 == segments ? 100000 : between(start + 10000, 100000 - 10000 * (segments - s - 1));
    sample.Segment((end - start) / 100.0, ExactRound(between(25, 60)));
    taken.push_back(end);
    start = end;
  }
  sample.Force(anywhere(), -1000);
  const double loaded = anywhere();
  sample.Load({loaded / 2, (loaded + 1000) / 2, -2, -2});
  if (between(0, 3) == 0) sample.ClampLeft();
  if (between(0, 3) == 0) sample.ClampRight();
  for (int i = between(0, 3); i > 0; --i) {
    between(0, 2) == 0 ? sample.Spring(place(), 100.0 * between(10, 2000)) : sample.Supports({place()});
  }
  for (int i = between(0, 2); i > 0; --i) sample.Mass(place(), between(1, 200) / 10.0);
  for (int i = between(0, 2); i > 0; --i) sample.Disc(place(), between(1, 100) / 1000.0);
  return sample;
}

TEST(Vibration, RandomBeamsMatchExactElements) {
  double worst_bending = 0;
  double worst_torsion = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    const Beam beam = RandomBeam(seed);
    ExpectExactFrequencies(beam, seed % 2 ? kCalcVerticalBending : kCalcHorizontalBending, 0.0005,
                           &worst_bending);
    ExpectExactFrequencies(beam, kCalcTorsion, 0.001, &worst_torsion);
  }
  RecordProperty("worst_bending", std::to_string(worst_bending));
  RecordProperty("worst_torsion", std::to_string(worst_torsion));
}

// Points a thousandth of a millimetre apart, too near for the reference, act almost as one point.
TEST(Vibration, PointsAlmostTogetherActAsOne) {
  const auto stepped = [] {
    return SampleBeam().Segment(367.59, ExactRound(52)).Segment(632.41, ExactRound(56));
  };
  const struct {
    const char* name;
    Beam apart;
    Beam together;
    CalcType kind;
  } cases[] = {
      {"a mass past a change of section", stepped().ClampRight().Mass(367.591, 4.3),
       stepped().ClampRight().Mass(367.59, 4.3), kCalcVerticalBending},
      {"a mass and a disc about a spring",
       SimplySupported().Spring(400, 900).Mass(400.001, 9).Disc(399.999, 0.1),
       SimplySupported().Spring(400, 900).Mass(400, 9).Disc(400, 0.1), kCalcHorizontalBending},
      {"a support by the end", Shaft().Supports({0.001, 999.999}), Shaft().Supports({0, 1000}),
       kCalcVerticalBending},
      {"a disc past a change of section", stepped().ClampLeft().Disc(367.591, 0.05),
       stepped().ClampLeft().Disc(367.59, 0.05), kCalcTorsion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const VibrationModes apart = Modes(c.apart, c.kind);
    const VibrationModes together = Modes(c.together, c.kind);
    ASSERT_EQ(apart.count, together.count);
    for (int i = 0; i < apart.count; ++i) {
      EXPECT_NEAR(apart.frequencies[i], together.frequencies[i], together.frequencies[i] * 1e-5)
          << "mode " << i;
    }
  }
}

// Pairs of modes closer than the scan's step, from two like parts that barely feel each other. The beams
// are symmetric, so of each pair one mode is symmetric and the other antisymmetric.
TEST(Vibration, ClosePairsAreBothFound) {
  const struct {
    const char* name;
    Beam beam;
    CalcType kind;
  } cases[] = {
      {"overhangs beyond heavy discs on supports", Shaft().Supports({300, 700}).Disc(300, 5).Disc(700, 5),
       kCalcVerticalBending},
      {"stepped overhangs beyond discs on a free shaft",
       SampleBeam()
           .Segment(200, ExactRound(30))
           .Segment(600, ExactRound(50))
           .Segment(200, ExactRound(30))
           .Disc(200, 0.5)
           .Disc(800, 0.5),
       kCalcTorsion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectExactFrequencies(c.beam, c.kind, c.kind == kCalcTorsion ? 0.001 : 0.0005);
    const VibrationModes modes = Modes(c.beam, c.kind);
    // +1 for a symmetric mode, -1 for an antisymmetric one.
    const auto parity = [&](int m) {
      const double* shape = &modes.shapes[m * kModeRows];
      const double sign = shape[100] * shape[0] > 0 ? 1 : -1;
      const double size =
          *std::ranges::max_element(shape, shape + kGridLines, {}, [](double v) { return std::abs(v); });
      for (int row = 0; row <= 100; ++row)
        EXPECT_NEAR(shape[100 - row], sign * shape[row], 1e-3 * std::abs(size)) << m;
      return sign;
    };
    int pairs = 0;
    for (int m = 1; m < modes.count; ++m) {
      if (modes.frequencies[m] / modes.frequencies[m - 1] > 1.001) continue;
      ++pairs;
      EXPECT_NE(parity(m), parity(m - 1)) << m;
    }
    EXPECT_GE(pairs, 1);
  }
}

// Modes closer than the scan's step, each matched in order within less than half of its gap to the next.
TEST(Vibration, TorsionPartsModesHoweverClose) {
  // Both discs stand on nodes of the fifth mode, 5 pi / L sqrt(G / rho), whose neighbours lie 0.023 % and
  // 0.066 % above it. The reference takes the meshed stiffness from the segment.
  Beam drawn =
      SampleBeam().Segment(1000, DrawnRound(40.66)).Supports({200, 600}).Disc(500, 0.0682).Disc(100, 0.0873);
  Progress silent;
  SegmentStiffnessByTorsion(drawn, silent);
  const std::pair<const char*, Beam> cases[] = {
      {"a group at the fifth mode", drawn},
      // Heavy discs hold the two overhangs nearly apart: their modes lie 6 in 10^9 apart.
      {"overhangs beyond heavy discs", Shaft().Supports({300, 700}).Disc(300, 5).Disc(700, 5)},
  };
  for (const auto& [name, beam] : cases) {
    SCOPED_TRACE(name);
    ExpectExactFrequencies(beam, kCalcTorsion, 1e-4);
    EXPECT_EQ(Modes(beam, kCalcTorsion).count, 6);
  }
}

// The section mesh leaves a drawn circle's torsional stiffness 0.04 % under G pi d^4 / 32, which a disc
// on a drawn shaft feels; the frequencies follow the meshed stiffness.
TEST(Vibration, DrawnShaftTwistsWithItsMeshedStiffness) {
  Beam beam = SampleBeam().Segment(1000, DrawnRound(40)).ClampLeft().Disc(1000, 0.05);
  Progress silent;
  SegmentStiffnessByTorsion(beam, silent);
  const double exact = ExactRound(40).torsional_stiffness;
  EXPECT_NEAR(beam.segments.front().section.torsional_stiffness / exact, 1, 0.0005);
  ExpectExactFrequencies(beam, kCalcTorsion, 0.001);
}

// Solid and hollow round shafts, their stiffness from the section's mesh, against exact elements with the
// closed form G pi (D^4 - d^4) / 32.
void ExpectClosedFormTorsion(bool hollow) {
  std::mt19937 random(17 + hollow);
  for (int i = 0; i < 4; ++i) {
    const double outer = std::uniform_real_distribution(30.0, 60.0)(random);
    const double inner = hollow ? outer * std::uniform_real_distribution(0.3, 0.7)(random) : 0;
    Beam beam = SampleBeam()
                    .Segment(1000, inner > 0 ? DrawnRoundWithHole(outer, 0, inner / 2) : DrawnRound(outer))
                    .ClampLeft()
                    .Disc(1000, 0.05);
    Progress silent;
    SegmentStiffnessByTorsion(beam, silent);
    Beam exact = beam;
    exact.segments.front().section.torsional_stiffness =
        80000 * std::numbers::pi * (std::pow(outer, 4) - std::pow(inner, 4)) / 32;
    SCOPED_TRACE(testing::Message() << "D " << outer << ", d " << inner);
    ExpectExactFrequencies(beam, kCalcTorsion, 0.0005, nullptr, &exact);
  }
}

TEST(Vibration, DrawnSolidShaftsTwistAsTheClosedFormSays) { ExpectClosedFormTorsion(false); }
TEST(Vibration, DrawnHollowShaftsTwistAsTheClosedFormSays) { ExpectClosedFormTorsion(true); }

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
  // Three equal spans on supports between the grid lines.
  expect_sine(Modes(Shaft().Supports({0, 1000.0 / 3, 2000.0 / 3, 1000})), 0, 3);
  expect_sine(Modes(Shaft().ClampLeft().Disc(0, 1), kCalcTorsion), 1, 1.5);
}

TEST(Vibration, SymmetricBeamOnLoadedSpringsHasASymmetricMode) {
  const VibrationModes modes =
      Modes(Shaft().Spring(0, 900).Spring(1000, 900).Mass(0, 9).Mass(1000, 9).Disc(0, 0.1).Disc(1000, 0.1));
  for (int row = 0; row < 50; ++row) EXPECT_NEAR(modes.shapes[100 - row] / modes.shapes[row], 1, 1e-5);
}

}  // namespace
}  // namespace kalvo::beam
