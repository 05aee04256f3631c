// Section properties and closed-form stresses against the formulas of strength of materials.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "core/analysis/section/boundary_stress.h"
#include "core/analysis/section/contour_proximity.h"
#include "core/geometry/contour/contour_checks.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

// The box lies with a corner at the origin, so the centroid is off the origin and the moments must
// be taken about it. By b h^3 / 12, iu is about 1.04e6 and iv about 4.17e6: u stays along x
// although its moment is the smaller. Dividing by the formula makes the tolerance a relative one.
TEST(SectionProperties, RectangleHasItsExactMoments) {
  const SectionProperties section = PropertiesOf(Rectangle(100, 50));
  EXPECT_DOUBLE_EQ(section.area, 5000);
  EXPECT_DOUBLE_EQ(section.xc, 50);
  EXPECT_DOUBLE_EQ(section.yc, 25);
  EXPECT_EQ(section.alpha, 0);
  EXPECT_NEAR(section.iu / (100 * 50 * 50 * 50 / 12.0), 1, 1e-12);
  EXPECT_NEAR(section.iv / (50 * 100 * 100 * 100 / 12.0), 1, 1e-12);
  EXPECT_DOUBLE_EQ(section.fibre_x, 50);
  EXPECT_DOUBLE_EQ(section.fibre_y, 25);
  EXPECT_DOUBLE_EQ(section.wu, section.iu / 25);
  EXPECT_DOUBLE_EQ(section.wv, section.iv / 50);
}

TEST(SectionProperties, DiscAndRing) {
  const SectionProperties disc = PropertiesOf(Disc(50));
  EXPECT_NEAR(disc.area / (kPi * 50 * 50), 1, 1e-12);
  EXPECT_NEAR(disc.ix / (kPi * std::pow(50, 4) / 4), 1, 1e-12);
  EXPECT_NEAR(disc.iy / (kPi * std::pow(50, 4) / 4), 1, 1e-12);
  const SectionProperties ring = PropertiesOf(Ring(50, 25));
  EXPECT_NEAR(ring.ip / (kPi * (std::pow(50, 4) - std::pow(25, 4)) / 2), 1, 1e-12);
  // Every axis of a ring is principal, so an angle must be chosen, and it is zero exactly, not
  // merely nearly.
  EXPECT_EQ(ring.alpha, 0);
  EXPECT_NEAR(ring.wu, ring.iu / 50, 1e-6);
}

TEST(SectionProperties, PrincipalAxesFollowATurnedRectangle) {
  std::vector<Point2D> corners = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  // A negative angle turns the corner itself counterclockwise by 30 degrees, which is why alpha
  // comes out as plus 30.
  for (Point2D& corner : corners) corner = RotateToAxes(-DegToRad(30), corner);
  const SectionProperties section = PropertiesOf(Polygon(corners));
  EXPECT_NEAR(RadToDeg(section.alpha), 30, 1e-9);
  EXPECT_NEAR(section.iu / (100 * 50 * 50 * 50 / 12.0), 1, 1e-12);
  EXPECT_NEAR(section.wv / (50 * 100 * 100 / 6.0), 1, 1e-12);
  EXPECT_NEAR(section.iuv / section.iu, 0, 1e-12);
  // The far corner of the turned box, (50, 25) from the centroid, in world axes.
  EXPECT_NEAR(section.fibre_x, 50 * std::cos(DegToRad(30)) - 25 * std::sin(DegToRad(30)), 1e-9);
  // The fibre is about (30.8, 46.65), the corner farthest from both principal axes at once. It is
  // not the largest extent along world x, which the corner (50, -25) reaches at 55.8.
  EXPECT_NEAR(section.fibre_y, 50 * std::sin(DegToRad(30)) + 25 * std::cos(DegToRad(30)), 1e-9);
}

// Equal moments without a product leave no axis to prefer, however the square is turned and however far
// from the origin it lies; the rounding of the sums must not pick one.
TEST(SectionProperties, ASquareKeepsTheWorldAxesAndItsDigitsFarFromTheOrigin) {
  // At y = 36000 the second moment about the origin is near 1.3e13, against 8.3e6 about the
  // centroid. Taking the one from the other loses about six digits, which leaves too few for these
  // checks unless the sums are formed with care.
  for (const Point2D place : {Point2D{}, Point2D{6000, 36000}}) {
    for (const double turn : {0.0, 30.0, 45.0}) {
      std::vector<Point2D> corners = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
      for (Point2D& corner : corners) corner = place + RotateToAxes(-DegToRad(turn), corner);
      const SectionProperties section = PropertiesOf(Polygon(corners));
      EXPECT_EQ(section.alpha, 0) << place.x << ' ' << turn;
      EXPECT_NEAR(section.iu / (std::pow(100, 4) / 12), 1, 1e-9) << place.x << ' ' << turn;
      EXPECT_NEAR(section.iv / (std::pow(100, 4) / 12), 1, 1e-9) << place.x << ' ' << turn;
    }
  }
}

TEST(SectionProperties, EqualMomentsWithAProductHaveDiagonalAxes) {
  EXPECT_EQ(PrincipalAngle(5, 5, 2), kPi / 4);
  EXPECT_EQ(PrincipalAngle(5, 5, -2), -kPi / 4);
  // With equal moments any product would turn the axes by 45 degrees, so one that is tiny beside
  // the moments, here 1e-9 beside 5, counts as rounding and gives zero.
  EXPECT_EQ(PrincipalAngle(5, 5, 1e-9), 0);

  const Drawing angle = EqualAngle(100, 10);
  EXPECT_NEAR(BoundaryStressRange(angle, PropertiesOf(angle), {.mx = 1e6})->max / 51.54, 1, 0.01);
}

TEST(SectionProperties, ALineHasNoAreaHoweverItIsRounded) {
  for (double height : {0.0, 1e-14, 1e-9})
    EXPECT_EQ(PropertiesOf(Rectangle(100, height)), SectionProperties{});
  EXPECT_EQ(PropertiesOf(Polygon({{0, 0}, {50, 50}, {100, 100}})), SectionProperties{});
  EXPECT_EQ(PropertiesOf(Drawing{}), SectionProperties{});
  // A tiny section is still a section: its area of 2e-8 is less than the 1e-7 of the strip of
  // height 1e-9 above, which counts as a line. A cutoff on the area alone could not tell the two
  // apart.
  EXPECT_NEAR(PropertiesOf(Rectangle(2e-4, 1e-4)).area, 2e-8, 3e-10);
}

TEST(SectionProperties, ASlenderStripIsExactAndQuick) {
  EXPECT_NEAR(PropertiesOf(Rectangle(200, 1)).area, 200, 1e-12);
  // The proportions are 90000 to 1, so work that grew with the slenderness would show in the time.
  // The clock is a steady one, which changes of the system time do not disturb.
  const auto start = std::chrono::steady_clock::now();
  const SectionProperties strip = PropertiesOf(Rectangle(1, 90000));
  EXPECT_NEAR(strip.area / 90000, 1, 1e-12);
  EXPECT_NEAR(strip.ix / (std::pow(90000, 3) / 12), 1, 1e-9);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// The six integrals of the section record, by the formulas of the textbooks.
struct Moments {
  // In order, the integrals of 1, x, y, x^2, y^2 and xy over the area, about the world origin and
  // not the centroid, so that those of separate pieces simply add up. The helpers below fill them
  // by position, so the order matters.
  double a = 0, sy = 0, sx = 0, iyy0 = 0, ixx0 = 0, ixy0 = 0;

  Moments& operator+=(const Moments& m) {
    a += m.a, sy += m.sy, sx += m.sx, iyy0 += m.iyy0, ixx0 += m.ixx0, ixy0 += m.ixy0;
    return *this;
  }
  Moments& operator-=(const Moments& m) {
    // Subtraction negates each integral and adds it, so a new member has to appear here as well as
    // in the addition.
    return *this += Moments{-m.a, -m.sy, -m.sx, -m.iyy0, -m.ixx0, -m.ixy0};
  }
};

// The shoelace formulas, for a polygon running either way.
Moments PolygonMoments(const std::vector<Point2D>& vertices) {
  Moments m;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Point2D p = vertices[i], q = vertices[(i + 1) % vertices.size()];
    // Twice the signed area of the triangle from the origin to p and q. For a box 2 by 1 with a
    // corner at the origin the four values are 0, 2, 2 and 0, and half their sum is the area, 2.
    const double c = p.x * q.y - q.x * p.y;
    m += {c / 2,
          (p.x + q.x) * c / 6,
          (p.y + q.y) * c / 6,
          (p.x * p.x + p.x * q.x + q.x * q.x) * c / 12,
          (p.y * p.y + p.y * q.y + q.y * q.y) * c / 12,
          (2 * p.x * p.y + p.x * q.y + q.x * p.y + 2 * q.x * q.y) * c / 24};
  }
  // A clockwise polygon negates all six sums together, so all are turned back together. Taking
  // each by its absolute value would be wrong, as the first moments and the product may truly be
  // negative.
  return m.a < 0 ? Moments{} -= m : m;
}

Moments DiscMoments(Circle2D disc) {
  const auto [c, r] = disc;
  // The moment about a line through the disc's own centre; the rest is the shift to the origin.
  // The product has no such term, by symmetry.
  const double a = kPi * r * r, own = kPi * std::pow(r, 4) / 4;
  return {a, c.x * a, c.y * a, c.x * c.x * a + own, c.y * c.y * a + own, c.x * c.y * a};
}

// The half of a disc on the side of the unit normal n of its diameter: its centroid lies 4 r / 3 pi along
// n, and its moments about any line through the centre are pi r^4 / 8.
Moments HalfDiscMoments(Circle2D disc, Point2D n) {
  const auto [c, r] = disc;
  // The first moment about the diameter is the area times the centroid's distance: (pi r^2 / 2) (4
  // r / 3 pi) = 2 r^3 / 3.
  const double a = kPi * r * r / 2, first = 2 * std::pow(r, 3) / 3, own = kPi * std::pow(r, 4) / 8;
  // The second moments come from expanding (c + s)^2, with s measured from the centre of the
  // diameter. The middle term stays, because that centre is not the centroid of the half disc.
  return {a,
          c.x * a + n.x * first,
          c.y * a + n.y * first,
          c.x * c.x * a + 2 * c.x * n.x * first + own,
          c.y * c.y * a + 2 * c.y * n.y * first + own,
          c.x * c.y * a + (c.x * n.y + c.y * n.x) * first};
}

// A section and the integrals it must have. Whatever adds a contour to the drawing must add or
// subtract its moments too, or the two part.
struct RandomSection {
  Drawing drawing;
  Moments expected;
};

// A star-shaped polygon, or a convex one with half discs on some of its sides, anywhere near the origin,
// with up to three holes: discs, half discs and triangles. Contours run either way round, and segments
// are stored either way along them.
RandomSection MakeRandomSection(std::mt19937& random) {
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  const auto coin = [&] { return uniform(0, 1) < 0.5; };
  RandomSection section;
  Drawing& drawing = section.drawing;
  const auto segment = [&](Point2D a, Point2D b) {
    return drawing.Add(NewSegmentEntity(coin() ? Line2D{a, b} : Line2D{b, a}));
  };
  const bool convex = coin();
  const Point2D centre{uniform(-300, 300), uniform(-300, 300)};
  const int n = std::uniform_int_distribution(5, 9)(random);
  std::vector<Point2D> vertices;
  for (int k = 0; k < n; ++k) {
    const Circle2D around{centre, convex ? 50 : uniform(40, 60)};
    // Neighbours are 0.4 to 1.6 steps apart, so the vertices keep their order round the centre.
    // The widest gap, with five of them, is 115.2 degrees; with both ends at radius 40 the side
    // passes 40 cos 57.6 = 21.4 from the centre, which leaves room for the holes.
    vertices.push_back(PointAtAngle(around, (k + uniform(-0.3, 0.3)) * kTwoPi / n));
  }
  section.expected = PolygonMoments(vertices);
  Contour outer;
  for (int k = 0; k < n; ++k) {
    const Point2D a = vertices[k], b = vertices[(k + 1) % n];
    // Two half discs on neighbouring sides each take up a right angle outside their vertex, so
    // they stay apart there only while the inner angle is under 180 degrees. Hence only the convex
    // polygon has them.
    if (convex && coin()) {
      const Circle2D disc{Midpoint(a, b), Distance(a, b) / 2};
      outer.push_back(drawing.Add(NewArcEntity(ArcShapeBetween(disc, a, b))));
      // The vertices run counterclockwise, so the polygon lies to the left of a side and the half
      // disc to its right. The polygon is already counted in full, and only the bulge is added.
      section.expected += HalfDiscMoments(disc, -UnitNormal(b - a));
    } else {
      outer.push_back(segment(a, b));
    }
  }
  if (coin()) std::ranges::reverse(outer);
  drawing.surface.outer.push_back(outer);

  // The polygon holds the disc of radius 21 about its centre.
  std::vector<Circle2D> taken;
  const int holes = std::uniform_int_distribution(0, 3)(random);
  // Discs that come too near another are drawn again, but the tries are limited, so a section may
  // end with fewer holes than were asked for.
  for (int tries = 0; std::ssize(taken) < holes && tries < 100; ++tries) {
    const double r = uniform(2, 6);
    // The disc reaches at most 20 from the centre: one of radius 6 has its own centre within 14.
    const Circle2D disc{PointAtAngle({centre, uniform(0, 20 - r)}, uniform(0, kTwoPi)), r};
    // Each kind of hole lies within its disc, so keeping the discs half a unit apart keeps the
    // holes apart, whatever shape is chosen next.
    if (std::ranges::any_of(taken, [&](Circle2D other) {
          return Distance(other.centre, disc.centre) < other.radius + r + 0.5;
        })) {
      continue;
    }
    taken.push_back(disc);
    const double turn = uniform(0, kTwoPi);
    Contour hole;
    switch (std::uniform_int_distribution(0, 2)(random)) {
      case 0:
        hole = {drawing.Add(NewCircleEntity(disc))};
        section.expected -= DiscMoments(disc);
        break;
      case 1: {
        const Point2D from = PointAtAngle(disc, turn), to = PointAtAngle(disc, turn + kPi);
        hole = {drawing.Add(NewArcEntity(ArcShapeBetween(disc, from, to))), segment(to, from)};
        // The arc runs counterclockwise from turn to turn + pi, so its middle, and with it the
        // normal, points a quarter turn on.
        section.expected -= HalfDiscMoments(disc, PointAtAngle({{}, 1}, turn + kPi / 2));
        break;
      }
      default: {
        const std::vector<Point2D> corners = {PointAtAngle(disc, turn), PointAtAngle(disc, turn + 2.1),
                                              PointAtAngle(disc, turn + 4.2)};
        for (int k = 0; k < 3; ++k) hole.push_back(segment(corners[k], corners[(k + 1) % 3]));
        section.expected -= PolygonMoments(corners);
      }
    }
    if (coin()) std::ranges::reverse(hole);
    drawing.surface.inner.push_back(hole);
  }
  return section;
}

TEST(SectionProperties, RandomSectionsHaveTheMomentsOfTheirPolygonsDiscsAndHalfDiscs) {
  std::mt19937 random(24);
  for (int trial = 0; trial < 300; ++trial) {
    const auto [drawing, expected] = MakeRandomSection(random);
    // The expected sums hold only when no contour cuts another, so a crossing is a fault of the
    // generated section and ends the test.
    ASSERT_FALSE(SurfaceHasCrossing(drawing, drawing.surface)) << trial;
    const SectionProperties section = PropertiesOf(drawing);
    // The centroid's distance from the origin plus the section's own reach. First and second
    // moments can come near zero by cancelling, so their tolerances follow this size instead of
    // their values: for an area of 5000 and 360 here, 1.8e-4 and 0.065.
    const double far = 60 + std::hypot(expected.sy, expected.sx) / expected.a;
    const double first = 1e-10 * expected.a * far, second = first * far;
    EXPECT_NEAR(section.area, expected.a, 1e-10 * expected.a) << trial;
    EXPECT_NEAR(section.sy, expected.sy, first) << trial;
    EXPECT_NEAR(section.sx, expected.sx, first) << trial;
    EXPECT_NEAR(section.iyy0, expected.iyy0, second) << trial;
    EXPECT_NEAR(section.ixx0, expected.ixx0, second) << trial;
    EXPECT_NEAR(section.ixy0, expected.ixy0, second) << trial;
  }
}

// The material is what lies inside an outer contour and inside no inner one, as for the points that the
// mesh tests; contours that touch share only their line.
TEST(SectionProperties, NestedAndTouchingContoursBoundWhatTheSurfaceHolds) {
  using Squares = std::vector<std::array<double, 3>>;  // x, y of the lower left corner, side
  // The contours are not counted by parity. A square of 20 inside the hole of 60 adds nothing,
  // whether marked outer or inner: both cases leave 10000 - 3600 = 6400. Overlapping outer
  // contours count once, and with no material left the centroid is reported as zero.
  const struct {
    const char* name;
    Squares outer, inner;
    double area, xc;
  } cases[] = {
      {"island in a hole", {{0, 0, 100}, {40, 40, 20}}, {{20, 20, 60}}, 6400, 50},
      {"hole in a hole", {{0, 0, 100}}, {{20, 20, 60}, {40, 40, 20}}, 6400, 50},
      {"hole beside the section", {{0, 0, 100}}, {{200, 0, 20}}, 10000, 50},
      {"outer within outer", {{0, 0, 100}, {20, 20, 30}}, {}, 10000, 50},
      {"outline marked twice", {{0, 0, 100}, {0, 0, 100}}, {}, 10000, 50},
      {"side by side", {{0, 0, 100}, {100, 0, 100}}, {}, 20000, 100},
      {"notch on the side", {{0, 0, 100}}, {{0, 40, 20}}, 9600, (10000 * 50 - 400 * 10) / 9600.0},
      {"section within a hole", {{40, 40, 20}}, {{0, 0, 100}}, 0, 0},
  };
  for (const auto& [name, outer, inner, area, xc] : cases) {
    Drawing drawing;
    const auto add = [&](std::vector<Contour>& contours, const Squares& squares) {
      for (const auto [x, y, side] : squares)
        contours.push_back(AddPolygon(drawing, {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}));
    };
    add(drawing.surface.outer, outer);
    add(drawing.surface.inner, inner);
    ASSERT_FALSE(SurfaceHasCrossing(drawing, drawing.surface)) << name;
    const SectionProperties section = PropertiesOf(drawing);
    EXPECT_NEAR(section.area, area, 1e-9) << name;
    EXPECT_NEAR(section.xc, xc, 1e-9) << name;
  }
}

TEST(SectionStress, CombinesTensionShearBendingAndTorsion) {
  // Round numbers to follow by hand at (3, 4), which is 5 from the centroid. Shear of 600 and 800
  // gives 1000 / 100 = 10, weighted by the root of 3; a torque of 600 gives 600 * 5 / 3000 = 1,
  // hence the root of 16 + 3.
  const SectionProperties section = {.area = 100, .iu = 1000, .iv = 2000, .ip = 3000};
  const struct {
    Resultants forces;
    double normal;
    double equivalent;
  } cases[] = {{{.n = 1000}, 10, 10},
               {{.qx = 600, .qy = 800}, 0, 10 * std::sqrt(3)},
               {{.mx = 1000}, 4, 4},
               {{.my = 2000}, -3, 3},
               {{.n = 400, .mz = -600}, 4, std::sqrt(16 + 3)}};
  for (const auto& [forces, normal, equivalent] : cases) {
    const SectionStress stress(section, forces);
    EXPECT_NEAR(stress.NormalStress({3, 4}), normal, 1e-12);
    EXPECT_NEAR(stress.ClosedFormEquivalentStress({3, 4}), equivalent, 1e-12);
  }
}

TEST(SectionStress, LevelCrossingsHaveTheirLevel) {
  const SectionProperties section = {.area = 100, .alpha = 0.3, .iu = 1000, .iv = 2000, .ip = 3000};
  const SectionStress stress(section, {.n = 300, .qx = 200, .mx = 5000, .my = -7000});
  // Takes a point on the principal axes and turns it back by alpha, since the stress is asked for
  // in world axes from the centroid.
  const auto at = [&](double u, double v) {
    return stress.ClosedFormEquivalentStress(RotateToAxes(-0.3, {u, v}));
  };
  // The first argument is the coordinate held fixed, here v = 2, and the result is the two values
  // of u. The shear stress is 2, so the normal stress 13 + 3.5 u must reach plus or minus the root
  // of 900 - 12, at about u = 4.8 and -12.2.
  const LevelCrossings u = stress.StressLevelCrossingsU(2, 30);
  const LevelCrossings v = stress.StressLevelCrossingsV(-1, 30);
  for (double level : {at(u.tension, 2), at(u.compression, 2), at(-1, v.tension), at(-1, v.compression)}) {
    EXPECT_NEAR(level, 30, 1e-9);
  }
  // Shear alone already gives 2 times the root of 3, about 3.46, so no point has a level of 1. The
  // two crossings then fall together exactly.
  const LevelCrossings below_shear = stress.StressLevelCrossingsU(2, 1);
  EXPECT_EQ(below_shear.tension, below_shear.compression);
}

TEST(BoundaryStress, FindsTheNeutralLineAndTheExtremeFibre) {
  Drawing half_disc;
  half_disc.surface.outer = {{half_disc.Add(NewArcEntity(ArcShapeBetween({{}, 50}, {50, 0}, {-50, 0}))),
                              half_disc.Add(NewSegmentEntity({{-50, 0}, {50, 0}}))}};
  for (const Drawing& drawing : {Rectangle(100, 50), Disc(50), half_disc}) {
    const SectionProperties section = PropertiesOf(drawing);
    // All three shapes reach up to y = 50, and no fibre lies farther from the centroid than that
    // one. For the half disc, yc is 21.2, so the top is 28.8 away and the flat side only 21.2.
    const double top = 1e6 * (50 - section.yc) / section.iu;
    const ExtremeFibreStresses bent = StressAtExtremeFibres(drawing, section, {.mx = 1e6});
    EXPECT_NEAR(bent.at_least_normal, 0, 1e-9);
    EXPECT_NEAR(bent.at_largest_bending, top, 1e-9);
    EXPECT_NEAR(BoundaryStressRange(drawing, section, {.mx = 1e6})->max / top, 1, 0.01);

    // A plain pull gives the same 10 everywhere, so even the point of least normal stress must
    // show it; there is no neutral line to find.
    const Resultants pull = {.n = 10 * section.area};
    EXPECT_NEAR(StressAtExtremeFibres(drawing, section, pull).at_least_normal, 10, 1e-9);
  }
}

TEST(ContourProximity, TheOuterContourWinsATie) {
  const Drawing ring = Ring(50, 30);
  // At x = 40 both circles are 10 away, and the flag true stands for an outer contour. At 39 the
  // inner one is nearer, 9 against 11.
  EXPECT_EQ(NearestContourIndex(ring, {40, 0}), (ContourIndex{true, 0}));
  // The result points into the drawing's own list, not to a copy, so the drawing must outlive it.
  EXPECT_EQ(NearestSurfaceContour(ring, {39, 0}), &ring.surface.inner[0]);
  EXPECT_EQ(NearestSurfaceContour(Drawing{}, {}), nullptr);
}

}  // namespace
}  // namespace kalvo
