// How a line moved in an edit, for the entities that ride on it.
#include "core/geometry/entity/line_motion.h"

#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/intersections.h"

#include <algorithm>
#include <limits>

namespace kalvo {
namespace {

constexpr double kRelativeRounding = 1e-12;
// The rounding of a coordinate, with room for the few operations that built it.
constexpr double kCoordinateRounding = 64 * std::numeric_limits<double>::epsilon();

Point2D DirectionOf(const Line2D& line) { return Normalize2(line.p2 - line.p1); }

// At the touching point, with the circle on the left.
std::optional<LineFrame> TangentFrame(const Entity& tangent, const Entity* touched) {
  if (tangent.code != ConstructionCode::kLineTangentToCircle || !touched) return std::nullopt;
  const auto circle = GetEntityCircle(*touched);
  if (!circle) return std::nullopt;
  const Point2D touch = FootOnLine(std::get<Line2D>(tangent.shape), circle->centre);
  if (touch == circle->centre) return std::nullopt;
  return LineFrame{touch, UnitNormal(touch - circle->centre)};
}

// The line's direction from the pivot towards the point, or towards the line's own points when the point
// lies square to the pivot.
Point2D DirectionAway(const Line2D& line, Point2D pivot, Point2D towards) {
  const Point2D direction = DirectionOf(line);
  const double rounding = kRelativeRounding * (Length(pivot) + Distance(line.p1, line.p2));
  for (const Point2D point : {towards, line.p1, line.p2}) {
    const double along = Dot2(direction, point - pivot);
    if (std::abs(along) > rounding) return along < 0 ? -direction : direction;
  }
  return direction;
}

// How much of the sine of the angle between two lines may be the rounding of this one's points: the more
// the farther they lie from the origin and the closer they lie to each other.
double DirectionRounding(const Line2D& line) {
  const double size =
      std::max({std::abs(line.p1.x), std::abs(line.p1.y), std::abs(line.p2.x), std::abs(line.p2.y)});
  return kCoordinateRounding * size / Distance(line.p1, line.p2);
}

}  // namespace

std::optional<Point2D> ClearCrossing(const Line2D& a, const Line2D& b) {
  const double rounding = std::max(kRelativeRounding, DirectionRounding(a) + DirectionRounding(b));
  if (!(std::abs(Cross2(DirectionOf(a), DirectionOf(b))) > rounding)) return std::nullopt;
  return IntersectLines(a, b);
}

LineMotion MotionOf(const ParentChange& line, Point2D rider) {
  const auto tangent_before = TangentFrame(*line.before, line.touched_before);
  const auto tangent_after = TangentFrame(*line.after, line.touched_after);
  if (tangent_before && tangent_after) return {*tangent_before, *tangent_after};

  const Line2D& before = std::get<Line2D>(line.before->shape);
  const Line2D& after = std::get<Line2D>(line.after->shape);
  const auto pivot = ClearCrossing(before, after);
  if (!pivot) {
    const Point2D direction = DirectionOf(before);
    return {{before.p1, direction}, {FootOnLine(after, before.p1), direction}, true};
  }
  const Point2D from = DirectionAway(before, *pivot, rider);
  Point2D to = DirectionAway(after, *pivot, *pivot);
  if (Dot2(from, to) < -kRelativeRounding) to = -to;
  // A slight turn has a far pivot, so the frames stand under the rider, where rounding stays small.
  const Point2D foot = FootOnLine(before, rider);
  return {{foot, from}, {FootOnLine(after, *pivot + to * Dot2(from, foot - *pivot)), to}};
}

}  // namespace kalvo
