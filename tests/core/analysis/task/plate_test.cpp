// Plane stress and heat conduction against exact solutions, and the inputs that they refuse.
#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "core/analysis/mesh/mesh_generator.h"
#include "core/analysis/solver/heat.h"
#include "core/analysis/task/mesh_tasks.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

Point2D DisplacementAt(const Mesh& mesh, Point2D point) {
  return mesh.displacements[*FindNearestNode(mesh.nodes, point)];
}

// Also where two holes lie far nearer to each other than a cell: each rim carries its own pull only. And
// with the pull in runs that meet between two nodes, where the cells are coarser than near the holes: the
// runs share the edge there.
TEST(PlaneStress, AUniformPullIsExactInEveryTriangle) {
  const Drawing plates[] = {
      WithHole(Rectangle(150, 66), {{75, 33}, 18}),
      WithHole(WithHole(Rectangle(96.46, 72.14), {{44.95, 31.23}, 3.837}), {{47.14, 34.94}, 0.46}),
  };
  for (const Drawing& plate : plates) {
    for (const bool in_runs : {false, true}) {
      Analysis analysis = PulledAllAround(plate, 100);
      if (in_runs) {
        const Box2D box = *ContoursBoundingBox(plate);
        const Circle2D hole = *plate.ShapeOf<Circle2D>(plate.surface.inner[0][0]);
        const EntityHandle bottom = plate.surface.outer[0][0], right = plate.surface.outer[0][kRightSide];
        const Point2D on_bottom = {0.377 * box.right, 0}, on_right = {box.right, 0.611 * box.top};
        const Point2D on_hole[] = {PointAtAngle(hole, 1), PointAtAngle(hole, 4)};
        BoundaryLoadRun& around = analysis.loading.boundary_loads[0];
        around[0] = {{bottom, on_bottom, {box.right, 0}}, 100};
        around[1] = {{right, {box.right, 0}, on_right}, 100};
        analysis.loading.boundary_loads.push_back({{{bottom, {0, 0}, on_bottom}, 100}});
        analysis.loading.boundary_loads.push_back({{{right, on_right, {box.right, box.top}}, 100}});
        analysis.loading.boundary_loads[1] = {{{plate.surface.inner[0][0], on_hole[0], on_hole[1]}, 100}};
        analysis.loading.boundary_loads.push_back(
            {{{plate.surface.inner[0][0], on_hole[1], on_hole[0]}, 100}});
      }
      ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
      const std::vector<double>& stresses = analysis.mesh.task_array;
      ASSERT_EQ(stresses.size(), 3 * analysis.mesh.triangles.size());
      for (std::size_t i = 0; i < stresses.size(); ++i) {
        ASSERT_NEAR(stresses[i], i % 3 == 2 ? 0 : 100, 1e-6)
            << i << " of " << plate.surface.inner.size() << (in_runs ? ", in runs" : "");
      }
    }
  }
}

TEST(PlaneStress, APulledPlateIsInTensionAndStretches) {
  const Drawing plate = Rectangle(100, 50);
  Analysis analysis = PulledAtOneEnd(plate, 100);
  ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
  const Mesh& mesh = analysis.mesh;
  EXPECT_NEAR(mesh.task_array[3 * *FindTriangleWithNode(mesh, *FindNearestNode(mesh.nodes, {50, 25}))], 100,
              5);
  EXPECT_NEAR(DisplacementAt(mesh, {100, 25}).x / 0.05, 1, 0.05);
  EXPECT_NEAR(DisplacementAt(mesh, {100, 25}).y, 0, 1e-3);  // as symmetric as the plate

  const double thin = mesh.largest_displacement;
  analysis.parameters.thickness = 2;
  ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
  EXPECT_NEAR(mesh.largest_displacement, thin / 2, 1e-9);
}

// Held only against the pull, a bar is in uniform tension, which linear triangles give exactly, provided
// that the mesh reaches the corners of the loaded end. Corners off every grid line, in both sweeps.
TEST(PlaneStress, ABarHeldOnlyAgainstThePullStretchesExactly) {
  for (const auto& [width, height] : {std::pair{100.0, 50.0}, {37.3, 81.7}, {61.9, 13.4}}) {
    const Drawing bar = Rectangle(width, height);
    Analysis analysis = PulledAtOneEnd(bar, 100);
    analysis.loading.boundary_fixings[0][0].kind = FixingKind::kX;
    analysis.loading.point_fixings = {{FixingKind::kY, {0, height / 2}}};
    ASSERT_EQ(Calculate(bar, analysis), std::nullopt) << width;
    const Mesh& mesh = analysis.mesh;

    const double strain = 100 / analysis.parameters.material.young;
    const MeshNode& held = mesh.nodes[*FindNearestNode(mesh.nodes, {0, height / 2})];
    for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
      const Point2D p = mesh.nodes[i].point;
      ASSERT_NEAR(mesh.displacements[i].x, strain * p.x, 1e-9) << width << " at " << p.x << ", " << p.y;
      ASSERT_NEAR(mesh.displacements[i].y, -0.3 * strain * (p.y - held.point.y), 1e-9) << width;
    }
    EXPECT_NEAR(analysis.parameters.min_result, 100, 1e-6) << width;
    EXPECT_NEAR(analysis.parameters.max_result, 100, 1e-6) << width;
  }
}

TEST(PlaneStress, ACantileverBendsAsABeam) {
  const Drawing beam = Rectangle(200, 20);
  Analysis analysis = PulledAtOneEnd(beam, 0);
  analysis.loading.tangential_forces = {TangentialForce({200, 10}, {0, -100})};
  ASSERT_EQ(Calculate(beam, analysis), std::nullopt);
  EXPECT_NEAR(DisplacementAt(analysis.mesh, {200, 10}).y / -2.016, 1, 0.05);
}

// A fin of 60 x 2 on a block of 40 x 40, thinner than two of the block's cells, bends under 1 N/mm as a
// cantilever: q L^4 / (8 E I). Triangles one or two across it would be several times too stiff.
TEST(PlaneStress, AThinFinBendsAsACantilever) {
  const Drawing block =
      Polygon({{0, 0}, {40, 0}, {40, 19}, {100, 19}, {100, 21}, {40, 21}, {40, 40}, {0, 40}});
  Analysis analysis{.task = TaskType::kPlaneStress};
  analysis.loading.boundary_fixings = {{{Side(block, 7), FixingKind::kBoth}}};
  analysis.loading.boundary_loads = {{{Side(block, 4), 1}}};
  ASSERT_EQ(Calculate(block, analysis), std::nullopt);
  const double stiffness = analysis.parameters.material.young * std::pow(2, 3) / 12;
  EXPECT_NEAR(analysis.mesh.largest_displacement / (std::pow(60, 4) / (8 * stiffness)), 1, 0.05);
}

TEST(PlaneStress, ARingUnderPressureHasNoCracks) {
  const Drawing ring = Ring(60, 16);
  Analysis analysis{.task = TaskType::kPlaneStress};
  analysis.loading.boundary_loads = {AllAround(ring, ring.surface.inner[0], -10)};
  analysis.loading.point_fixings = LeastSupports(ring);
  ASSERT_EQ(Calculate(ring, analysis), std::nullopt);
  EXPECT_NEAR(analysis.parameters.max_result / 18.7, 1, 0.15);
}

// The largest difference between the nodal temperatures and the exact field.
double TemperatureError(const Mesh& mesh, auto exact) {
  double error = 0;
  for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
    error = std::max(error, std::abs(mesh.task_array[i] - exact(mesh.nodes[i].point)));
  }
  return error;
}

TEST(Heat, FallsLinearlyAlongASlab) {
  const Drawing slab = Rectangle(100, 50);
  Analysis analysis = HeatedAtTheEnds(slab, 100, 20);
  ASSERT_EQ(Calculate(slab, analysis), std::nullopt);
  EXPECT_LT(TemperatureError(analysis.mesh, [](Point2D p) { return 100 - 0.8 * p.x; }), 1);

  analysis = HeatedAtTheEnds(slab, -50, 10);
  ASSERT_EQ(Calculate(slab, analysis), std::nullopt);
  EXPECT_NEAR(analysis.parameters.min_result, -50, 1);
  EXPECT_NEAR(analysis.parameters.max_result, 10, 1);
}

TEST(Heat, FallsLogarithmicallyThroughARing) {
  const Drawing ring = Ring(50, 25);
  Analysis analysis{.task = TaskType::kHeat};
  analysis.loading.boundary_loads = {AllAround(ring, ring.surface.inner[0], 100),
                                     AllAround(ring, ring.surface.outer[0], 20)};
  ASSERT_EQ(Calculate(ring, analysis), std::nullopt);
  EXPECT_LT(TemperatureError(analysis.mesh, [](Point2D p) { return 100 - 80 * std::log2(Length(p) / 25); }),
            0.3);
}

TEST(Tasks, RefuseMissingInputAndSingularSystems) {
  const Drawing plate = Rectangle(100, 50);
  Drawing two_plates = plate;
  two_plates.surface.outer.push_back(AddPolygon(two_plates, {{120, 0}, {150, 0}, {150, 50}, {120, 50}}));
  const Analysis pulled = PulledAtOneEnd(plate, 100);
  const auto fixed_at = [&](PointFixingList fixings) {
    Analysis analysis = pulled;
    analysis.loading.boundary_fixings.clear();
    analysis.loading.point_fixings = std::move(fixings);
    return analysis;
  };
  using enum AnalysisFailure;
  struct {
    Drawing drawing;
    Analysis analysis;
    AnalysisFailure failure;
  } cases[] = {
      {Drawing{}, Twisted(1), kNoSurface},
      {Rectangle(100, 1e-13), Twisted(1), kTouchingContours},  // a shape of no area touches itself
      {plate, {.task = TaskType::kTorsionBending}, kNoForces},
      {plate, Twisted(0), kNoForces},
      {plate, {.task = TaskType::kPlaneStress, .loading = {.normal_forces = {Force{}}}}, kNoForces},
      {plate, {.task = TaskType::kHeat}, kNoTemperatures},
      {plate, fixed_at({}), kNoFixings},
      {plate, fixed_at({{FixingKind::kBoth, {0, 0}}}), kLooselyFixed},
      {plate, fixed_at({{FixingKind::kBoth, {0, 0}}, {FixingKind::kX, {90, 0}}}), kLooselyFixed},
      {two_plates, pulled, kLooselyFixed},
      {two_plates, HeatedAtTheEnds(plate, 100, 20), kTemperatureUndefined},
      {plate, PulledAtOneEnd(plate, 1e308), kNotFinite},
      {Disc(1e156), Twisted(1), kSectionTooLarge},            // its area is beyond every number
      {Rectangle(1e80, 1e80), Twisted(1), kSectionTooLarge},  // its second moments are
  };
  for (auto& c : cases) {
    EXPECT_EQ(Calculate(c.drawing, c.analysis), c.failure) << "case " << &c - cases;
    EXPECT_EQ(c.analysis.mesh, Mesh{});
  }
}

// An outer contour inside a hole bounds no material, so that what lies on it would reach no triangle.
TEST(Tasks, RefuseALoadOrFixingOnAnIslandInAHole) {
  Drawing plate = WithHole(Rectangle(100, 50), {{50, 25}, 20});
  plate.surface.outer.push_back({plate.Add(NewCircleEntity({{50, 25}, 5}))});
  const Contour& island = plate.surface.outer[1];
  Analysis pulled = PulledAtOneEnd(plate, 100);
  Analysis pressed = pulled, held = pulled, heated = HeatedAtTheEnds(plate, 100, 20);
  pressed.loading.boundary_loads.push_back(AllAround(plate, island, 50));
  const BoundaryPiece upper_half = AllAround(plate, island, 0).front();  // a circle has no ends
  held.loading.boundary_fixings.push_back({{upper_half, FixingKind::kBoth}});
  heated.loading.boundary_loads.push_back(AllAround(plate, island, 500));
  for (Analysis* analysis : {&pressed, &held, &heated}) {
    EXPECT_EQ(Calculate(plate, *analysis), AnalysisFailure::kOffSurface) << analysis - &pressed;
    EXPECT_EQ(analysis->mesh, Mesh{});
  }
  EXPECT_EQ(Calculate(plate, pulled), std::nullopt);
  Analysis hole_pressed = pulled;
  hole_pressed.loading.boundary_loads.push_back(AllAround(plate, plate.surface.inner[0], 50));
  EXPECT_EQ(Calculate(plate, hole_pressed), std::nullopt);
}

// Its boundary would reach no node of the mesh, as that of a hole too small for it does.
TEST(Tasks, RefuseAHoleOutsideTheMaterialForWhatItIs) {
  const Drawing plate = WithHole(Rectangle(100, 50), {{200, 25}, 10});
  Analysis pulled = PulledAtOneEnd(plate, 100), twisted = Twisted(1000);
  EXPECT_EQ(Calculate(plate, pulled), AnalysisFailure::kHoleOutside);
  EXPECT_EQ(Calculate(plate, twisted), AnalysisFailure::kHoleOutside);
  EXPECT_EQ(FailureText(AnalysisFailure::kHoleOutside), "Ошибка: отверстие лежит вне материала");
}

// The out-of-balance of the linear-triangle equations at each node, in unknowns of `width` per node: the
// conduction matrix for one, the plane-stress stiffness for two; and beside it the sum of the sizes of
// the terms, which sets the scale of rounding.
struct Residual {
  std::vector<double> value, scale;
};
Residual ResidualOf(const Mesh& mesh, const std::vector<double>& unknowns, int width,
                    const ElasticConstants& material = {}) {
  Residual residual{std::vector<double>(unknowns.size()), std::vector<double>(unknowns.size())};
  const double e = material.young / (1 - material.poisson * material.poisson), nu = material.poisson;
  for (const MeshTriangle& triangle : mesh.triangles) {
    const TriangleCorners p = mesh.Corners(triangle);
    double b[3], c[3];
    for (int j = 0; j < 3; ++j) {
      b[j] = p[(j + 1) % 3].y - p[(j + 2) % 3].y;
      c[j] = p[(j + 2) % 3].x - p[(j + 1) % 3].x;
    }
    const double twice_area = b[0] * c[1] - b[1] * c[0];
    const double f = 1 / (2 * std::abs(twice_area));
    for (int j = 0; j < 3; ++j) {
      for (int k = 0; k < 3; ++k) {
        // Rows of node j, columns of node k.
        std::vector<std::vector<double>> block{{f * (b[j] * b[k] + c[j] * c[k])}};
        if (width == 2) {
          const double s = (1 - nu) / 2;
          block = {{e * f * (b[j] * b[k] + s * c[j] * c[k]), e * f * (nu * b[j] * c[k] + s * c[j] * b[k])},
                   {e * f * (nu * c[j] * b[k] + s * b[j] * c[k]), e * f * (c[j] * c[k] + s * b[j] * b[k])}};
        }
        for (int r = 0; r < width; ++r) {
          for (int q = 0; q < width; ++q) {
            const double term = block[r][q] * unknowns[width * triangle[k] + q];
            residual.value[width * triangle[j] + r] += term;
            residual.scale[width * triangle[j] + r] += std::abs(term);
          }
        }
      }
    }
  }
  return residual;
}

// A hole 0.006 from a smaller one, far nearer than the finest cell: the small one heated or held all around,
// the large one insulated or free, where no heat or force enters, so that every node of it is in balance.
// The heat driver's own mesh splits its cells finer than the gap; under the plate's limits the cells there
// stay more than four times wider.
TEST(Tasks, AHoleBesideAHeatedOrHeldOneStaysInsulatedOrFree) {
  const Drawing plate =
      WithHole(WithHole(Rectangle(96.46, 72.14), {{44.95, 31.23}, 3.837}), {{47.1374, 34.9356}, 0.46});
  const Contour& heated = plate.surface.inner[1];
  Analysis heat{.task = TaskType::kHeat};
  heat.loading.boundary_loads = {AllAround(plate, heated, 100), AllAround(plate, plate.surface.outer[0], 20)};
  Progress progress;
  double step = 0;
  const double box = 96.46 * 72.14, area = box - kPi * (3.837 * 3.837 + 0.46 * 0.46);
  heat.mesh = GenerateMesh(plate, std::sqrt(box / std::trunc(box / area * 2103) * 2), progress,
                           {32767 / 2, 32767 / 3}, &step);
  const Solved<Vector> temperatures =
      SolveHeat(heat.mesh, plate, heat.loading.boundary_loads, step, progress);
  ASSERT_TRUE(temperatures);
  heat.mesh.task_array = *temperatures;
  Analysis held{.task = TaskType::kPlaneStress};
  for (const BoundaryLoad& half : AllAround(plate, heated, 0)) {
    held.loading.boundary_fixings.push_back({{half, FixingKind::kBoth}});
  }
  held.loading.boundary_loads = {AllAround(plate, plate.surface.outer[0], 100)};
  ASSERT_EQ(Calculate(plate, held), std::nullopt);
  for (Analysis* analysis : {&heat, &held}) {
    const Mesh& mesh = analysis->mesh;
    const int width = analysis == &heat ? 1 : 2;
    std::vector<double> unknowns = mesh.task_array;
    if (width == 2) {
      unknowns.clear();
      for (Point2D u : mesh.displacements) unknowns.insert(unknowns.end(), {u.x, u.y});
    }
    const Residual residual = ResidualOf(mesh, unknowns, width, analysis->parameters.material);
    int free = 0;
    double worst = 0;
    for (std::size_t i = 0; i < residual.value.size(); ++i) {
      if (mesh.nodes[i / width].marker != kFirstHoleMarker) continue;
      ++free;
      worst = std::max(worst, std::abs(residual.value[i]) / residual.scale[i]);
    }
    EXPECT_GT(free, 0) << width;
    EXPECT_LT(worst, 1e-12) << width;
  }
}

// Two plates 0.05 apart, both outer contours and so sharing a marker. The left one is held at 0 at both
// ends, the right one heated to 100 at its far end only: it is 100 throughout. Mechanically, the left one
// is held at its left end and pulled on the end facing the gap, the right one held at its far end and
// otherwise free: it carries no stress.
TEST(Tasks, ARunActsOnItsOwnOfTwoNearOuterContoursOnly) {
  constexpr double kGap = 0.05;
  Drawing plates;
  plates.surface.outer = {AddPolygon(plates, {{0, 0}, {50, 0}, {50, 20}, {0, 20}}),
                          AddPolygon(plates, {{50 + kGap, 0}, {100, 0}, {100, 20}, {50 + kGap, 20}})};
  const auto side = [&](int plate, int side) {
    return WholeEntity(plates, plates.surface.outer[plate][side]);
  };
  Analysis heat{.task = TaskType::kHeat};
  heat.loading.boundary_loads = {
      {{side(0, kLeftSide), 0}}, {{side(0, kRightSide), 0}}, {{side(1, kRightSide), 100}}};
  ASSERT_EQ(Calculate(plates, heat), std::nullopt);
  Analysis pulled{.task = TaskType::kPlaneStress};
  pulled.loading.boundary_fixings = {{{side(0, kLeftSide), FixingKind::kBoth}},
                                     {{side(1, kRightSide), FixingKind::kBoth}}};
  pulled.loading.boundary_loads = {{{side(0, kRightSide), 100}}};
  ASSERT_EQ(Calculate(plates, pulled), std::nullopt);
  double coolest = 100, hottest = 100, strained = 0;
  int right = 0;
  for (std::size_t node = 0; node < heat.mesh.nodes.size(); ++node) {
    if (heat.mesh.nodes[node].point.x < 50 + kGap / 2) continue;
    ++right;
    coolest = std::min(coolest, heat.mesh.task_array[node]);
    hottest = std::max(hottest, heat.mesh.task_array[node]);
  }
  for (std::size_t i = 0; i < pulled.mesh.triangles.size(); ++i) {
    if (pulled.mesh.Corners(pulled.mesh.triangles[i])[0].x < 50 + kGap / 2) continue;
    for (int k = 0; k < 3; ++k) strained = std::max(strained, std::abs(pulled.mesh.task_array[3 * i + k]));
  }
  EXPECT_GT(right, 0);
  EXPECT_NEAR(coolest, 100, 1e-9);
  EXPECT_NEAR(hottest, 100, 1e-9);
  EXPECT_LT(strained, 1e-6);
}

}  // namespace
// A hole 1.5 mm from an edge, within half a grid cell of it: the pull on the edge and its fixing stay the
// edge's own.
TEST(PlaneStress, AHoleNearAnEdgeTakesNeitherItsLoadNorItsFixing) {
  for (double x : {390.5, 9.5}) {
    const Drawing plate = WithHole(Rectangle(400, 100), {{x, 50}, 8});
    Analysis analysis = PulledAtOneEnd(plate, 100);
    ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
    const Mesh& mesh = analysis.mesh;
    double force = 0;
    double area = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
      const TriangleCorners p = mesh.Corners(mesh.triangles[i]);
      if (std::abs(TriangleCentroid(p[0], p[1], p[2]).x - 200) > 50) continue;
      force += mesh.task_array[3 * i] * TriangleArea(p);
      area += TriangleArea(p);
    }
    EXPECT_NEAR(force / area, 100, 1e-3) << x;
    for (std::size_t node = 0; node < mesh.nodes.size(); ++node) {
      if (mesh.nodes[node].marker == kFirstHoleMarker) {
        EXPECT_GT(Length(mesh.displacements[node]), 0) << x;
      }
    }
  }
}

// Cells split as often as they may are still wider than the smallest hole: it would carry no stress
// concentration at all, the peak staying that of the plate without it.
TEST(Tasks, RefuseAHoleThatTheMeshCannotFollow) {
  for (double radius : {2.0, 1e-5}) {
    const Drawing plate = WithHole(Rectangle(100, 50), {{50, 25}, radius});
    for (Analysis analysis : {PulledAtOneEnd(plate, 100), Twisted(1e6)}) {
      const std::optional<AnalysisFailure> failure = Calculate(plate, analysis);
      if (radius < 1) {
        EXPECT_EQ(failure, AnalysisFailure::kHoleTooSmall);
        EXPECT_EQ(analysis.mesh, Mesh());
      } else {
        EXPECT_EQ(failure, std::nullopt);
      }
    }
  }
}

// 200 x 200 with count x count holes of the radius, at the pitch that fills it.
Drawing Perforated(int count, double radius) {
  Drawing plate = Rectangle(200, 200);
  const double pitch = 200.0 / count;
  for (int i = 0; i < count * count; ++i) {
    plate =
        WithHole(std::move(plate), {{pitch / 2 + i % count * pitch, pitch / 2 + i / count * pitch}, radius});
  }
  return plate;
}

// Where the features ask for more triangles than an archive holds (32,767, and 16,383 nodes of a plate), the
// cells near the largest of them grow, but only as far as the count needs: the mesh that is kept fills most
// of the room, and holes alike get alike meshes. The plate with the two close holes and the one with sixteen
// holes have all that they ask for within the room.
TEST(Tasks, ACoarsenedMeshFillsMostOfTheArchive) {
  const Drawing close =
      WithHole(WithHole(Rectangle(110, 92.2), {{46.25, 46.1}, 8.74}), {{56.58, 50.77}, 2.55});
  const Drawing hundred = Perforated(10, 1.5), sixteen = Perforated(4, 1);
  struct {
    const char* name;
    const Drawing& drawing;
    Analysis analysis;
    int nodes;
    int triangles;
    bool coarse;
  } cases[] = {
      {"two holes 0.047 apart, pulled", close, PulledAtOneEnd(close, 100), 16383, 32767, false},
      {"two holes 0.047 apart, twisted", close, Twisted(1e6), 32767, 32767, false},
      {"100 holes", hundred, PulledAtOneEnd(hundred, 100), 16383, 32767, true},
      {"16 holes", sixteen, PulledAtOneEnd(sixteen, 100), 16383, 32767, false},
  };
  for (auto& [name, drawing, analysis, nodes, triangles, coarse] : cases) {
    Calculate(drawing, analysis);
    const Mesh& mesh = analysis.mesh;
    EXPECT_EQ(mesh.coarse, coarse) << name;
    const double used = std::max(static_cast<double>(mesh.nodes.size()) / nodes,
                                 static_cast<double>(mesh.triangles.size()) / triangles);
    EXPECT_LE(used, 1) << name;
    if (coarse) {
      EXPECT_GE(used, 0.8) << name << ": " << mesh.triangles.size() << " triangles, " << mesh.nodes.size()
                           << " nodes";
    }
    std::vector<int> on_hole(drawing.surface.inner.size());
    for (const MeshNode& node : mesh.nodes) {
      if (node.marker >= kFirstHoleMarker) ++on_hole[node.marker - kFirstHoleMarker];
    }
    if (on_hole.size() > 2) {
      EXPECT_LE(std::ranges::max(on_hole), std::ranges::min(on_hole) * 1.1) << name;
    }
    if (coarse) {
      // The room goes to the holes' edges: the triangles there are less than half as large as those from one
      // to two radii out, which grow away from them as the cells do.
      std::vector<Circle2D> holes;
      for (const auto& hole : drawing.surface.inner) holes.push_back(*drawing.ShapeOf<Circle2D>(hole[0]));
      double at_edge = 0, beyond = 0;
      int at_edge_count = 0, beyond_count = 0;
      for (const MeshTriangle& triangle : mesh.triangles) {
        const auto [a, b, c] = mesh.Corners(triangle);
        const Point2D centre = (a + b + c) / 3;
        double out = HUGE_VAL;
        for (const Circle2D& hole : holes)
          out = std::min(out, (Distance(centre, hole.centre) - hole.radius) / hole.radius);
        const double longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
        if (out < 0.2) at_edge += longest, ++at_edge_count;
        if (out > 1 && out < 2) beyond += longest, ++beyond_count;
      }
      ASSERT_GT(at_edge_count * beyond_count, 0) << name;
      EXPECT_LT(at_edge / at_edge_count, beyond / beyond_count / 2) << name;
      // And the triangles on the edges are shallow: a quarter of a radius out, the hoop stress at a hole
      // has fallen by a third (Kirsch), and a triangle as deep spreads the peak over that fall.
      double depth = 0;
      int on_edge = 0;
      for (const MeshTriangle& triangle : mesh.triangles) {
        for (int k = 0; k < 3; ++k) {
          const MeshNode &from = mesh.nodes[triangle[(k + 1) % 3]], &to = mesh.nodes[triangle[(k + 2) % 3]];
          if (from.marker < kFirstHoleMarker || from.marker != to.marker) continue;
          const Point2D apex = mesh.nodes[triangle[k]].point;
          depth += std::abs(Cross2(to.point - from.point, apex - from.point)) /
                   Distance(from.point, to.point) / holes[from.marker - kFirstHoleMarker].radius;
          ++on_edge;
        }
      }
      ASSERT_GT(on_edge, 0) << name;
      EXPECT_LT(depth / on_edge, 0.25) << name;
    }
  }
}

// Centred holes from 1/40 to 1/4 of the width of a plate held at one end and pulled at the other: the
// peak is Heywood's factor 2 + (1 - d/W)^3 on the stress of the net section.
TEST(PlaneStress, ASmallHolePeaksAsHeywoodSays) {
  std::mt19937 random(24);
  for (int i = 0; i < 12; ++i) {
    const double width = std::uniform_real_distribution(40.0, 120.0)(random);
    const double length = width * std::uniform_real_distribution(2.0, 4.0)(random);
    const double d_over_w = std::uniform_real_distribution(1 / 40.0, 1 / 4.0)(random);
    const Drawing plate = WithHole(Rectangle(length, width), {{length / 2, width / 2}, d_over_w * width / 2});
    Analysis analysis = PulledAtOneEnd(plate, 100);
    ASSERT_EQ(Calculate(plate, analysis), std::nullopt);
    const double peak = (2 + std::pow(1 - d_over_w, 3)) * 100 / (1 - d_over_w);
    EXPECT_NEAR(analysis.parameters.max_result / peak, 1, 0.03)
        << length << " x " << width << ", d/W " << d_over_w;
  }
}

// A hole of radius 0.02 in a plate of 300 x 100 asks for cells 1/2000 of the plate's: it has them, and its
// peak is Heywood's. One of 0.005, whose cells would be finer than the deepest split, is still meshed, and
// the mesh says that the peaks at it come out low.
TEST(PlaneStress, AHoleFarSmallerThanTheCellsHasItsCellsOrSaysSo) {
  for (const auto& [radius, coarse] : {std::pair{0.02, false}, {0.005, true}}) {
    const Drawing plate = WithHole(Rectangle(300, 100), {{150, 50}, radius});
    Analysis analysis = PulledAtOneEnd(plate, 100);
    ASSERT_EQ(Calculate(plate, analysis), std::nullopt) << radius;
    EXPECT_EQ(analysis.mesh.coarse, coarse) << radius;
    EXPECT_FALSE(MissesAHole(analysis.mesh, plate)) << radius;
    const double d_over_w = 2 * radius / 100;
    const double peak = (2 + std::pow(1 - d_over_w, 3)) * 100 / (1 - d_over_w);
    if (!coarse) {
      EXPECT_NEAR(analysis.parameters.max_result / peak, 1, 0.03) << radius;
    }
  }
}

// Plates 100 x 50 or 200 x 200 whose boundary nodes lie as far apart as their cells: evenly, graded from
// a hole of 0.3 that is far from the sides, and coarsened under the archive's count of triangles. Each
// has a hole, its first, to carry pieces on a circle.
struct RunPlate {
  const char* name;
  Drawing drawing;
};
std::vector<RunPlate> RunPlates() {
  const Drawing holed = WithHole(Rectangle(100, 50), {{60, 25}, 8});
  return {{"even", holed}, {"graded", WithHole(holed, {{25, 25}, 0.3})}, {"coarsened", Perforated(10, 1.5)}};
}

BoundaryPiece OnSide(const Drawing& plate, int side, double from, double to) {
  const Line2D line = *plate.ShapeOf<Line2D>(plate.surface.outer[0][side]);
  return {plate.surface.outer[0][side], line.p1 + (line.p2 - line.p1) * from,
          line.p1 + (line.p2 - line.p1) * to};
}

// Counter-clockwise on the first hole from one angle to the other.
BoundaryPiece OnHole(const Drawing& plate, double from, double to) {
  const Circle2D hole = *plate.ShapeOf<Circle2D>(plate.surface.inner[0][0]);
  return {plate.surface.inner[0][0], PointAtAngle(hole, from), PointAtAngle(hole, to)};
}

// Whether the node lies on one of the pieces, as the drawing has it.
bool OnAny(const Drawing& plate, Point2D node, const std::vector<BoundaryPiece>& pieces) {
  return std::ranges::any_of(pieces, [&](const BoundaryPiece& piece) {
    return Distance(NearestPointOnPiece(plate, piece, node), node) < 1e-9;
  });
}

constexpr int kBottomSide = 0;
constexpr int kTopSide = 2;

// Held along its whole left side, a plate pulled on one piece carries the pull times the piece's length,
// straight out of the material: the forces at its free nodes, K u there, add up to that. A piece on a hole
// pulls towards its centre, P R times the chord of the piece turned by a right angle, within twice the
// sagitta of the mesh's chords at its ends. Short pieces and long ones, between the nodes and at a corner.
TEST(PlaneStress, APressureCarriesItsValueTimesTheLengthOfItsPiece) {
  for (const auto& [name, plate] : RunPlates()) {
    const Box2D box = *ContoursBoundingBox(plate);
    const Circle2D hole = *plate.ShapeOf<Circle2D>(plate.surface.inner[0][0]);
    struct {
      BoundaryPiece piece;
      Point2D resultant;  // of a pull of 1
    } cases[] = {
        {OnSide(plate, kRightSide, 0.4, 0.406), {0.006 * box.Height(), 0}},
        {OnSide(plate, kRightSide, 0.401, 0.403), {0.002 * box.Height(), 0}},
        {OnSide(plate, kRightSide, 0, 0.01), {0.01 * box.Height(), 0}},
        {OnSide(plate, kRightSide, 0.274, 0.822), {0.548 * box.Height(), 0}},
        {OnSide(plate, kRightSide, 0, 1), {box.Height(), 0}},
        {OnHole(plate, 0, kPi / 2), {-hole.radius, -hole.radius}},
        {OnHole(plate, 1, 1.03),
         hole.radius * Point2D{std::sin(1) - std::sin(1.03), std::cos(1.03) - std::cos(1)}},
        {OnHole(plate, 5.5, 9),
         hole.radius * Point2D{std::sin(5.5) - std::sin(9), std::cos(9) - std::cos(5.5)}},
    };
    for (const auto& [piece, resultant] : cases) {
      Analysis analysis{.task = TaskType::kPlaneStress};
      analysis.loading.boundary_fixings = {{{Side(plate, kLeftSide), FixingKind::kBoth}}};
      analysis.loading.boundary_loads = {{{piece, 100}}};
      ASSERT_EQ(Calculate(plate, analysis), std::nullopt) << name;
      const Mesh& mesh = analysis.mesh;
      EXPECT_EQ(mesh.coarse, std::string_view(name) == "coarsened") << name;
      std::vector<double> unknowns;
      for (Point2D u : mesh.displacements) unknowns.insert(unknowns.end(), {u.x, u.y});
      const Residual forces = ResidualOf(mesh, unknowns, 2, analysis.parameters.material);
      Point2D sum;
      double sagitta = 0;
      for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
        if (mesh.nodes[i].point.x > box.left)
          sum = sum + Point2D{forces.value[2 * i], forces.value[2 * i + 1]};
      }
      for (const MeshTriangle& triangle : mesh.triangles) {
        for (int k = 0; k < 3; ++k) {
          const MeshNode& a = mesh.nodes[triangle[k]];
          const MeshNode& b = mesh.nodes[triangle[(k + 1) % 3]];
          if (a.marker == kFirstHoleMarker && b.marker == kFirstHoleMarker) {
            sagitta = std::max(sagitta, hole.radius - Distance(hole.centre, Midpoint(a.point, b.point)));
          }
        }
      }
      const double slack = PieceArc(plate, piece) ? 2 * 100 * sagitta : 0;
      EXPECT_NEAR(sum.x, 100 * resultant.x, 1e-9 * 100 * box.Height() + slack)
          << name << ", piece from " << piece.first.x << ", " << piece.first.y;
      EXPECT_NEAR(sum.y, 100 * resultant.y, 1e-9 * 100 * box.Height() + slack)
          << name << ", piece from " << piece.first.x << ", " << piece.first.y;
    }
  }
}

// Random quadrilaterals far from the origin, their right side slanted and a small hole inside graded fine,
// held along the left side: a pull or a push on the whole right side, and on a random piece of it picked
// either way, carries its value times the length along the side's outward normal.
TEST(PlaneStress, RandomSlantedPlatesFarFromTheOriginCarryTheirPull) {
  std::mt19937 random(28);
  const auto uniform = [&](double low, double high) {
    return std::uniform_real_distribution(low, high)(random);
  };
  for (int trial = 0; trial < 12; ++trial) {
    const Point2D origin = {uniform(-5000, 5000), uniform(-5000, 5000)};
    const double width = uniform(40, 200), height = uniform(20, 100), slant = uniform(-0.3, 0.3) * height;
    const Point2D corners[] = {origin, origin + Point2D{width, 0}, origin + Point2D{width + slant, height},
                               origin + Point2D{0, height}};
    Drawing plate = Polygon({corners[0], corners[1], corners[2], corners[3]});
    plate = WithHole(std::move(plate), {origin + Point2D{width / 3, height / 2}, uniform(0.005, 1)});
    const Point2D along = corners[2] - corners[1];
    const double length = Distance(corners[1], corners[2]);
    const Point2D outward = Point2D{along.y, -along.x} / length;
    const double from = uniform(0, 1), to = uniform(0, 1);
    const EntityHandle right = plate.surface.outer[0][kRightSide];
    const double value = trial % 2 ? -100 : 100;
    for (const auto& [piece, share] :
         {std::pair{Side(plate, kRightSide), 1.0},
          {BoundaryPiece{right, corners[1] + along * from, corners[1] + along * to}, std::abs(to - from)}}) {
      Analysis analysis{.task = TaskType::kPlaneStress};
      analysis.loading.boundary_fixings = {{{Side(plate, kLeftSide), FixingKind::kBoth}}};
      analysis.loading.boundary_loads = {{{piece, value}}};
      ASSERT_EQ(Calculate(plate, analysis), std::nullopt) << trial;
      const Mesh& mesh = analysis.mesh;
      std::vector<double> unknowns;
      for (Point2D u : mesh.displacements) unknowns.insert(unknowns.end(), {u.x, u.y});
      const Residual forces = ResidualOf(mesh, unknowns, 2, analysis.parameters.material);
      Point2D sum;
      for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
        if (mesh.displacements[i] != Point2D{})
          sum = sum + Point2D{forces.value[2 * i], forces.value[2 * i + 1]};
      }
      const Point2D expected = outward * (value * length * share);
      EXPECT_NEAR(sum.x, expected.x, 1e-9 * 100 * length) << trial << ", share " << share;
      EXPECT_NEAR(sum.y, expected.y, 1e-9 * 100 * length) << trial << ", share " << share;
    }
  }
}

// A fixing holds the nodes on its pieces, and none beside them: not the next nodes of its own side beyond
// a piece's ends, nor those of the next side where a piece ends at a corner. A piece too short to hold a
// node holds the one nearest to it. Held nodes do not move.
TEST(PlaneStress, AFixingHoldsTheNodesOnItsPiecesAndNoOthers) {
  for (const auto& [name, plate] : RunPlates()) {
    const std::vector<BoundaryPiece> along_x = {OnSide(plate, kLeftSide, 0.274, 0.9995),
                                                OnHole(plate, 0.5, 2)};
    const std::vector<BoundaryPiece> along_y = {along_x[0], OnSide(plate, kBottomSide, 0.6, 0.9995)};
    Analysis analysis{.task = TaskType::kPlaneStress};
    analysis.loading.boundary_fixings = {
        {{along_x[0], FixingKind::kBoth}}, {{along_x[1], FixingKind::kX}}, {{along_y[1], FixingKind::kY}}};
    const BoundaryPiece short_piece = OnSide(plate, kTopSide, 0.4013, 0.4016);
    analysis.loading.boundary_fixings.push_back({{short_piece, FixingKind::kY}});
    analysis.loading.boundary_loads = {{{OnSide(plate, kRightSide, 0.1, 1), 100}}};
    ASSERT_EQ(Calculate(plate, analysis), std::nullopt) << name;
    const Mesh& mesh = analysis.mesh;
    std::size_t nearest = 0;
    const auto from_short = [&](std::size_t i) {
      const Point2D node = mesh.nodes[i].point;
      return mesh.nodes[i].marker == kOuterMarker
                 ? Distance(NearestPointOnPiece(plate, short_piece, node), node)
                 : std::numeric_limits<double>::infinity();
    };
    for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
      if (from_short(i) < from_short(nearest)) nearest = i;
    }
    EXPECT_GT(from_short(nearest), 1e-9) << name;
    int held = 0;
    for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
      const Point2D node = mesh.nodes[i].point;
      const bool on_x = OnAny(plate, node, along_x), on_y = OnAny(plate, node, along_y) || i == nearest;
      held += on_x + on_y;
      EXPECT_EQ(mesh.displacements[i].x == 0, on_x) << name << " at " << node.x << ", " << node.y;
      EXPECT_EQ(mesh.displacements[i].y == 0, on_y) << name << " at " << node.x << ", " << node.y;
    }
    EXPECT_GT(held, 10) << name;
  }
}

// A temperature run sets the nodes on its pieces to its value, and no others.
TEST(Heat, ATemperatureSetsTheNodesOnItsPiecesAndNoOthers) {
  for (const auto& [name, plate] : RunPlates()) {
    const struct {
      BoundaryPiece piece;
      double value;
    } runs[] = {{OnSide(plate, kLeftSide, 0.274, 0.9995), 100},
                {OnHole(plate, 0.5, 2), 20},
                {OnSide(plate, kBottomSide, 0.6, 1), 60}};
    Analysis analysis{.task = TaskType::kHeat};
    for (const auto& [piece, value] : runs) analysis.loading.boundary_loads.push_back({{piece, value}});
    ASSERT_EQ(Calculate(plate, analysis), std::nullopt) << name;
    const Mesh& mesh = analysis.mesh;
    for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
      const Point2D node = mesh.nodes[i].point;
      for (const auto& [piece, value] : runs) {
        EXPECT_EQ(std::abs(mesh.task_array[i] - value) < 1e-9, OnAny(plate, node, {piece}))
            << name << " at " << node.x << ", " << node.y << ": " << mesh.task_array[i];
      }
    }
  }
}

}  // namespace kalvo
