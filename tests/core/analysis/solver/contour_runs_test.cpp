// The part of a mesh edge that lies on a piece of a contour, against an integration along the edge.
#include "core/analysis/solver/contour_runs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/geometry/plane/angles.h"

namespace kalvo {
namespace {

constexpr Point2D kCentre = {3, -2};
constexpr double kRadius = 5;

Point2D OnCircle(double angle) { return kCentre + Point2D{std::cos(angle), std::sin(angle)} * kRadius; }

// Whether the angle lies counter-clockwise from `from` to `to`.
bool Between(double angle, double from, double to) {
  return ReduceAngle(angle - from) <= ReduceAngle(to - from);
}

// The integrals of the edge's two linear shape functions over the points of the edge that stand for the
// piece: on a segment the points that lie on it, on a circle those whose radius crosses the piece, by the
// midpoint rule.
std::array<double, 2> Integrated(const BoundaryPiece& piece, bool on_circle, Point2D a, Point2D b) {
  constexpr int kSteps = 200000;
  std::array<double, 2> share = {0, 0};
  for (int i = 0; i < kSteps; ++i) {
    const double t = (i + 0.5) / kSteps;
    const Point2D point = a + (b - a) * t;
    const bool on = on_circle ? Between(AngleOf(point - kCentre), AngleOf(piece.first - kCentre),
                                        AngleOf(piece.second - kCentre))
                              : Distance(point, piece.first) + Distance(point, piece.second) <=
                                    Distance(piece.first, piece.second) * (1 + 1e-12);
    if (!on) continue;
    share[0] += (1 - t) / kSteps;
    share[1] += t / kSteps;
  }
  return share;
}

// Pieces inside an edge, over it, past one end of it, running either way on a segment, across the angle
// 0 on a circle and on an arc, and edges that lie on another entity or only end on this one.
TEST(ContourRuns, AnEdgeCarriesThePartOfItThatLiesOnAPiece) {
  Drawing drawing;
  const EntityHandle circle = drawing.Add(NewCircleEntity({kCentre, kRadius}));
  const EntityHandle arc =
      drawing.Add(NewArcEntity({{kCentre, kRadius, -0.5, 0.7}, OnCircle(-0.5), OnCircle(0.7)}));
  const EntityHandle segment = drawing.Add(NewSegmentEntity({{-1, 4}, {9, 9}}));
  const Point2D s0 = {-1, 4}, along = Point2D{10, 5};
  const auto on_segment = [&](double t) { return s0 + along * t; };
  const struct {
    const char* name;
    BoundaryPiece piece;
    Point2D a, b;
    bool on_circle;
    bool lies_on;  // both ends of the edge on the piece's entity
  } cases[] = {
      {"inside the edge",
       {segment, on_segment(0.31), on_segment(0.33)},
       on_segment(0.3),
       on_segment(0.4),
       false,
       true},
      {"backwards",
       {segment, on_segment(0.38), on_segment(0.25)},
       on_segment(0.3),
       on_segment(0.4),
       false,
       true},
      {"over the edge",
       {segment, on_segment(0), on_segment(1)},
       on_segment(0.4),
       on_segment(0.3),
       false,
       true},
      {"another segment",
       {segment, on_segment(0), on_segment(1)},
       {-1, 4.001},
       on_segment(0.3),
       false,
       false},
      {"chord inside the piece",
       {circle, OnCircle(1), OnCircle(2)},
       OnCircle(1.2),
       OnCircle(1.5),
       true,
       true},
      {"piece inside the chord",
       {circle, OnCircle(1.21), OnCircle(1.25)},
       OnCircle(1.2),
       OnCircle(1.5),
       true,
       true},
      {"chord taken backwards",
       {circle, OnCircle(1.21), OnCircle(1.25)},
       OnCircle(1.5),
       OnCircle(1.2),
       true,
       true},
      {"past the chord's end",
       {circle, OnCircle(1.4), OnCircle(3)},
       OnCircle(1.2),
       OnCircle(1.5),
       true,
       true},
      {"piece across 0", {circle, OnCircle(-0.1), OnCircle(0.05)}, OnCircle(-0.2), OnCircle(0.2), true, true},
      {"chord across 0", {circle, OnCircle(6.2), OnCircle(0.3)}, OnCircle(0.1), OnCircle(-0.3), true, true},
      {"piece almost all round",
       {circle, OnCircle(0.15), OnCircle(0.1)},
       OnCircle(-0.2),
       OnCircle(0.2),
       true,
       true},
      {"on the arc", {arc, OnCircle(-0.2), OnCircle(0.3)}, OnCircle(-0.3), OnCircle(0.1), true, true},
      {"ending on the arc", {arc, OnCircle(-0.5), OnCircle(0.7)}, OnCircle(0.6), OnCircle(0.9), true, false},
  };
  for (const auto& [name, piece, a, b, on_circle, lies_on] : cases) {
    const std::array<double, 2> share = PieceShareOfEdge(drawing, piece, a, b, 1e-9);
    const std::array<double, 2> expected =
        lies_on ? Integrated(piece, on_circle, a, b) : std::array<double, 2>{0, 0};
    EXPECT_NEAR(share[0], expected[0], 2e-5) << name;
    EXPECT_NEAR(share[1], expected[1], 2e-5) << name;
  }
}

}  // namespace
}  // namespace kalvo
