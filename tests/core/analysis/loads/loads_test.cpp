// The resultants of forces, and the runs that two picks along a contour make.
#include <gtest/gtest.h>

#include "tests/core/analysis/samples.h"

namespace kalvo {
namespace {

using namespace samples;

// Checks the resultants of forces against sums worked by hand, then the load runs that two picks
// on a contour make, by their length, ends and nearest piece. The contour tests build their runs
// through RunBetween, which snaps both picks to the first outer contour, so a drawing given to it
// needs such a contour with an entity to find.
TEST(Forces, ResultantsAreTheSumsOfForcesAndMoments) {
  const ForceList normal = {{.point = {11, 22}, .max_value = 1000}, {.point = {-9, 2}, .max_value = -500}};
  Force tangential = TangentialForce({1, 52}, {100, 10});
  tangential.z = 30;
  // About (1, 2) the arms are (10, 20) and (-10, 0): mx = 1000 * 20 - 500 * 0, and my = -(1000 *
  // 10 + 500 * 10).
  EXPECT_EQ(ForceResultants(normal, {}, {1, 2}), (Resultants{.n = 500, .mx = 20000, .my = -15000}));
  // The arm is (0, 50) at height 30: mx = -30 * 10, my = 30 * 100, mz = 0 * 10 - 50 * 100.
  EXPECT_EQ(ForceResultants({}, {tangential}, {1, 2}),
            (Resultants{.qx = 100, .qy = 10, .mx = -300, .my = 3000, .mz = -5000}));
  // Both forces lie 10 away in x and in y, so this pins that a tie goes to the lower index.
  EXPECT_EQ(FindNearestForce(normal, {1, 12}), 0);
  EXPECT_EQ(FindNearestForce(normal, {-1e6, 0}), 1);
  EXPECT_EQ(FindNearestForce({}, {}), std::nullopt);
}

BoundaryLoadRun RunBetween(const Drawing& drawing, Point2D from, Point2D direction, Point2D to) {
  const Contour& contour = drawing.surface.outer[0];
  const ContourPicks picks = {*NearestContourEntity(drawing, contour, from), direction,
                              *NearestContourEntity(drawing, contour, to)};
  return CreateBoundaryLoadRun(drawing, contour, picks, 1);
}

// An arc piece counts by its sweep, not its chord: a quarter of radius 10 gives 15.71, where the
// chord would give 14.14.
double LengthOf(const Drawing& drawing, const BoundaryLoadRun& run) {
  double length = 0;
  for (const BoundaryLoad& piece : run) {
    const std::optional<Arc2D> arc = PieceArc(drawing, piece);
    length += arc ? arc->Sweep() * arc->radius : Distance(piece.first, piece.second);
  }
  return length;
}

// The box's perimeter is 300, so the same two picks taken in opposite directions add up to it: 50
// and 250, or 200 and 100. Picking one point twice gives an empty length, not the whole round.
TEST(ContourWalk, CoversTheBoundaryBetweenThePicksInTheChosenDirection) {
  const Drawing box = Rectangle(100, 50);
  const Drawing disc = Disc(10);
  // The right half of a disc: its arc passes through angle 0, its chord is stored against the chain.
  Drawing half;
  half.surface.outer = {{half.Add(NewArcEntity(ArcShapeBetween({{}, 10}, {0, -10}, {0, 10}))),
                         half.Add(NewSegmentEntity({{0, -10}, {0, 10}}))}};
  const double eighth = 10 * kPi / 4;
  const struct {
    const Drawing& drawing;
    Point2D from, direction, to;
    double length;
  } cases[] = {
      {box, {20, 0}, {1, 0}, {70, 0}, 50},
      {box, {20, 0}, {-1, 0}, {70, 0}, 250},
      {box, {20, 0}, {1, 0}, {30, 50}, 200},
      {box, {20, 0}, {-1, 0}, {30, 50}, 100},
      {box, {20, 0}, {1, 0}, {20, 0}, 0},
      // A first pick exactly on an end of its side.
      {box, {0, 0}, {1, 0}, {100, 50}, 150},
      {box, {0, 0}, {-1, 0}, {0, 30}, 30},
      {box, {100, 0}, {-1, 0}, {0, 50}, 150},
      {box, {100, 0}, {1, 0}, {100, 50}, 50},
      {disc, {10, 0}, {0, 1}, {0, 10}, 2 * eighth},
      {disc, {10, 0}, {0, -1}, {0, 10}, 6 * eighth},
      {disc, {10, 0}, {0, 1}, {10, 0}, 0},
      {half, {9, -9}, {1, 1}, {9, 9}, 2 * eighth},
      {half, {9, 9}, {1, -1}, {9, -9}, 2 * eighth},
      {half, {9, -9}, {-1, -1}, {9, 9}, 2 * eighth + 20},
      {half, {-1, 5}, {0, 1}, {10, 0}, 5 + 2 * eighth},
      {half, {0, 11}, {-1, 0}, {-1, 5}, 5},
      {half, {0, 11}, {1, 0}, {-1, 5}, 4 * eighth + 15},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(LengthOf(c.drawing, RunBetween(c.drawing, c.from, c.direction, c.to)), c.length, 1e-9)
        << "case " << &c - cases;
  }
}

TEST(BoundaryRuns, EndsAndSearchesFollowThePieces) {
  const Drawing box = Rectangle(100, 50);
  const BoundaryLoadList runs = {RunBetween(box, {20, 0}, {-1, 0}, {30, 50}),
                                 RunBetween(box, {100, 10}, {0, 1}, {100, 20})};
  EXPECT_EQ(GetBoundaryLoadRunEnds(runs[0]), (Line2D{{20, 0}, {30, 50}}));
  // The second run ends at (100, 20), 3 across and 4 down from the point, hence 5; the side's
  // endless line would be only 3 away.
  const NearestPiece nearest = *FindNearestBoundaryLoad(box, runs, {97, 24});
  EXPECT_EQ(nearest.run, 1);
  EXPECT_DOUBLE_EQ(nearest.distance, 5);
  // The first run goes left along the bottom, up the left side and back along the top, so the left
  // side is piece 1.
  EXPECT_EQ(FindNearestBoundaryLoad(box, runs, {-3, 24})->piece, 1);
  EXPECT_FALSE(FindNearestBoundaryLoad(box, {}, {}));
}

}  // namespace
}  // namespace kalvo
