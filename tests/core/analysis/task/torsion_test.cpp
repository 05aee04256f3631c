// Torsion and bending of sections against exact solutions.
#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "core/analysis/mesh/mesh_generator.h"
#include "core/analysis/solver/hole_constants.h"
#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/solver/torsion.h"
#include "core/analysis/task/mesh_tasks.h"
#include "platform/matrix/matrix.h"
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

// What the shear of a solved mesh carries under the torque: its torque about the origin, and the torsion
// constant of its energy, Mz^2 / integral |tau|^2 (the strain energy Mz^2 / (2 G J) of the twist).
struct CarriedByShear {
  double torque = 0;
  double constant = 0;
};

CarriedByShear Carried(const Mesh& mesh, double mz) {
  double torque = 0, squares = 0;
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    const TriangleCorners p = mesh.Corners(mesh.triangles[i]);
    const Point2D shear{mesh.shear_x[i], mesh.shear_y[i]};
    torque += Cross2(TriangleCentroid(p[0], p[1], p[2]), shear) * TriangleArea(p);
    squares += Dot2(shear, shear) * TriangleArea(p);
  }
  return {torque, mz * mz / squares};
}

Drawing WithSquareHole(Drawing drawing, Point2D centre, double half) {
  drawing.surface.inner.push_back(
      AddPolygon(drawing, {centre + Point2D{-half, -half}, centre + Point2D{half, -half},
                           centre + Point2D{half, half}, centre + Point2D{-half, half}}));
  return drawing;
}

TEST(Torsion, TheConstantIsTheEnergyOfTheSolutionAndTheShearCarriesTheTorque) {
  const struct {
    const char* name;
    Drawing drawing;
  } cases[] = {
      {"tube 60 x 1.5", Ring(30, 28.5)},
      {"two unequal holes off the origin",
       WithHole(WithHole(Rectangle(100, 50), {{30, 25}, 8}), {{70, 20}, 12})},
      {"square tube", WithSquareHole(Rectangle(100, 100), {50, 50}, 40)},
  };
  for (const auto& [name, drawing] : cases) {
    Progress progress;
    Mesh mesh;
    const ElasticConstants steel;
    const double mz = 1e6;
    const auto result = RunTorsionStress(drawing, PropertiesOf(drawing), {.mz = mz}, steel, mesh, {progress});
    ASSERT_TRUE(result) << name;
    const CarriedByShear carried = Carried(mesh, mz);
    EXPECT_NEAR(carried.constant * result->compliance * steel.ShearModulus(), 1, 1e-9) << name;
    EXPECT_NEAR(carried.torque / mz, 1, 1e-9) << name;
  }
}

// Its side is 2 half, its corners are arcs of the radius, and it runs counter-clockwise.
Contour AddRoundedSquare(Drawing& drawing, Point2D centre, double half, double radius) {
  const Point2D corners[] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
  Contour contour;
  for (int i = 0; i < 4; ++i) {
    const Point2D corner = corners[i], ahead = (corners[(i + 1) % 4] - corner) / 2;
    const Point2D back = (corners[(i + 3) % 4] - corner) / 2;
    const Point2D from = centre + corner * half + back * radius, to = centre + corner * half + ahead * radius;
    const Circle2D arc{centre + corner * (half - radius), radius};
    contour.push_back(drawing.Add(NewArcEntity(ArcShapeBetween(arc, from, to))));
    const Point2D next = centre + corners[(i + 1) % 4] * half - ahead * radius;
    contour.push_back(drawing.Add(NewSegmentEntity({to, next})));
  }
  return contour;
}

// Tubes whose closed form is known: round ones of any wall, and thin square ones whose corners are rounded
// so that the wall keeps its thickness, for which the thin-walled formula 4 Am^2 t / s holds (Am the area
// inside the wall's middle line, s its length).
TEST(Torsion, TubesMatchTheirClosedForms) {
  std::mt19937 random(24);
  const auto between = [&](double low, double high) {
    return low + (high - low) * (random() / 4294967296.0);
  };
  double worst = 0;
  for (int i = 0; i < 30; ++i) {
    const bool round = i % 3 != 0;
    const double size = between(10, 200);  // the diameter or the side
    const double wall = size * (round ? between(0.02, 0.4) : between(0.02, 0.05));
    Drawing tube;
    double exact = 0;
    if (round) {
      tube = Ring(size / 2, size / 2 - wall);
      exact = kPi / 32 * (std::pow(size, 4) - std::pow(size - 2 * wall, 4));
    } else {
      const Point2D centre{between(-50, 50), between(-50, 50)};
      const double corner = size / 5;
      tube.surface.outer.push_back(AddRoundedSquare(tube, centre, size / 2, corner));
      tube.surface.inner.push_back(AddRoundedSquare(tube, centre, size / 2 - wall, corner - wall));
      const double middle = corner - wall / 2;
      const double area = std::pow(size - wall, 2) - (4 - kPi) * middle * middle;
      const double length = 4 * (size - wall) - (8 - 2 * kPi) * middle;
      exact = 4 * area * area * wall / length;
    }
    const double error = Twist(tube).constant / exact - 1;
    EXPECT_NEAR(error, 0, 0.015) << (round ? "round" : "square") << " tube " << size << " x " << wall;
    worst = std::max(worst, std::abs(error));
  }
  RecordProperty("worst", std::to_string(worst));
}

// Rounds and tubes drawn as circles or as polygons of 64 to 4096 sides on them. A circle's largest shear is
// T R / J. A polygon's is the largest in the middle of the outer sides: to first order in the turn of its
// corners, a boundary pushed in by the arches h(x) between them raises the shear of the round under it by
// (1/pi) integral (h(0) - h(x)) / x^2 dx = 2 ln 2 / n, on the radius R cos(pi / n) and under the polygons'
// own J, here their polar moment (their torsion constant differs from it by the square of the arches).
// Meshed 64 times finer, a round of 64 sides converges on +2.31 % over the circle's, the formula's
// +2.37 %. The inner polygon's corners, which go into the material, carry a shear that grows without
// bound towards them, as the distance to the power -2 / (n + 2); it reaches the sides' only where the
// wall is thin against the sides, and a tube of 64 sides keeps its wall at least half a side.
TEST(Torsion, RoundsDrawnAsCirclesOrPolygonsGetTheirLargestShear) {
  std::mt19937 random(28);
  const auto between = [&](double low, double high) {
    return low + (high - low) * (random() / 4294967296.0);
  };
  const auto round = [](Drawing& drawing, double radius, int sides) {
    if (sides == 0) return Contour{drawing.Add(NewCircleEntity({{}, radius}))};
    std::vector<Point2D> corners;
    for (int i = 0; i < sides; ++i) corners.push_back(PointAtAngle({{}, radius}, kTwoPi * i / sides));
    return AddPolygon(drawing, corners);
  };
  // The polar moment of the polygon of n sides on a circle of radius r, by its n triangles from the centre.
  const auto polar_moment = [](double r, int n) {
    if (n == 0) return kPi / 2 * std::pow(r, 4);
    const double angle = kTwoPi / n;
    return n * std::pow(r, 4) * std::sin(angle) * (2 + std::cos(angle)) / 12;
  };
  for (int i = 0; i < 24; ++i) {
    const double outer = between(5, 100);
    const int sides = i % 3 == 0 ? 0 : 64 << (random() % 7);
    const double thinnest = sides == 0 ? 0.97 : std::min(0.97, 1 - kPi / sides);
    const double inner = i % 2 ? outer * between(0.5, thinnest) : 0;
    Drawing drawing;
    drawing.surface.outer.push_back(round(drawing, outer, sides));
    if (inner > 0) drawing.surface.inner.push_back(round(drawing, inner, sides));
    const double polar = polar_moment(outer, sides) - (inner > 0 ? polar_moment(inner, sides) : 0);
    const double rise = sides == 0 ? 0 : 2 * std::numbers::ln2 / sides - kPi * kPi / (2.0 * sides * sides);
    const double exact = 1e6 * outer / polar * (1 + rise);
    EXPECT_NEAR(Twist(drawing).largest_shear / exact, 1, 0.015)
        << "R " << outer << ", r " << inner << ", " << sides << " sides";
  }
}

// A plate of unit square cells, each split along its rising diagonal, without the cells of two holes; the
// whole is symmetric about its middle, where a half turn takes each hole onto the other.
Mesh PlateWithTwoSquareHoles() {
  constexpr int kColumns = 40, kRows = 20;
  const auto in_hole = [](int column, int row) -> int {
    if (row < 5 || row >= 15) return -1;
    if (column >= 5 && column < 15) return 0;
    if (column >= 25 && column < 35) return 1;
    return -1;
  };
  Mesh mesh;
  std::vector<int> index((kColumns + 1) * (kRows + 1), -1);
  const auto node = [&](int column, int row) {
    int& at = index[row * (kColumns + 1) + column];
    if (at >= 0) return at;
    int marker = kInteriorMarker;
    if (column == 0 || row == 0 || column == kColumns || row == kRows) marker = kOuterMarker;
    for (int c : {column - 1, column}) {
      for (int r : {row - 1, row}) {
        if (in_hole(c, r) >= 0) marker = kFirstHoleMarker + in_hole(c, r);
      }
    }
    at = std::ssize(mesh.nodes);
    mesh.nodes.push_back({{1.0 * column, 1.0 * row}, marker});
    return at;
  };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      if (in_hole(column, row) >= 0) continue;
      const int a = node(column, row), b = node(column + 1, row);
      const int c = node(column, row + 1), d = node(column + 1, row + 1);
      mesh.triangles.push_back({a, b, d});
      mesh.triangles.push_back({a, d, c});
    }
  }
  return mesh;
}

TEST(Torsion, SymmetricHolesGetEqualConstantsAndTheirOpenAreas) {
  Progress progress;
  const Mesh mesh = PlateWithTwoSquareHoles();
  const StressFunction phi = *SolveStressFunction(mesh, 2, 1, {progress});
  EXPECT_GT(phi.hole_constants[0], 0);
  EXPECT_NEAR(phi.hole_constants[1] / phi.hole_constants[0], 1, 1e-12);
  EXPECT_EQ(phi.hole_areas, (Vector{100, 100}));
  for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
    const int hole = mesh.nodes[i].marker - kFirstHoleMarker;
    if (hole < 0) continue;
    EXPECT_NEAR(phi.values[i] / phi.hole_constants[hole], 1, 1e-12) << i;
  }
}

// An independent model of the stress function, by superposition: field 0 under the source with every
// contour at 0, field k + 1 at 1 on hole k and 0 elsewhere without source, each by its own solution; then
// the constants K that make field 0 + sum K_k field k + 1 stationary for the energy
//   1/2 integral |grad phi|^2 - source (integral phi + sum K_k open area k),
// from the dense system of the fields' mutual energies.
Vector SuperposedStressFunction(const Mesh& mesh, int holes, double source) {
  Progress progress;
  const Vector areas = OpenHoleAreas(mesh, holes);
  std::vector<Vector> fields;
  for (int field = 0; field <= holes; ++field) {
    SymmetricSystem system = AssembleLaplaceMatrix(mesh);
    for (const MeshTriangle& triangle : mesh.triangles) {
      for (int node : triangle) {
        if (field == 0) system.right_side[node] += source * TriangleArea(mesh.Corners(triangle)) / 3;
      }
    }
    for (int node = 0; node < std::ssize(mesh.nodes); ++node) {
      if (mesh.nodes[node].OnContour()) {
        system.PrescribeValue(node, field > 0 && mesh.nodes[node].marker == kFirstHoleMarker + field - 1);
      }
    }
    fields.push_back(SolveBySize(system, {progress}).value());
  }
  Matrix energies(holes);
  Vector right_side(holes);
  for (int k = 0; k < holes; ++k) right_side[k] = source * areas[k];
  for (const MeshTriangle& triangle : mesh.triangles) {
    const LinearTriangle element(mesh.Corners(triangle));
    const auto gradient = [&](int field) {
      return element.Gradient(fields[field][triangle[0]], fields[field][triangle[1]],
                              fields[field][triangle[2]]);
    };
    for (int k = 0; k < holes; ++k) {
      const Vector& field = fields[k + 1];
      right_side[k] +=
          source * element.area / 3 * (field[triangle[0]] + field[triangle[1]] + field[triangle[2]]) -
          element.area * Dot2(gradient(0), gradient(k + 1));
      for (int j = 0; j < holes; ++j) energies(k, j) += element.area * Dot2(gradient(j + 1), gradient(k + 1));
    }
  }
  const Vector constants = energies.Solve(right_side).value();
  Vector phi = fields[0];
  for (int k = 0; k < holes; ++k) {
    for (std::size_t node = 0; node < phi.size(); ++node) phi[node] += constants[k] * fields[k + 1][node];
  }
  return phi;
}

// Holes of three sizes in a rectangle, and the two square holes.
TEST(Torsion, TheStressFunctionIsThatOfTheSuperposition) {
  Drawing drawing = Rectangle(60, 30);
  for (const auto& [centre, radius] :
       {std::pair{Point2D{12, 15}, 6.0}, {Point2D{30, 12}, 3.0}, {Point2D{46, 17}, 8.0}}) {
    drawing = WithHole(drawing, {centre, radius});
  }
  Progress progress;
  for (const Mesh& mesh : {GenerateMesh(drawing, 1.5, progress), PlateWithTwoSquareHoles()}) {
    const int holes = std::ranges::max(mesh.nodes, {}, &MeshNode::marker).marker - kFirstHoleMarker + 1;
    ASSERT_GE(holes, 2);
    const StressFunction phi = *SolveStressFunction(mesh, holes, 2, {progress});
    const Vector expected = SuperposedStressFunction(mesh, holes, 2);
    const double largest = std::ranges::max(expected);
    for (std::size_t node = 0; node < expected.size(); ++node) {
      EXPECT_NEAR(phi.values[node], expected[node], 1e-12 * largest) << node;
    }
  }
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

// An eccentric normal force on a rectangle b x h: sigma = N / A (1 + 6 ex / b + 6 ey / h) at the corner
// towards which it lies, the largest stress of the section in tension and in compression alike.
struct EccentricForce {
  double force;
  Point2D at;
  double largest;
};
constexpr EccentricForce kEccentricForces[] = {{10000, {70, 35}, 2 * (1 + 1.2 + 1.2)},
                                               {-10000, {55, 27.5}, 2 * (1 + 0.3 + 0.3)}};

TEST(TorsionBendingTask, WithoutATorqueTheLargestStressIsThatOfTheCorner) {
  const Drawing plate = Rectangle(100, 50);
  for (const auto& [force, at, largest] : kEccentricForces) {
    Analysis analysis{.task = TaskType::kTorsionBending};
    analysis.loading.normal_forces = {{.point = at, .max_value = force}};
    ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
    EXPECT_NEAR(analysis.parameters.max_result, largest, 1e-9) << force;
  }
}

// With a torque the stresses come from the mesh, whose corners reach the extreme fibres: a twist too small to
// count leaves the largest stress that of the corner, as without one.
TEST(TorsionBendingTask, WithATorqueTheLargestStressIsStillThatOfTheCorner) {
  const Drawing plate = Rectangle(100, 50);
  for (const auto& [force, at, largest] : kEccentricForces) {
    Analysis analysis = Twisted(1e-3);
    analysis.loading.normal_forces = {{.point = at, .max_value = force}};
    ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
    ASSERT_FALSE(analysis.mesh.triangles.empty());
    EXPECT_NEAR(analysis.parameters.max_result, largest, 1e-9) << force;
  }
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
