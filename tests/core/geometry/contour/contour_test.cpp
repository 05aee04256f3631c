// Finding contours, and telling their inside from their outside.
#include "core/geometry/contour/contour.h"

#include <random>

#include "tests/core/geometry/contour/sample_surfaces.h"

namespace kalvo {
namespace {

// The search by its definition: depth first in list order, with backtracking.
bool SearchExhaustively(const Drawing& drawing, Contour& chain, Point2D free_end) {
  // The chain grows from its free end and is left as it came when no way closes it. Ends are
  // compared exactly, as the search under test must do too.
  for (const EntityHandle next : drawing.MainEntityList()) {
    const auto [p1, p2] = ShapeOf<Line2D>(drawing, next);
    if (next == chain.back() || (p1 != free_end && p2 != free_end)) continue;
    // Closing has to be tried before the check for pieces already in the chain, which would skip
    // the first one. The walk leaves the first segment by p2, so it must come back to p1.
    if (next == chain.front() && p1 == free_end) return true;
    if (ListIndexOf(chain, next) >= 0) continue;
    chain.push_back(next);
    if (SearchExhaustively(drawing, chain, p1 == free_end ? p2 : p1)) return true;
    chain.pop_back();
  }
  return false;
}

TEST(ContourSearch, FindsTheChainThatBacktrackingWould) {
  std::mt19937 random(1);
  // Nine possible vertices for 11 segments make shared ends and dead ends common. The fixed seed
  // repeats the same drawings on each run.
  const auto vertex = [&] { return Point2D{1.0 * (random() % 3), 1.0 * (random() % 3)}; };
  for (int round = 0; round < 300; ++round) {
    Drawing drawing;
    for (int i = 0; i < 11; ++i) BuildSegmentBetweenNodes(drawing, {vertex(), vertex()}, {}, {});
    for (const EntityHandle picked : drawing.MainEntityList()) {
      Contour chain{picked};
      const bool closed = SearchExhaustively(drawing, chain, ShapeOf<Line2D>(drawing, picked).p2);
      // The chains must agree piece by piece, so finding some other closed loop is a failure.
      ASSERT_EQ(BuildContourFrom(drawing, picked), closed ? std::optional(chain) : std::nullopt) << round;
    }
  }
}

// The lattice has 220 segments, far too many paths to try one by one. The dangling segment joins
// it at (0, 0), but its other end misses the nearest one by 1e-12, which must not count as
// meeting.
TEST(ContourSearch, RefusesADanglingSegmentOnALatticeAndEndsThatAlmostMeet) {
  Drawing drawing;
  AddLattice(drawing, 10);
  const EntityHandle dangling = drawing.Add(NewSegmentEntity({{-1, -1}, {0, 0}}));
  drawing.Add(NewSegmentEntity({{-1, -1 + 1e-12}, {0, 5}}));
  EXPECT_FALSE(BuildContourFrom(drawing, dangling));
  EXPECT_FALSE(BuildContourFrom(drawing, drawing.Add(NewPointEntity({0, 0}))));
  const EntityHandle circle = drawing.Add(NewCircleEntity({{0, 0}, 1}));
  EXPECT_EQ(BuildContourFrom(drawing, circle), Contour{circle});
}

// The whole millimetres include the height of every vertex, and points on every chord.
TEST(Contour, PointInSurfaceAgreesWithTheClosedForm) {
  for (const SampleSurface& sample : SampleSurfaces()) {
    for (double y = -35; y <= 35; ++y) {
      for (double x = -35; x <= 35; ++x) {
        const double depth = sample.depth({x, y});
        // On the boundary itself either answer is accepted.
        if (std::abs(depth) < 1e-9) continue;
        ASSERT_EQ(PointInSurface(sample.drawing, {x, y}), depth > 0) << sample.name << ' ' << x << ' ' << y;
      }
    }
  }
}

// Top and right edges are outside, so squares side by side never share a point. At 1e9 a tolerance
// that grew with the coordinates could swallow the unit square.
TEST(Contour, TheBottomAndLeftEdgesAreInsideHoweverFarUp) {
  for (const double y : {0.0, 1e9}) {
    Drawing drawing;
    const Contour square = AddRectangle(drawing, {0, y}, {1, y + 1});
    EXPECT_TRUE(PointInContour(drawing, square, {0.5, y}));
    EXPECT_TRUE(PointInContour(drawing, square, {0, y + 0.5}));
    EXPECT_FALSE(PointInContour(drawing, square, {0.5, y + 1}));
    EXPECT_FALSE(PointInContour(drawing, square, {1, y + 0.5}));
  }
}

TEST(Contour, PolygonAndBoxOfATriangleWithASideStoredBackwards) {
  Drawing drawing;
  const Contour triangle{drawing.Add(NewSegmentEntity({{4, 0}, {0, 0}})),
                         drawing.Add(NewSegmentEntity({{0, 3}, {4, 0}})),
                         drawing.Add(NewSegmentEntity({{0, 3}, {0, 0}}))};
  // The first two sides are stored against the walk, yet each corner appears once, in walking
  // order.
  EXPECT_EQ(GetContourPolygon(drawing, triangle), (std::vector<Point2D>{{0, 0}, {4, 0}, {0, 3}}));
  drawing.surface.inner = {triangle};
  // Inner contours alone give no box.
  EXPECT_FALSE(ContoursBoundingBox(drawing));
  drawing.surface.outer = {triangle};
  EXPECT_EQ(ContoursBoundingBox(drawing), (Box2D{0, 3, 4, 0}));
}

}  // namespace
}  // namespace kalvo
