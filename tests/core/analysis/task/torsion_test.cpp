// Torsion and bending of sections against exact solutions.
#include <gtest/gtest.h>

#include "core/analysis/solver/hole_constants.h"
#include "core/analysis/task/mesh_tasks.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

struct Torsion {
  double constant;
  double largest_shear;  // under 1e6 N mm
};

Torsion Twist(const Drawing& drawing) {
  Progress progress;
  Mesh mesh;
  const ElasticConstants steel;
  const auto result = RunTorsionStress(drawing, PropertiesOf(drawing), {.mz = 1e6}, steel, mesh, {progress});
  return {1 / result->compliance / steel.ShearModulus(), result->stress.range.max / std::sqrt(3)};
}

TEST(Torsion, MatchesTheExactSolutions) {
  const struct {
    const char* name;
    Drawing drawing;
    Torsion exact;
    Torsion tolerance;
  } cases[] = {
      {"rectangle", Rectangle(100, 50), {2.8585e6, 16.27}, {0.01, 0.06}},
      {"circle", Disc(50), {9.817e6, 5.093}, {0.01, 0.05}},
      {"ring", Ring(50, 25), {9.204e6, 5.433}, {0.02, 0.06}},
      {"a side through grid points", Polygon({{0, 0}, {100, 0}, {100, 100}}), {2.609e6, 18.05}, {0.01, 0.08}},
      {"a hole between grid points",
       WithHole(Rectangle(100, 100), {{50, 50}, 2}),
       {1.406e7, 4.8},
       {0.01, 0.06}},
  };
  for (const auto& [name, drawing, exact, tolerance] : cases) {
    const Torsion found = Twist(drawing);
    EXPECT_NEAR(found.constant / exact.constant, 1, tolerance.constant) << name;
    EXPECT_NEAR(found.largest_shear / exact.largest_shear, 1, tolerance.largest_shear) << name;
  }
}

TEST(Torsion, ASectionThatFillsLittleOfItsBoxGetsItsFullMesh) {
  EXPECT_NEAR(Twist(EqualAngle(100, 2)).constant / 524, 1, 0.1);
}

TEST(Torsion, ShearTurnsWithTheTorqueAndBalancesIt) {
  const Drawing ring = Ring(50, 25);
  Analysis analysis = Twisted(-1e6);
  ASSERT_EQ(Calculate(ring, analysis), std::nullopt);
  const Mesh& mesh = analysis.mesh;
  double torque = 0;
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    const TriangleCorners p = mesh.Corners(mesh.triangles[i]);
    torque +=
        Cross2(TriangleCentroid(p[0], p[1], p[2]), {mesh.shear_x[i], mesh.shear_y[i]}) * TriangleArea(p);
  }
  EXPECT_NEAR(torque / -1e6, 1, 0.01);
  // The grid holds about 2903 triangles; the cells along both circles are split.
  EXPECT_GT(std::ssize(mesh.triangles), 2903 - 300);
}

TEST(Torsion, SymmetricHolesGetEqualConstants) {
  const Drawing plate = WithHole(WithHole(Rectangle(100, 50), {{25, 25}, 10}), {{75, 25}, 10});
  Progress progress;
  const std::vector<HoleValue> holes = SolveHoleValues(plate, 1, 2.5, {progress}).value();
  EXPECT_GT(holes[0].constant, 0);
  EXPECT_NEAR(holes[0].constant.value(), holes[1].constant.value(), 1e-9);
  EXPECT_NEAR(holes[0].area / (kPi * 100), 1, 0.05);
}

TEST(Torsion, FailsRatherThanGiveAMeaninglessResult) {
  Mesh mesh;
  Progress progress;
  const SectionProperties section = PropertiesOf(Disc(50));
  EXPECT_EQ(RunTorsionStress(Ring(50, 60), section, {.mz = 1}, {}, mesh, {progress}).failure(),
            AnalysisFailure::kNoTriangles);
  EXPECT_EQ(RunTorsionStress(Disc(50), section, {.mz = 1}, {.young = 0}, mesh, {progress}).failure(),
            AnalysisFailure::kNoTorsionalStiffness);
  EXPECT_EQ(RunTorsionStress(Disc(50), section, {.mz = 1e308}, {}, mesh, {progress}).failure(),
            AnalysisFailure::kNotFinite);
  EXPECT_EQ(mesh, Mesh{});
}

TEST(TorsionBendingTask, WithoutATorqueUsesTheClosedFormAndDropsTheMesh) {
  const Drawing bar = Rectangle(10, 10);
  Analysis analysis = Twisted(1000);
  ASSERT_EQ(Calculate(bar, analysis), std::nullopt);
  ASSERT_FALSE(analysis.mesh.triangles.empty());

  analysis.loading = {.normal_forces = {{.point = analysis.section.Centroid(), .max_value = 1000}}};
  analysis.parameters.yield_strength = 200;
  ASSERT_EQ(Calculate(bar, analysis), std::nullopt);
  EXPECT_EQ(analysis.mesh, Mesh{});
  EXPECT_NEAR(analysis.parameters.min_result, 10, 1e-9);
  EXPECT_NEAR(analysis.parameters.max_result, 10, 1e-9);
  EXPECT_NEAR(analysis.parameters.strength_safety, 40, 1e-6);
  EXPECT_NEAR(analysis.parameters.yield_safety, 20, 1e-6);
}

TEST(TorsionBendingTask, AFailedSolutionLeavesNoSafetyFactors) {
  const Drawing bar = Rectangle(10, 10);
  Analysis analysis = Twisted(1000);
  ASSERT_EQ(Calculate(bar, analysis), std::nullopt);
  ASSERT_GT(analysis.parameters.strength_safety, 0);

  analysis.parameters.material.young = 0;
  EXPECT_EQ(Calculate(bar, analysis), AnalysisFailure::kNoTorsionalStiffness);
  EXPECT_EQ(analysis.parameters.max_result, 0);
  EXPECT_EQ(analysis.parameters.strength_safety, 0);
  EXPECT_EQ(analysis.parameters.yield_safety, 0);
}

}  // namespace
}  // namespace kalvo
