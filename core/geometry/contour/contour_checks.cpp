// Whether marked contours can bound material: each a closed chain, none crossing itself or another.
#include "core/geometry/contour/contour_checks.h"

#include <algorithm>
#include <set>

#include "core/geometry/entity/bounds.h"
#include "core/geometry/plane/angles.h"
#include "core/geometry/plane/intersections.h"

namespace kalvo {
namespace {

// A segment, an arc or a circle of a contour.
struct Piece {
  const Line2D* segment = nullptr;
  const ArcShape* arc = nullptr;
  std::optional<Circle2D> circle;
  Box2D box;

  static std::optional<Piece> Of(const Entity& entity) {
    Piece piece{entity.As<Line2D>(), entity.As<ArcShape>(), GetEntityCircle(entity), EntityBounds(entity)};
    if (!piece.segment && !piece.circle) return std::nullopt;
    return piece;
  }

  // A crossing computed with rounding closer than this to an end is taken as that end.
  double Tolerance() const {
    const double size = std::max({std::abs(box.left), std::abs(box.right), std::abs(box.top),
                                  std::abs(box.bottom), box.Width(), box.Height()});
    return 1e-9 * std::max(size, 1.0);
  }

  // For a point on the piece's line or circle.
  bool HasInside(Point2D point, double tolerance) const {
    const auto away = [&](Point2D end) { return Distance(point, end) > tolerance; };
    if (segment) {
      const Point2D along = segment->p2 - segment->p1;
      const double share = Dot2(point - segment->p1, along) / Dot2(along, along);
      return share > 0 && share < 1 && away(segment->p1) && away(segment->p2);
    }
    if (!arc) return true;
    const double turn = ReduceAngle(AngleOf(point - arc->arc.centre) - arc->arc.start_angle);
    return turn < arc->arc.Sweep() && away(arc->start) && away(arc->end);
  }
};

bool Overlap(const Box2D& a, const Box2D& b) {
  return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

// The sign of the turn from a to b seen from `from`, with no tolerance.
int Side(Point2D from, Point2D a, Point2D b) {
  const double turn = Cross2(a - from, b - from);
  return (turn > 0) - (turn < 0);
}

bool SegmentsCross(const Line2D& a, const Line2D& b) {
  return Side(a.p1, a.p2, b.p1) * Side(a.p1, a.p2, b.p2) < 0 &&
         Side(b.p1, b.p2, a.p1) * Side(b.p1, b.p2, a.p2) < 0;
}

bool PiecesCross(const Piece& a, const Piece& b) {
  if (a.segment && b.segment) return SegmentsCross(*a.segment, *b.segment);
  if (!Overlap(a.box, b.box)) return false;
  const Crossings crossings = a.segment   ? IntersectLineCircle(*a.segment, *b.circle)
                              : b.segment ? IntersectLineCircle(*b.segment, *a.circle)
                                          : IntersectCircles(*a.circle, *b.circle);
  // A single point is a touch.
  if (crossings.count < 2 || crossings.First() == crossings.Second()) return false;
  const double tolerance = std::max(a.Tolerance(), b.Tolerance());
  return std::ranges::any_of(crossings, [&](Point2D point) {
    return a.HasInside(point, tolerance) && b.HasInside(point, tolerance);
  });
}

}  // namespace

bool IsClosedChain(const Drawing& drawing, const Contour& contour) {
  if (contour.size() == 1) return drawing.ShapeOf<Circle2D>(contour[0]) != nullptr;
  if (contour.size() < 2 || std::set(contour.begin(), contour.end()).size() != contour.size()) return false;
  std::vector<std::array<Point2D, 2>> ends;
  for (const EntityHandle item : contour) {
    const Entity* entity = drawing.Find(item);
    if (!entity || !(entity->As<Line2D>() || entity->As<ArcShape>())) return false;
    ends.push_back({*GetEntityEndPoint(*entity, 0), *GetEntityEndPoint(*entity, 1)});
  }
  // The first piece may be stored either way round; each later one must go on from where the chain is.
  for (const int start : {0, 1}) {
    Point2D at = ends[0][1 - start];
    const bool joined = std::all_of(ends.begin() + 1, ends.end(), [&](const std::array<Point2D, 2>& piece) {
      if (piece[0] != at && piece[1] != at) return false;
      at = piece[0] == at ? piece[1] : piece[0];
      return true;
    });
    if (joined && at == ends[0][start]) return true;
  }
  return false;
}

bool AreContoursClosed(const Drawing& drawing, const Surface& surface) {
  const auto closed = [&](const Contour& contour) { return IsClosedChain(drawing, contour); };
  return std::ranges::all_of(surface.outer, closed) && std::ranges::all_of(surface.inner, closed);
}

bool ContoursCross(const Drawing& drawing, const Contour& first, const Contour& second) {
  const bool alone = &first == &second;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const Entity* a = drawing.Find(first[i]);
    const std::optional<Piece> piece_a = a ? Piece::Of(*a) : std::nullopt;
    if (!piece_a) continue;
    for (std::size_t j = alone ? i + 1 : 0; j < second.size(); ++j) {
      const Entity* b = drawing.Find(second[j]);
      const std::optional<Piece> piece_b = b ? Piece::Of(*b) : std::nullopt;
      if (piece_b && first[i] != second[j] && PiecesCross(*piece_a, *piece_b)) return true;
    }
  }
  return false;
}

bool SurfaceHasCrossing(const Drawing& drawing, const Surface& surface) {
  std::vector<const Contour*> contours;
  for (const auto* list : {&surface.outer, &surface.inner}) {
    for (const Contour& contour : *list) contours.push_back(&contour);
  }
  for (std::size_t i = 0; i < contours.size(); ++i) {
    for (std::size_t j = i; j < contours.size(); ++j) {
      if (ContoursCross(drawing, *contours[i], *contours[j])) return true;
    }
  }
  return false;
}

}  // namespace kalvo
