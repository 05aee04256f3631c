// What is left of a shape inside a box.
#include "core/geometry/view/clipping.h"

#include <random>

#include "core/geometry/plane/distances.h"
#include "tests/core/geometry/point_matchers.h"

namespace kalvo {
namespace {

// Checks clipping against one shared box, 100 wide and 80 high with y upwards, given as left, top,
// right, bottom. Fixed cases pin direction and edge contact, a random test compares the arc pieces
// with a plain point-in-box test, and the last test checks how an arc is flattened for drawing.
constexpr Box2D kWindow{0, 80, 100, 0};

TEST(Clipping, SegmentsKeepTheirDirectionAndLinesSpanTheBox) {
  EXPECT_EQ(ClipSegmentToRect({{-5, 5}, {5, 5}}, kWindow), (Line2D{{0, 5}, {5, 5}}));
  EXPECT_EQ(ClipSegmentToRect({{200, 30}, {-100, 0}}, kWindow), (Line2D{{100, 20}, {0, 10}}));
  EXPECT_FALSE(ClipSegmentToRect({{-9, 5}, {-1, 6}}, kWindow));
  // At x = 0 this segment is already at y = 90, so it passes outside the corner although its
  // bounding box overlaps the window.
  EXPECT_FALSE(ClipSegmentToRect({{-20, 70}, {10, 100}}, kWindow));
  EXPECT_EQ(ClipLineToRect({{-1e6, -1e6}, {1 - 1e6, 1 - 1e6}}, kWindow), (Line2D{{0, 0}, {80, 80}}));
  EXPECT_FALSE(ClipLineToRect({{101, 0}, {101, 1}}, kWindow));
}

TEST(Clipping, CirclesLeaveThePiecesInside) {
  // The radius of 55 passes all four sides, but the corners are about 64 away, so one piece is
  // left near each corner.
  EXPECT_EQ(CircleRectIntersections({{50, 40}, 55}, kWindow).size(), 4u);
  EXPECT_TRUE(CircleRectIntersections({{50, 40}, 500}, kWindow).empty());
  const auto pieces = CircleRectIntersections({{100, 40}, 10}, kWindow);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_THAT(pieces[0].StartPoint(), IsAt(100, 50));
  EXPECT_THAT(pieces[0].EndPoint(), IsAt(100, 30));
}

TEST(Clipping, AnArcThatLeavesFromTheEdgeShowsOnlyWhatComesBack) {
  // The arc starts on the edge at (100, 30) and goes outside at once. That contact must not yield
  // a piece of no length.
  const auto pieces = ArcRectIntersections({{100, 40}, 10, 3 * kPi / 2, kPi}, kWindow);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_THAT(pieces[0].StartPoint(), IsAt(100, 50));
  EXPECT_THAT(pieces[0].EndPoint(), IsAt(90, 40));
}

TEST(Clipping, APointOfAnArcIsInAPieceExactlyWhenItIsInTheBox) {
  std::mt19937 random(3);
  std::uniform_real_distribution<double> any(0, 1);
  for (int round = 0; round < 2000; ++round) {
    const Arc2D arc{{any(random) * 140 - 20, any(random) * 120 - 20},
                    any(random) * 90,
                    any(random) * kTwoPi,
                    any(random) * kTwoPi};
    const Point2D p = PointAtAngle(arc.Circle(), arc.start_angle + any(random) * arc.Sweep());
    for (const auto& pieces :
         {ArcRectIntersections(arc, kWindow), CircleRectIntersections(arc.Circle(), kWindow)}) {
      const auto holds = [&](const Arc2D& piece) { return ArcDistance(piece, p) < 1e-9; };
      // A count of exactly one also catches overlapping pieces, which a mere test for presence
      // would miss.
      EXPECT_EQ(std::ranges::count_if(pieces, holds), kWindow.Contains(p) ? 1 : 0) << round;
    }
  }
}

TEST(Clipping, AHugeArcIsFlattenedFinelyOnlyInTheBox) {
  const Arc2D arc{{50, 40 - 1e6}, 1e6, 0.1, 3};
  const std::vector<Point2D> points = FlattenArc(arc, kWindow, 0.001);
  // Keeping to 0.001 along the whole arc would take about 32,000 chords. The limit of 60 holds
  // only if the parts outside the box are coarse, which is why the loop measures clipped chords.
  EXPECT_LT(points.size(), 60u);
  for (size_t i = 1; i < points.size(); ++i) {
    if (const auto chord = ClipSegmentToRect({points[i - 1], points[i]}, kWindow)) {
      EXPECT_LE(CircleDistance(arc.Circle(), Midpoint(chord->p1, chord->p2)), 0.001);
    }
  }
}

}  // namespace
}  // namespace kalvo
