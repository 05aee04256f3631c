// The mesh covers its surface without gaps, slivers or a wide band.
#include <gtest/gtest.h>

#include <random>

#include "core/analysis/mesh/mesh_cleanup.h"
#include "core/analysis/mesh/mesh_generator.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

Mesh MeshOf(const Drawing& drawing, double step) {
  Progress progress;
  return GenerateMesh(drawing, step, progress);
}

TEST(Mesh, IsNumberedAcrossTheShorterSide) {
  for (const Drawing& drawing : {Rectangle(100, 50), Rectangle(50, 100)}) {
    const Mesh mesh = MeshOf(drawing, 10);
    EXPECT_EQ(mesh.nodes.size(), 66u);
    EXPECT_EQ(mesh.triangles.size(), 100u);
    EXPECT_EQ(MeshHalfBandwidth(mesh), 7);
    EXPECT_EQ(std::ranges::count(mesh.nodes, kOuterMarker, &MeshNode::marker), 30);
  }
}

// A few weighted sums of a mesh, enough to tell two meshes apart.
struct MeshPrint {
  std::size_t nodes;
  std::size_t triangles;
  int half_bandwidth;
  double x;
  double y;
  double markers;
  double corners;

  bool operator==(const MeshPrint&) const = default;
};

MeshPrint PrintOf(const Mesh& mesh) {
  MeshPrint print = {mesh.nodes.size(), mesh.triangles.size(), MeshHalfBandwidth(mesh), 0, 0, 0, 0};
  for (std::size_t i = 0; i < mesh.nodes.size(); ++i) {
    print.x += mesh.nodes[i].point.x * (i % 7 + 1);
    print.y += mesh.nodes[i].point.y * (i % 5 + 1);
    print.markers += mesh.nodes[i].marker * (i % 3 + 1);
  }
  for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
    const auto [a, b, c] = mesh.triangles[i];
    print.corners += (a + 2.0 * b + 3.0 * c) * (i % 11 + 1);
  }
  return print;
}

// Made by the mesh generator before it split cells; every feature here is several cells across.
TEST(Mesh, WithoutSmallFeaturesKeepsTheGridsCellsNodeForNode) {
  Drawing square_hole = Rectangle(120, 80);
  square_hole.surface.inner.push_back(AddPolygon(square_hole, {{40, 30}, {40, 50}, {70, 50}, {70, 30}}));
  const struct {
    const char* name;
    Drawing drawing;
    double step;
    MeshPrint print;
  } cases[] = {
      {"rectangle",
       Rectangle(100, 50),
       2.18,
       {1128, 2116, 25, 226311.06000000008, 84769.040000000008, 276, 43208330}},
      {"angle",
       EqualAngle(100, 10),
       1.3,
       {1323, 2336, 79, 153353.40000000008, 114907.40000000005, 616, 56183003}},
      {"triangle",
       Polygon({{0, 0}, {100, 0}, {100, 100}}),
       2.62,
       {820, 1521, 40, 224916.18000000034, 83923.420000000027, 208, 22830622}},
      {"square hole", square_hole, 2.5, {1540, 2883, 34, 371630, 184800, 457, 80566782}},
      {"large disc", Disc(50), 1.5, {3702, 7183, 69, 186.21851843120987, 1282.1727221626184, 433, 480732327}},
      // A plate is not a twisted section: a hole some 20 or 12 cells in radius keeps the cells around it.
      {"heated plate, large hole",
       WithHole(Rectangle(100, 100), {{50, 50}, 30}),
       1.55,
       {3313, 6230, 67, 669990.0449882515, 501013.0100899643, 1060, 373661183}},
      {"pulled plate, large hole",
       WithHole(Rectangle(400, 100), {{200, 50}, 30}),
       2.5,
       {6239, 11999, 42, 4990240.382468592, 935693.436151938, 1113, 1350251330}},
      {"slanted sides",
       Polygon({{0, 0}, {80, 13}, {71, 60}, {-7, 41}}),
       1.7,
       {1412, 2657, 32, 209618.48617241881, 122479.57739621497, 332, 67777604}},
  };
  for (const auto& [name, drawing, step, print] : cases) {
    const MeshPrint found = PrintOf(MeshOf(drawing, step));
    EXPECT_EQ(found, print) << name;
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

TEST(MeshCleanup, SplitsTheNeighbourOfAFlatTriangle) {
  Mesh mesh = {.nodes = {{{0, 0}}, {{1, 0}}, {{2, 0}}, {{1, 1}}}, .triangles = {{0, 1, 2}, {0, 2, 3}}};
  RemoveDegenerateTriangles(mesh, 1);
  EXPECT_EQ(mesh.triangles, (std::vector<MeshTriangle>{{0, 1, 3}, {1, 2, 3}}));
}

TEST(MeshCleanup, DropsOnlyBluntTrianglesThatLieOnAContour) {
  const auto remains = [](double degrees, int marker) {
    Mesh mesh = {
        .nodes = {{{1, 0}, kOuterMarker}, {{0, 0}, marker}, {PointAtAngle({{}, 1}, DegToRad(degrees)), 2}},
        .triangles = {{0, 1, 2}}};
    RemoveDegenerateTriangles(mesh, 1);
    RemoveUnusedNodes(mesh);
    return !mesh.nodes.empty();
  };
  EXPECT_FALSE(remains(178, kOuterMarker));
  EXPECT_TRUE(remains(176, kOuterMarker));
  EXPECT_TRUE(remains(178, kInteriorMarker));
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
    const Drawing shape = RandomShape(seed);
    Analysis analysis = PulledAllAround(shape, 100);
    EXPECT_EQ(Calculate(shape, analysis), std::nullopt) << "seed " << seed;
    EXPECT_NEAR(analysis.parameters.min_result, 100, 1) << "seed " << seed;
    EXPECT_NEAR(analysis.parameters.max_result, 100, 1) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Mesh, RandomShapes, testing::Range(0u, 12u));

}  // namespace
}  // namespace kalvo
