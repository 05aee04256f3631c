// Drawings that crowd the mesh: holes close to an edge or to each other, arcs that meet a chord at a shallow
// angle, long thin slots and polygons whose sides differ in length by orders of magnitude.
#include <gtest/gtest.h>

#include <random>

#include "core/analysis/mesh/mesh_generator.h"
#include "tests/core/analysis/mesh/mesh_checks.h"
#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

class AwkwardDrawing {
 public:
  explicit AwkwardDrawing(unsigned seed) : random_(seed) {}

  Drawing Make(unsigned kind) {
    switch (kind % 5) {
      case 0:
        return HoleNearTheEdge();
      case 1:
        return HolesAlmostTouching();
      case 2:
        return ShallowCap();
      case 3:
        return ThinSlot();
      default:
        return UnevenPolygon();
    }
  }

 private:
  double Between(double low, double high) { return low + (high - low) * (random_() / 4294967296.0); }
  // A gap of 1e-`most` to 1e-`least` of `size`.
  double Gap(double size, double least, double most) { return size * std::pow(10, -Between(least, most)); }

  // A round hole whose rim passes a hair's breadth from the bottom or the right edge of a plate.
  Drawing HoleNearTheEdge() {
    const double width = Between(40, 200), height = width * Between(0.3, 1);
    const double r = height * Between(0.02, 0.3);
    const double gap = std::max(Gap(r, 0.5, 2.5), 3e-4 * width);
    const Point2D centre = random_() % 2 ? Point2D{width * Between(0.3, 0.7), r + gap}
                                         : Point2D{width - r - gap, height * Between(0.3, 0.7)};
    return WithHole(Rectangle(width, height), {centre, r});
  }

  // Two round holes of different sizes side by side, a hair's breadth apart, both well inside the plate.
  Drawing HolesAlmostTouching() {
    const double width = Between(50, 200), height = width * Between(0.4, 1);
    const double r1 = height * Between(0.03, 0.25), r2 = r1 * Between(0.05, 1);
    const double gap = std::max(Gap(r1, 0.5, 2.5), 3e-4 * width);
    const Point2D first = {width / 2 - r1, height / 2};
    Point2D second = first + PointAtAngle({{}, r1 + gap + r2}, Between(-1, 1));
    if (std::abs(second.y - height / 2) + r2 > 0.45 * height) second = first + Point2D{r1 + gap + r2, 0};
    Drawing drawing = WithHole(Rectangle(width, height), {first, r1});
    return WithHole(std::move(drawing), {second, r2});
  }

  // The part of a disc beyond a chord, whose arc meets the chord at half its sweep: a shallow cap as the
  // outline, with a D-shaped hole of half a disc and its diameter in a plate.
  Drawing ShallowCap() {
    const double r = Between(10, 100), half = DegToRad(Between(8, 80));
    const Point2D from = PointAtAngle({{}, r}, kPi / 2 - half), to = PointAtAngle({{}, r}, kPi / 2 + half);
    Drawing drawing;
    drawing.surface.outer.push_back({drawing.Add(NewArcEntity(ArcShapeBetween({{}, r}, from, to))),
                                     drawing.Add(NewSegmentEntity({to, from}))});
    if (random_() % 2) return drawing;
    const double hole = r * (1 - std::cos(half)) * Between(0.05, 0.2);
    const Point2D centre = {0, r * std::cos(half) + hole * 1.5};
    const Point2D left = centre - Point2D{hole, 0}, right = centre + Point2D{hole, 0};
    drawing.surface.inner.push_back({drawing.Add(NewArcEntity(ArcShapeBetween({centre, hole}, right, left))),
                                     drawing.Add(NewSegmentEntity({left, right}))});
    return drawing;
  }

  // A plate with a long straight slot, a few hundredths of the plate's height wide, parallel to its edges
  // or slanted.
  Drawing ThinSlot() {
    const double width = Between(50, 200), height = width * Between(0.2, 0.6);
    const double length = width * Between(0.4, 0.8), wide = height * Between(0.005, 0.05);
    const double turn = random_() % 2 ? 0 : Between(-0.3, 0.3);
    const Point2D centre = {width / 2, height / 2};
    std::vector<Point2D> corners;
    for (const Point2D corner : {Point2D{-length / 2, -wide / 2}, Point2D{length / 2, -wide / 2},
                                 Point2D{length / 2, wide / 2}, Point2D{-length / 2, wide / 2}}) {
      corners.push_back(centre + RotateToAxes(-turn, corner));
    }
    Drawing drawing = Rectangle(width, height);
    drawing.surface.inner.push_back(AddPolygon(drawing, corners));
    return drawing;
  }

  // A polygon on a circle whose corners come in dense runs with wide gaps between, or a rectangle whose top
  // is drawn as sides shrinking in a geometric series toward one corner, down to a thousandth of its width.
  Drawing UnevenPolygon() {
    const double r = Between(10, 100);
    if (random_() % 2) {
      std::vector<Point2D> corners;
      const int runs = 2 + random_() % 4;
      for (int run = 0; run < runs; ++run) {
        const double start = kTwoPi * run / runs, fine = DegToRad(Between(0.05, 1));
        const int count = 3 + random_() % 60;
        for (int k = 0; k < count; ++k) corners.push_back(PointAtAngle({{}, r}, start + k * fine));
      }
      return Polygon(corners);
    }
    const double width = 2 * r, height = r * Between(0.3, 1), ratio = Between(0.3, 0.7);
    std::vector<Point2D> corners = {{0, 0}, {width, 0}};
    double x = width;
    // Pieces nearer than 1e-4 of the drawing's size are refused as touching.
    const int count = 5 + random_() % 20;
    for (int k = 0; k < count && x > 1e-3 * width; ++k) {
      corners.push_back({x, height});
      x *= ratio;
    }
    corners.push_back({0, height});
    return Polygon(corners);
  }

  std::mt19937 random_;
};

// Meshed as a twisted section, as a plate and as a heated plate, each within what an archive holds: every
// hole is meshed, no triangle is flat, none has an angle under 15 degrees but near corners sharper than 30,
// and together they cover the drawing exactly, but for the lenses between the arcs and their chords. Pulled
// evenly all round, the plate carries the pull as a uniform stress, which any crack or fold of the mesh would
// disturb.
class AwkwardDrawings : public testing::TestWithParam<unsigned> {};

TEST_P(AwkwardDrawings, GetWellShapedTrianglesThatCoverThem) {
  constexpr unsigned kBatch = 10;
  for (unsigned seed = GetParam() * kBatch; seed < (GetParam() + 1) * kBatch; ++seed) {
    const Drawing drawing = AwkwardDrawing(seed + 1000).Make(seed);
    for (const auto& [target, per_cell, rounds, limits] : {std::tuple{2903, 2, true, MeshLimits{}},
                                                           {2103, 2, false, MeshLimits{32767 / 2, 32767 / 3}},
                                                           {3003, 1, false, MeshLimits{}}}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << target << " triangles");
      Progress progress;
      const Mesh mesh = GenerateMesh(drawing, mesh_checks::TaskStep(drawing, target, per_cell), progress,
                                     limits, nullptr, rounds);
      ASSERT_FALSE(mesh.triangles.empty());
      EXPECT_LE(std::ssize(mesh.nodes), limits.nodes);
      EXPECT_LE(std::ssize(mesh.triangles), limits.triangles);
      for (int hole = 0; hole < std::ssize(drawing.surface.inner); ++hole) {
        EXPECT_GE(std::ranges::count(mesh.nodes, kFirstHoleMarker + hole, &MeshNode::marker), 3) << hole;
      }
      mesh_checks::ExpectSoundMesh(drawing, mesh);
    }
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    mesh_checks::ExpectUniformStressUnderAUniformPull(drawing);
  }
}

INSTANTIATE_TEST_SUITE_P(Mesh, AwkwardDrawings, testing::Range(0u, 10u));

}  // namespace
}  // namespace kalvo
