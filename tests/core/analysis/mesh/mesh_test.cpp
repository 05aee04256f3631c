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
