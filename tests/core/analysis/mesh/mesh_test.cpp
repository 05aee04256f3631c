// The mesh covers its surface without gaps, slivers or a wide band.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/analysis/mesh/cell_tree.h"
#include "core/analysis/mesh/mesh_cleanup.h"
#include "core/analysis/mesh/mesh_generator.h"
#include "core/analysis/mesh/predicates.h"
#include "tests/core/analysis/mesh/mesh_checks.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

Drawing RandomShape(unsigned seed);

Mesh MeshOf(const Drawing& drawing, double step) {
  Progress progress;
  return GenerateMesh(drawing, step, progress);
}

// The side of a point seen from a line through two others, exactly, where the products round: for points of
// a fine binary lattice on one line, or off it by the least that the lattice allows, against integers.
TEST(Mesh, TellsTheSideOfAPointExactly) {
  std::mt19937 random(7);
  constexpr double kUnit = 0x1p-30;
  const auto between = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  int wrong_if_rounded = 0;
  for (int trial = 0; trial < 20000; ++trial) {
    // From a point near (37, 11) to one 64 to 1024 away along (u, v), and to a third on that line
    // or beside it: (u, v) and (u + 1, v + 1) with v = u + 1 span a parallelogram of one lattice cell.
    const std::int64_t x0 = (std::int64_t{37} << 30) + between(-64, 64);
    const std::int64_t y0 = (std::int64_t{11} << 30) + between(-64, 64);
    const std::int64_t u = between(std::int64_t{1} << 36, std::int64_t{1} << 40), v = u + 1,
                       sign = trial % 2 ? 1 : -1;
    const std::int64_t k = between(-3, 3);
    const bool on_line = trial % 3 == 0;
    const std::array<std::int64_t, 6> q = {x0,
                                           y0,
                                           x0 + sign * u,
                                           y0 + sign * v,
                                           x0 + (on_line ? k * sign * u : sign * (u + 1)),
                                           y0 + (on_line ? k * sign * v : sign * (v + 1))};
    const __int128 determinant = static_cast<__int128>(q[0] - q[4]) * (q[3] - q[5]) -
                                 static_cast<__int128>(q[1] - q[5]) * (q[2] - q[4]);
    const int expected = determinant > 0 ? 1 : determinant < 0 ? -1 : 0;
    const auto point = [&](int i) {
      return Point2D{static_cast<double>(q[i]) * kUnit, static_cast<double>(q[i + 1]) * kUnit};
    };
    // Seen from the first point, that of the long differences: the order (b, c, a) turns as (a, b, c) does.
    const Point2D a = point(2), b = point(4), c = point(0);
    const double rounded = (a.x - c.x) * (b.y - c.y) - (a.y - c.y) * (b.x - c.x);
    wrong_if_rounded += (rounded > 0) - (rounded < 0) != expected;
    ASSERT_EQ(Orientation(a, b, c), expected) << trial;
  }
  EXPECT_GT(wrong_if_rounded, 1000);
}

// With a step that splits no cell, the grid's own cells: its corners and the nodes where its lines meet the
// contour, numbered a column or a row of the grid at a time.
TEST(Mesh, IsNumberedAcrossTheShorterSide) {
  for (const Drawing& drawing : {Rectangle(100, 50), Rectangle(50, 100)}) {
    const Mesh mesh = MeshOf(drawing, 5);
    EXPECT_EQ(mesh.nodes.size(), 21u * 11u);
    EXPECT_EQ(mesh.triangles.size(), 400u);
    EXPECT_EQ(MeshHalfBandwidth(mesh), 12);
    EXPECT_EQ(std::ranges::count(mesh.nodes, kOuterMarker, &MeshNode::marker), 60);
    for (const MeshTriangle& triangle : mesh.triangles) {
      const TriangleCorners p = mesh.Corners(triangle);
      EXPECT_NEAR(TriangleArea(p), 12.5, 1e-9);
    }
  }
}

// Drawings of every kind, meshed as a twisted section and as a plate: no triangle is flat, none has an
// angle under 15 degrees but near corners sharper than 30, and together they cover the drawing exactly,
// but for the lenses between the arcs and their chords.
class RandomDrawings : public testing::TestWithParam<unsigned> {};

TEST_P(RandomDrawings, GetWellShapedTrianglesThatCoverThem) {
  constexpr unsigned kBatch = 10;
  for (unsigned seed = GetParam() * kBatch; seed < (GetParam() + 1) * kBatch; ++seed) {
    mesh_checks::DrawingMaker maker(seed);
    const Drawing drawing = seed % 6 == 5 ? RandomShape(seed) : maker.Make(seed);
    for (const auto& [target, per_cell, rounds] : {std::tuple{2903, 2, true}, {2103, 2, false}}) {
      Progress progress;
      const Mesh mesh = GenerateMesh(drawing, mesh_checks::TaskStep(drawing, target, per_cell), progress,
                                     {32767 / 2, 32767 / 3}, nullptr, rounds);
      SCOPED_TRACE(testing::Message() << "seed " << seed << (rounds ? ", twisted" : ", plate"));
      ASSERT_FALSE(mesh.triangles.empty());
      mesh_checks::ExpectSoundMesh(drawing, mesh);
      EXPECT_LE(MeshHalfBandwidth(mesh), std::ssize(mesh.nodes) / 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Mesh, RandomDrawings, testing::Range(0u, 12u));

// Where two pieces meet at less than 30 degrees the triangles in the wedge may be thin, but only there.
TEST(Mesh, KeepsThinTrianglesToSharpCorners) {
  for (double degrees : {5.0, 12.0, 25.0, 35.0, 50.0}) {
    const double half = DegToRad(degrees) / 2;
    const Drawing wedge = Polygon({{0, 0},
                                   {100 * std::cos(half), -100 * std::sin(half)},
                                   {120, 0},
                                   {100 * std::cos(half), 100 * std::sin(half)}});
    const Mesh mesh = MeshOf(wedge, mesh_checks::TaskStep(wedge, 2103, 2));
    const mesh_checks::MeshCheck check = mesh_checks::CheckMesh(wedge, mesh);
    EXPECT_GE(check.smallest_angle, 15) << degrees;
    EXPECT_EQ(check.flat, 0) << degrees;
    EXPECT_EQ(check.free_off_contour, 0) << degrees;
    EXPECT_NEAR(check.area, PropertiesOf(wedge).area, 1e-9 * check.area) << degrees;
  }
}

// Cells are split around each small hole as far as what an archive holds allows.
TEST(Mesh, SplitsItsCellsWithinTheLimits) {
  for (int holes : {20, 300}) {
    Drawing plate = Rectangle(200, 150);
    for (int i = 0; i < holes; ++i)
      plate = WithHole(std::move(plate), {{5.0 + i % 20 * 10, 5.0 + i / 20 * 10}, 1.5});
    Progress progress;
    const MeshLimits limits = holes > 20 ? MeshLimits{32767 / 2, 32767 / 3} : MeshLimits{};
    const Mesh mesh = GenerateMesh(plate, 5, progress, limits);
    EXPECT_LE(std::ssize(mesh.nodes), limits.nodes);
    EXPECT_LE(std::ssize(mesh.triangles), limits.triangles);
    if (holes > 20) continue;
    for (int hole = 0; hole < holes; ++hole) {
      EXPECT_GE(std::ranges::count(mesh.nodes, kFirstHoleMarker + hole, &MeshNode::marker), 16) << hole;
    }
    // The nodes on a hole lie on its circle, where the lines of the finer cells cross it.
    for (const MeshNode& node : mesh.nodes) {
      if (node.marker < kFirstHoleMarker) continue;
      const int hole = node.marker - kFirstHoleMarker;
      EXPECT_NEAR(Distance(node.point, {5.0 + hole % 20 * 10, 5.0 + hole / 20 * 10}), 1.5, 1e-9);
    }
  }
}

// A hole far smaller than the plate's cells has cells of an eighth of its radius along its circle, graded out
// to the plate's: a second one at the other end costs no more triangles than the plain strip has, so that
// the two holes take at most 1.5 times the triangles of one, and the time with them.
TEST(Mesh, ATinyHoleCostsNoMoreThanThePlainStrip) {
  const Drawing plain = Rectangle(100, 20);
  const Drawing one = WithHole(plain, {{5, 10}, 0.02});
  const Drawing two = WithHole(one, {{95, 10}, 0.02});
  const double step = mesh_checks::TaskStep(plain, 2103, 2);
  std::vector<Mesh> meshes;
  for (const Drawing* drawing : {&plain, &one, &two}) {
    Progress progress;
    meshes.push_back(GenerateMesh(*drawing, step, progress, {32767 / 2, 32767 / 3}));
    mesh_checks::ExpectSoundMesh(*drawing, meshes.back());
  }
  EXPECT_LE(meshes[2].triangles.size() - meshes[1].triangles.size(), meshes[0].triangles.size());
  for (int hole : {0, 1}) {
    EXPECT_GE(std::ranges::count(meshes[2].nodes, kFirstHoleMarker + hole, &MeshNode::marker), 2 * kPi * 8)
        << hole;
  }
}

// At a step of 5 the deepest split gives cells of 5/4096: a hole of radius 0.008 asks for an eighth of that
// radius, which is finer, and the mesh says that it is coarse; one of 0.02 has its cells. A twisted section's
// round is also split once within its radius, and asks for nothing deeper: it says no more.
TEST(Mesh, SaysItIsCoarseOnlyWhereAHoleAsksForCellsFinerThanTheDeepestSplit) {
  for (const auto& [radius, coarse] : {std::pair{0.008, true}, {0.02, false}}) {
    ASSERT_EQ(radius / 8 < 5.0 / 4096, coarse);
    const Drawing drawing = WithHole(Rectangle(100, 50), {{50, 25}, radius});
    for (const bool rounds : {false, true}) {
      Progress progress;
      const Mesh mesh = GenerateMesh(drawing, 5, progress, {}, nullptr, rounds);
      mesh_checks::ExpectSoundMesh(drawing, mesh);
      EXPECT_EQ(mesh.coarse, coarse) << radius << (rounds ? " twisted" : "");
    }
  }
}

// The material between a hole and the side of a plate is a wall, with eight cells across it, only where it
// is thinner than the hole is large: 5 mm from a hole of radius 0.02 the side keeps the plain strip's nodes,
// 1 mm from one of radius 2 it has cells of an eighth of that.
TEST(Mesh, AHoleMakesAWallWithASideOnlyWhereTheMaterialIsThinnerThanTheHole) {
  const Drawing plain = Rectangle(100, 20);
  const double step = mesh_checks::TaskStep(plain, 2103, 2);
  const auto on_left_side = [&](const Drawing& drawing) {
    Progress progress;
    const Mesh mesh = GenerateMesh(drawing, step, progress, {32767 / 2, 32767});
    mesh_checks::ExpectSoundMesh(drawing, mesh);
    std::vector<double> ys;
    for (const MeshNode& node : mesh.nodes) {
      if (node.marker == kOuterMarker && node.point.x == 0) ys.push_back(node.point.y);
    }
    std::ranges::sort(ys);
    double closest = HUGE_VAL;
    for (std::size_t i = 1; i < ys.size(); ++i) closest = std::min(closest, ys[i] - ys[i - 1]);
    return std::pair{ys.size(), closest};
  };
  const auto [plain_nodes, plain_spacing] = on_left_side(plain);
  const auto [far_nodes, far_spacing] = on_left_side(WithHole(plain, {{5, 10}, 0.02}));
  EXPECT_EQ(far_nodes, plain_nodes);
  const auto [near_nodes, near_spacing] = on_left_side(WithHole(plain, {{3, 10}, 2}));
  EXPECT_LE(near_spacing, 1.0 / 8);
  EXPECT_GT(plain_spacing, 1.0);
}

// Lines laid by adding 0.1 again and again are not quite 0.1 apart: the cell of a coordinate is still that of
// the last line at or below it, and the first or last cell beyond them.
TEST(Mesh, FindsTheGridCellOfACoordinate) {
  const std::vector<double> lines = GridPositions(-3, 7, 0.1);
  const auto searched = [&](double x) {
    int cell = 0;
    while (cell + 2 < std::ssize(lines) && lines[cell + 1] <= x) ++cell;
    return cell;
  };
  for (double x : {-1e9, -3.05, 7.05, 1e9}) EXPECT_EQ(CellIndex(lines, x), searched(x)) << x;
  EXPECT_EQ(CellIndex(lines, std::nan("")), std::ssize(lines) - 2);
  for (double line : lines) {
    for (double x : {std::nextafter(line, -HUGE_VAL), line, std::nextafter(line, HUGE_VAL), line + 0.05})
      EXPECT_EQ(CellIndex(lines, x), searched(x)) << x;
  }
}

TEST(Mesh, MarksEveryOneOfManyHoles) {
  Drawing plate = Rectangle(200, 150);
  for (int i = 0; i < 300; ++i)
    plate = WithHole(std::move(plate), {{5.0 + i % 20 * 10, 5.0 + i / 20 * 10}, 3});
  const Mesh mesh = MeshOf(plate, 5);
  EXPECT_EQ(mesh.nodes[*FindNearestNode(mesh.nodes, {195, 145})].marker, kFirstHoleMarker + 299);
}

TEST(Mesh, IsEmptyWithoutASurfaceOrAUsableStep) {
  EXPECT_EQ(MeshOf(Drawing{}, 1), Mesh{});
  for (double step : {0.0, 1e-9, std::nan("")}) EXPECT_EQ(MeshOf(Disc(50), step), Mesh{});
}

// A star-shaped polygon on whole millimetres, some of its corners rounded, with up to two round holes.
Drawing RandomShape(unsigned seed) {
  std::mt19937 random(seed);
  const auto between = [&](double low, double high) {
    return low + (high - low) * (random() / 4294967296.0);
  };
  const int count = 4 + random() % 5;
  const double stretch = between(0.7, 1.6);
  std::vector<Point2D> vertices;
  for (int i = 0; i < count; ++i) {
    const double radius = between(45, 80);
    const Point2D p = PointAtAngle({{}, radius}, (i + between(-0.2, 0.2)) * kTwoPi / count);
    vertices.push_back({std::round(p.x * stretch), std::round(p.y)});
  }

  Drawing drawing;
  std::vector<Line2D> cuts;  // by corner: where the side before it ends and the side after it starts
  std::vector<EntityHandle> fillets(count);
  for (int i = 0; i < count; ++i) {
    const Point2D corner = vertices[i];
    const Point2D back = Normalize2(vertices[(i + count - 1) % count] - corner);
    const Point2D ahead = Normalize2(vertices[(i + 1) % count] - corner);
    const double half_angle = AngleBetween(back, ahead) / 2;
    const double cut = random() % 2 && half_angle < 1.5 ? between(2, 10) : 0;
    cuts.push_back({corner + back * cut, corner + ahead * cut});
    if (cut == 0) continue;
    const Circle2D circle = {corner + Normalize2(back + ahead) * (cut / std::cos(half_angle)),
                             cut * std::tan(half_angle)};
    const auto [from, to] = cuts.back();
    const bool convex = Cross2(ahead, back) > 0;
    fillets[i] = drawing.Add(NewArcEntity(ArcShapeBetween(circle, convex ? from : to, convex ? to : from)));
  }
  Contour& outline = drawing.surface.outer.emplace_back();
  for (int i = 0; i < count; ++i) {
    if (fillets[i]) outline.push_back(fillets[i]);
    outline.push_back(drawing.Add(NewSegmentEntity({cuts[i].p2, cuts[(i + 1) % count].p1})));
  }

  for (unsigned holes = random() % 3; holes > 0; --holes) {
    const Point2D centre = {std::round(between(-25, 25)), std::round(between(-25, 25))};
    const double room = std::sqrt(ContourDistance(drawing, *NearestSurfaceContour(drawing, centre), centre));
    const double radius = std::round(between(6, 20));  // the mesh follows a hole of this size
    if (PointInSurface(drawing, centre) && radius + 8 < room) drawing = WithHole(drawing, {centre, radius});
  }
  return drawing;
}

// Any crack, fold or unloaded edge of the mesh disturbs the uniform stress.
class RandomShapes : public testing::TestWithParam<unsigned> {};

TEST_P(RandomShapes, CarryAUniformPullAsAUniformStress) {
  constexpr unsigned kBatch = 25;
  for (unsigned seed = GetParam() * kBatch; seed < (GetParam() + 1) * kBatch; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    mesh_checks::ExpectUniformStressUnderAUniformPull(RandomShape(seed));
  }
}

INSTANTIATE_TEST_SUITE_P(Mesh, RandomShapes, testing::Range(0u, 12u));

}  // namespace
}  // namespace kalvo
