// Section properties and closed-form stresses against the formulas of strength of materials.
#include <gtest/gtest.h>

#include <chrono>

#include "core/analysis/section/boundary_stress.h"
#include "core/analysis/section/contour_proximity.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

TEST(SectionProperties, RectangleLacksOnlyTheCellsOwnInertia) {
  const SectionProperties section = PropertiesOf(Rectangle(100, 50));
  const double cells_own = 5000 * 0.5 * 0.5 / 12;
  EXPECT_DOUBLE_EQ(section.area, 5000);
  EXPECT_EQ(section.Centroid(), (Point2D{50, 25}));
  EXPECT_EQ(section.alpha, 0);
  EXPECT_NEAR(section.iu, 100 * 50 * 50 * 50 / 12.0 - cells_own, 1e-3);
  EXPECT_NEAR(section.iv, 50 * 100 * 100 * 100 / 12.0 - cells_own, 1e-3);
  EXPECT_DOUBLE_EQ(section.fibre_x, 50);
  EXPECT_DOUBLE_EQ(section.fibre_y, 25);
  EXPECT_DOUBLE_EQ(section.wu, section.iu / 25);
  EXPECT_DOUBLE_EQ(section.wv, section.iv / 50);
}

TEST(SectionProperties, DiscAndRing) {
  const SectionProperties disc = PropertiesOf(Disc(50));
  EXPECT_NEAR(disc.area / 7854, 1, 0.005);
  EXPECT_NEAR(disc.ix / 4.909e6, 1, 0.005);
  EXPECT_NEAR(disc.iy / 4.909e6, 1, 0.005);
  const SectionProperties ring = PropertiesOf(Ring(50, 25));
  EXPECT_NEAR(ring.ip / 9.204e6, 1, 0.005);
  EXPECT_EQ(ring.alpha, 0);
  EXPECT_NEAR(ring.wu, ring.iu / 50, 1e-6);
}

TEST(SectionProperties, PrincipalAxesFollowATurnedRectangle) {
  std::vector<Point2D> corners = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};
  for (Point2D& corner : corners) corner = RotateToAxes(-DegToRad(30), corner);
  const SectionProperties section = PropertiesOf(Polygon(corners));
  EXPECT_NEAR(RadToDeg(section.alpha), 30, 0.2);
  EXPECT_NEAR(section.iu / (100 * 50 * 50 * 50 / 12.0), 1, 0.01);
  EXPECT_NEAR(section.wv / (50 * 100 * 100 / 6.0), 1, 0.01);
  EXPECT_NEAR(section.iuv, 0, 1e-3);
  // The far corner of the turned box, (50, 25) from the centroid, in world axes.
  EXPECT_NEAR(section.fibre_x, 50 * std::cos(DegToRad(30)) - 25 * std::sin(DegToRad(30)), 0.3);
  EXPECT_NEAR(section.fibre_y, 50 * std::sin(DegToRad(30)) + 25 * std::cos(DegToRad(30)), 0.3);
}

TEST(SectionProperties, EqualMomentsWithAProductHaveDiagonalAxes) {
  EXPECT_EQ(PrincipalAngle(5, 5, 2), kPi / 4);
  EXPECT_EQ(PrincipalAngle(5, 5, -2), -kPi / 4);
  EXPECT_EQ(PrincipalAngle(5, 5, 1e-9), 0);

  const Drawing angle = EqualAngle(100, 10);
  EXPECT_NEAR(BoundaryStressRange(angle, PropertiesOf(angle), {.mx = 1e6})->max / 51.54, 1, 0.01);
}

TEST(SectionProperties, ALineHasNoAreaHoweverItIsRounded) {
  for (double height : {0.0, 1e-14, 1e-9})
    EXPECT_EQ(PropertiesOf(Rectangle(100, height)), SectionProperties{});
  EXPECT_EQ(PropertiesOf(Polygon({{0, 0}, {50, 50}, {100, 100}})), SectionProperties{});
  EXPECT_EQ(PropertiesOf(Drawing{}), SectionProperties{});
  EXPECT_NEAR(PropertiesOf(Rectangle(2e-4, 1e-4)).area, 2e-8, 3e-10);
}

TEST(SectionProperties, ASlenderStripIsMeasuredOnACoarserGridInsteadOfForMinutes) {
  EXPECT_NEAR(PropertiesOf(Rectangle(200, 1)).area, 200, 1e-6);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NEAR(PropertiesOf(Rectangle(1, 90000)).area / 90000, 1, 0.05);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST(SectionStress, CombinesTensionShearBendingAndTorsion) {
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
  const auto at = [&](double u, double v) {
    return stress.ClosedFormEquivalentStress(RotateToAxes(-0.3, {u, v}));
  };
  const LevelCrossings u = stress.StressLevelCrossingsU(2, 30);
  const LevelCrossings v = stress.StressLevelCrossingsV(-1, 30);
  for (double level : {at(u.tension, 2), at(u.compression, 2), at(-1, v.tension), at(-1, v.compression)}) {
    EXPECT_NEAR(level, 30, 1e-9);
  }
  const LevelCrossings below_shear = stress.StressLevelCrossingsU(2, 1);
  EXPECT_EQ(below_shear.tension, below_shear.compression);
}

TEST(BoundaryStress, FindsTheNeutralLineAndTheExtremeFibre) {
  Drawing half_disc;
  half_disc.surface.outer = {{half_disc.Add(NewArcEntity(ArcShapeBetween({{}, 50}, {50, 0}, {-50, 0}))),
                              half_disc.Add(NewSegmentEntity({{-50, 0}, {50, 0}}))}};
  for (const Drawing& drawing : {Rectangle(100, 50), Disc(50), half_disc}) {
    const SectionProperties section = PropertiesOf(drawing);
    const double top = 1e6 * (50 - section.yc) / section.iu;
    const ExtremeFibreStresses bent = StressAtExtremeFibres(drawing, section, {.mx = 1e6});
    EXPECT_NEAR(bent.at_least_normal, 0, 1e-9);
    EXPECT_NEAR(bent.at_largest_bending, top, 1e-9);
    EXPECT_NEAR(BoundaryStressRange(drawing, section, {.mx = 1e6})->max / top, 1, 0.01);

    const Resultants pull = {.n = 10 * section.area};
    EXPECT_NEAR(StressAtExtremeFibres(drawing, section, pull).at_least_normal, 10, 1e-9);
  }
}

TEST(ContourProximity, TheOuterContourWinsATie) {
  const Drawing ring = Ring(50, 30);
  EXPECT_EQ(NearestContourIndex(ring, {40, 0}), (ContourIndex{true, 0}));
  EXPECT_EQ(NearestSurfaceContour(ring, {39, 0}), &ring.surface.inner[0]);
  EXPECT_EQ(NearestSurfaceContour(Drawing{}, {}), nullptr);
}

}  // namespace
}  // namespace kalvo
