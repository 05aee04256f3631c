#include "core/geometry/plane/corners.h"

#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/intersections.h"

namespace kalvo {
namespace {

std::optional<Point2D> SharedEnd(const Line2D& a, const Line2D& b) {
  for (const Point2D end : {a.p2, a.p1}) {
    if (end == b.p1 || end == b.p2) return end;
  }
  return std::nullopt;
}

// The second end on equal distances.
Point2D FarEnd(const Line2D& segment, Point2D from) {
  return FartherPoint(segment.p2, segment.p1, from).point;
}

// The point of the segment at a distance from its end `vertex`, when that lies strictly inside it.
std::optional<Point2D> CutFrom(Point2D vertex, const Line2D& segment, double distance) {
  // A right angle leaves a distance that differs from 0 by rounding only.
  constexpr double kShortestCut = 1e-12;
  const Point2D along = FarEnd(segment, vertex) - vertex;
  const double share = distance / Length(along);
  if (!(share > kShortestCut && share < 1 - kShortestCut)) return std::nullopt;
  return vertex + distance * Normalize2(along);
}

}  // namespace

std::optional<CornerRays> FilletDirections(const Line2D& first, const Line2D& second, Point2D p) {
  const auto parts = BisectorComponents(first, second, p);
  if (!parts) return std::nullopt;
  const Point2D x = parts->crossing;
  const bool apart = !SharedEnd(first, second);
  const bool in_first = apart && BoxAround(first.p1, first.p2).Contains(x);
  const bool in_second = apart && BoxAround(second.p1, second.p2).Contains(x);
  const CornerCase corner_case = in_first ? (in_second ? CornerCase::kInsideBoth : CornerCase::kInsideFirst)
                                          : (in_second ? CornerCase::kInsideSecond : CornerCase::kEnds);
  return CornerRays{corner_case, x, in_first ? parts->along_first : FarEnd(first, x) - x,
                    in_second ? parts->along_second : FarEnd(second, x) - x};
}

std::optional<Fillet> FilletArc(const Line2D& first, const Line2D& second, double radius, Point2D p) {
  const auto rays = FilletDirections(first, second, p);
  if (!rays) return std::nullopt;
  const Point2D x = rays->crossing;
  const Point2D u1 = Normalize2(rays->along_first);
  const Point2D u2 = Normalize2(rays->along_second);
  const double sine = Cross2(u1, u2);
  if (sine == 0) return std::nullopt;

  // The touching points lie r / tan(phi / 2) = r (1 + cos phi) / sin phi from the crossing.
  const double reach = radius * (1 + Dot2(u1, u2)) / std::abs(sine);
  if (!(reach < Distance(FarEnd(first, x), x) && reach < Distance(FarEnd(second, x), x))) return std::nullopt;
  const Point2D t1 = x + reach * u1;
  const Point2D t2 = x + reach * u2;

  // The arc bulges towards the crossing, so it turns against the way from the first ray to the second.
  const bool starts_on_first = sine < 0;
  const Circle2D circle{t1 + (starts_on_first ? -radius : radius) * UnitNormal(u1), radius};
  const Arc2D arc = starts_on_first ? ArcOfCircle(circle, t1, t2) : ArcOfCircle(circle, t2, t1);
  return Fillet{arc, x, t1, t2, starts_on_first};
}

std::optional<ChamferCut> ChamferCutPoints(const Line2D& first, const Line2D& second, double angle,
                                           double length) {
  const auto vertex = SharedEnd(first, second);
  if (!vertex) return std::nullopt;
  const double turn = Cross2(FarEnd(first, *vertex) - *vertex, FarEnd(second, *vertex) - *vertex);
  if (turn == 0) return std::nullopt;
  const double other = length / std::tan(angle);
  const auto on_first = CutFrom(*vertex, first, turn < 0 ? other : length);
  const auto on_second = CutFrom(*vertex, second, turn < 0 ? length : other);
  if (!on_first || !on_second) return std::nullopt;
  return ChamferCut{*on_first, *on_second, *vertex};
}

}  // namespace kalvo
