/*
 * Cuts segments, lines, circles, arcs and polygons down to a box, and turns arcs into polylines.
 * Straight shapes are cut against four Edge half planes in turn: Depth tells the side, and
 * Crossing places the new point exactly on the edge. Curves are cut by angle in VisiblePieces,
 * where the middle of a piece decides whether it stays. FlattenArc clips nothing; there the box
 * only decides where fine subdivision is worthwhile.
 */
#include "core/geometry/view/clipping.h"

#include <algorithm>
#include <limits>

#include "core/geometry/plane/intersections.h"

namespace kalvo {
namespace {

// One edge of a box, as the half plane that holds the box.
struct Edge {
  double Point2D::*coordinate;
  double position;
  double inwards;

  double Depth(Point2D p) const { return inwards * (p.*coordinate - position); }

  // Where a line that is not parallel to the edge crosses it.
  Point2D Crossing(Point2D a, Point2D b) const {
    Point2D crossing = a + (b - a) * (position - a.*coordinate) / (b.*coordinate - a.*coordinate);
    crossing.*coordinate = position;
    return crossing;
  }
};

std::array<Edge, 4> EdgesOf(const Box2D& box) {
  return {{{&Point2D::x, box.left, 1},
           {&Point2D::x, box.right, -1},
           {&Point2D::y, box.bottom, 1},
           {&Point2D::y, box.top, -1}}};
}

// The part of p1 + t (p2 - p1), from <= t <= to, inside the box. A limit that no edge moves is p1 or p2.
std::optional<Line2D> ClipBetween(const Line2D& line, const Box2D& box, double from, double to) {
  Line2D clipped = line;
  const Point2D along = line.p2 - line.p1;
  for (const Edge& edge : EdgesOf(box)) {
    const double depth = edge.Depth(line.p1);
    const double rate = edge.inwards * along.*edge.coordinate;
    if (rate == 0 && depth < 0) return std::nullopt;
    // A growing depth means that the line enters here, so the edge can only raise the start; a
    // shrinking one can only lower the end. From (0, 0) to (10, 0) with left 2 and right 6, from
    // becomes 0.2 and to 0.6, giving (2, 0) to (6, 0).
    if (rate > 0 && -depth / rate > from) {
      from = -depth / rate;
      clipped.p1 = edge.Crossing(line.p1, line.p2);
    } else if (rate < 0 && -depth / rate < to) {
      to = -depth / rate;
      clipped.p2 = edge.Crossing(line.p1, line.p2);
    }
  }
  if (from > to) return std::nullopt;
  return clipped;
}

// Cuts the turn at every crossing with the line of an edge; a piece is then wholly visible or wholly
// hidden, which its middle tells.
std::vector<Arc2D> VisiblePieces(const Circle2D& circle, double start, double sweep, const Box2D& box) {
  std::vector<double> cuts{0, sweep};
  for (const Crossings& crossings :
       {IntersectVerticalCircle(box.left, circle), IntersectVerticalCircle(box.right, circle),
        IntersectHorizontalCircle(box.bottom, circle), IntersectHorizontalCircle(box.top, circle)}) {
    for (const Point2D p : crossings) {
      const double turn = ReduceAngle(AngleOf(p - circle.centre) - start);
      // Turns count from the start, so crossings past the arc's end drop out. A full circle of
      // radius 10 about the origin that crosses only the right edge, at x = 5, is cut at 60 and
      // 300 degrees from start 0 and keeps the piece between.
      if (turn < sweep) cuts.push_back(turn);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  std::vector<Arc2D> pieces;
  for (size_t i = 1; i < cuts.size(); ++i) {
    const double from = start + cuts[i - 1];
    const double to = start + cuts[i];
    if (from < to && box.Contains(PointAtAngle(circle, (from + to) / 2))) {
      pieces.push_back({circle.centre, circle.radius, ReduceAngle(from), ReduceAngle(to)});
    }
  }
  return pieces;
}

bool Overlap(const Box2D& a, const Box2D& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// Appends the points after the one at `from`.
void Subdivide(const Circle2D& circle, double from, double to, const Box2D& box, double tolerance,
               std::vector<Point2D>& points) {
  // Ends the halving after at most 26 levels when the tolerance is 0 or tiny.
  constexpr double kSmallestSweep = 1e-7;
  const double middle = (from + to) / 2;
  // The greatest gap between the piece and its chord. Inside the box a quarter turn of radius 100
  // with tolerance 0.1 ends as 32 pieces: the gap is 0.12 at 5.6 degrees and 0.03 at 2.8.
  const double sagitta = circle.radius * (1 - std::cos(middle - from));
  const Arc2D piece{circle.centre, circle.radius, from, to};
  if (sagitta > tolerance && to - from > kSmallestSweep && Overlap(ArcBounds(piece), box)) {
    Subdivide(circle, from, middle, box, tolerance, points);
    Subdivide(circle, middle, to, box, tolerance, points);
  } else {
    points.push_back(piece.EndPoint());
  }
}

}  // namespace

std::optional<Line2D> ClipSegmentToRect(const Line2D& segment, const Box2D& box) {
  return ClipBetween(segment, box, 0, 1);
}

std::optional<Line2D> ClipLineToRect(const Line2D& line, const Box2D& box) {
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  // Two equal points give no direction: no edge would move the infinite limits, and a point inside
  // the box would come back as a line.
  if (line.p1 == line.p2) return std::nullopt;
  return ClipBetween(line, box, -kEndless, kEndless);
}

std::vector<Arc2D> CircleRectIntersections(const Circle2D& circle, const Box2D& box) {
  // Starting from a hidden point keeps every visible piece whole.
  for (const double start : {0.0, kPi / 2, kPi, 3 * kPi / 2}) {
    if (!box.Contains(PointAtAngle(circle, start))) return VisiblePieces(circle, start, kTwoPi, box);
  }
  // Equal start and end angles mean a sweep of 0, so a whole circle needs two halves.
  return {{circle.centre, circle.radius, 0, kPi}, {circle.centre, circle.radius, kPi, 0}};
}

std::vector<Arc2D> ArcRectIntersections(const Arc2D& arc, const Box2D& box) {
  if (arc.Sweep() == 0) return {};
  // An arc inside comes back unchanged, whereas cutting could split it where it touches an edge.
  if (box.Contains(ArcBounds(arc))) return {arc};
  return VisiblePieces(arc.Circle(), arc.start_angle, arc.Sweep(), box);
}

std::vector<Point2D> ClipPolygonToRect(std::span<const Point2D> polygon, const Box2D& box) {
  std::vector<Point2D> points(polygon.begin(), polygon.end());
  for (const Edge& edge : EdgesOf(box)) {
    std::vector<Point2D> kept;
    for (size_t i = 0; i < points.size(); ++i) {
      const Point2D a = points[i];
      // The last point joins the first, so the polygon need not repeat it. Once an edge has
      // removed all points the loop body, and with it the remainder by 0, is not reached.
      const Point2D b = points[(i + 1) % points.size()];
      if (edge.Depth(a) >= 0) kept.push_back(a);
      // Ends on opposite sides cannot lie parallel to the edge, as Crossing requires.
      if ((edge.Depth(a) >= 0) != (edge.Depth(b) >= 0)) kept.push_back(edge.Crossing(a, b));
    }
    points = std::move(kept);
  }
  return points;
}

std::vector<Point2D> FlattenArc(const Arc2D& arc, const Box2D& box, double tolerance) {
  std::vector<Point2D> points{arc.StartPoint()};
  Subdivide(arc.Circle(), arc.start_angle, arc.start_angle + arc.Sweep(), box, tolerance, points);
  return points;
}

}  // namespace kalvo
