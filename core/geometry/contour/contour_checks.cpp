// Whether marked contours can bound material: each a closed chain, none crossing itself or another.
#include "core/geometry/contour/contour_checks.h"

#include <algorithm>
#include <limits>
#include <set>

#include "core/geometry/entity/bounds.h"
#include "core/geometry/plane/angles.h"
#include "core/geometry/plane/distances.h"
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

// Where a chain of segments and arcs turns from each piece to the next: corner k ends piece k and starts
// piece k + 1 (the last one starts piece 0). None when the pieces do not join end to end in their order.
std::optional<std::vector<Point2D>> ChainCorners(const Drawing& drawing, const Contour& contour) {
  if (contour.size() < 2 || std::set(contour.begin(), contour.end()).size() != contour.size()) {
    return std::nullopt;
  }
  std::vector<std::array<Point2D, 2>> ends;
  for (const EntityHandle item : contour) {
    const Entity* entity = drawing.Find(item);
    if (!entity || !(entity->As<Line2D>() || entity->As<ArcShape>())) return std::nullopt;
    ends.push_back({*GetEntityEndPoint(*entity, 0), *GetEntityEndPoint(*entity, 1)});
  }
  // The first piece may be stored either way round; each later one must go on from where the chain is.
  for (const int start : {0, 1}) {
    std::vector<Point2D> corners{ends[0][1 - start]};
    const bool joined = std::all_of(ends.begin() + 1, ends.end(), [&](const std::array<Point2D, 2>& piece) {
      const Point2D at = corners.back();
      if (piece[0] != at && piece[1] != at) return false;
      corners.push_back(piece[0] == at ? piece[1] : piece[0]);
      return true;
    });
    if (joined && corners.back() == ends[0][start]) return corners;
  }
  return std::nullopt;
}

// The direction in which a piece leaves one of its ends, or runs through a point inside it.
Point2D DirectionFrom(const Piece& piece, Point2D at) {
  if (piece.segment) {
    const Line2D& line = *piece.segment;
    return Normalize2(line.p1 == at ? line.p2 - line.p1 : line.p1 - line.p2);
  }
  // An arc runs counter-clockwise from its start to its end.
  const Point2D radial = at - piece.circle->centre;
  const Point2D ahead{0 - radial.y, radial.x};
  return Normalize2(piece.arc && at == piece.arc->end ? Point2D{0 - ahead.x, 0 - ahead.y} : ahead);
}

// The contour goes through `at` leaving it in two directions.
struct Pass {
  Point2D at;
  Point2D one, other;
};

// Whether the directions of one pass lie on both sides of the other's, so that the two cross at their
// point. A direction that runs along one of the other's is a touch, not a crossing.
bool PassesCross(const Pass& a, const Pass& b) {
  constexpr double kSameDirection = 1e-9;
  const double from = AngleOf(a.one);
  const double span = ReduceAngle(AngleOf(a.other) - from);
  const auto within = [&](Point2D direction) -> std::optional<bool> {
    const double turn = ReduceAngle(AngleOf(direction) - from);
    const auto near = [&](double angle) {
      return std::abs(turn - angle) < kSameDirection || std::abs(turn - angle) > kTwoPi - kSameDirection;
    };
    if (near(0) || near(span)) return std::nullopt;
    return turn < span;
  };
  const std::optional<bool> one = within(b.one), other = within(b.other);
  return one && other && *one != *other;
}

// A contour's pieces, and how it passes each of its corners; empty when it is not a chain.
struct Walk {
  std::vector<Piece> pieces;
  std::vector<Pass> corners;

  Walk(const Drawing& drawing, const Contour& contour) {
    const Entity* circle = contour.size() == 1 ? drawing.Find(contour[0]) : nullptr;
    if (circle && circle->As<Circle2D>()) pieces.push_back(*Piece::Of(*circle));
    const auto at = ChainCorners(drawing, contour);
    if (!at) return;
    for (const EntityHandle item : contour) pieces.push_back(*Piece::Of(*drawing.Find(item)));
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const Piece& next = pieces[(k + 1) % pieces.size()];
      corners.push_back({(*at)[k], DirectionFrom(pieces[k], (*at)[k]), DirectionFrom(next, (*at)[k])});
    }
  }
};

// Whether a corner of the one walk lies on a corner or inside a piece of the other, and the contours pass
// through each other there.
bool CornersCross(const Walk& walk, const Walk& other, bool alone) {
  for (std::size_t i = 0; i < walk.corners.size(); ++i) {
    const Pass& corner = walk.corners[i];
    for (std::size_t j = alone ? i + 1 : 0; j < other.corners.size(); ++j) {
      if (other.corners[j].at == corner.at && PassesCross(corner, other.corners[j])) return true;
    }
    for (const Piece& piece : other.pieces) {
      const double tolerance = piece.Tolerance();
      const double off = piece.segment
                             ? DistanceToLine(*piece.segment, corner.at)
                             : std::abs(Distance(corner.at, piece.circle->centre) - piece.circle->radius);
      if (off > tolerance || !piece.HasInside(corner.at, tolerance)) continue;
      const Point2D along = DirectionFrom(piece, corner.at);
      if (PassesCross({corner.at, along, Point2D{0 - along.x, 0 - along.y}}, corner)) return true;
    }
  }
  return false;
}

// As a share of the larger side of the box of the two contours.
constexpr double kTouchingShare = 1e-4;

double DistanceToPiece(const Piece& piece, Point2D point) {
  if (piece.segment) return SegmentDistance(*piece.segment, point);
  if (piece.arc) return ArcDistance(piece.arc->arc, point);
  return CircleDistance(*piece.circle, point);
}

// The points of `piece` at which it may come nearest to `other`: its ends, where it is nearest to and
// farthest from the other's centre, and where it is nearest to the other's line. Between two of these
// pieces the least distance is that of one of these points of either piece to the other piece.
std::vector<Point2D> ApproachPoints(const Piece& piece, const Piece& other) {
  std::vector<Point2D> points;
  if (piece.segment) points = {piece.segment->p1, piece.segment->p2};
  if (piece.arc) points = {piece.arc->start, piece.arc->end};
  const auto on_piece = [&](Point2D towards) {
    if (piece.segment) {
      points.push_back(NearestPointOnSegment(*piece.segment, towards));
    } else if (piece.arc) {
      points.push_back(NearestPointOnArc(piece.arc->arc, towards));
      points.push_back(FarthestPointOnArc(piece.arc->arc, towards).point);
    } else {
      points.push_back(NearestPointOnCircle(*piece.circle, towards));
      points.push_back(FarthestPointOnCircle(*piece.circle, towards).point);
    }
  };
  const std::optional<Point2D> centre = piece.circle ? std::optional(piece.circle->centre) : std::nullopt;
  if (other.circle && other.circle->centre != centre) on_piece(other.circle->centre);
  if (other.circle && other.circle->centre == centre && !piece.arc) {
    points.push_back(*centre + Point2D{piece.circle->radius, 0});
  }
  if (other.segment && centre) {
    const Point2D foot = FootOnLine(*other.segment, *centre);
    if (foot != *centre) on_piece(foot);
  }
  return points;
}

double PieceDistance(const Piece& a, const Piece& b) {
  double least = std::numeric_limits<double>::infinity();
  for (const Point2D point : ApproachPoints(a, b)) least = std::min(least, DistanceToPiece(b, point));
  for (const Point2D point : ApproachPoints(b, a)) least = std::min(least, DistanceToPiece(a, point));
  return least;
}

std::vector<Piece> PiecesOf(const Drawing& drawing, const Contour& contour) {
  std::vector<Piece> pieces;
  for (const EntityHandle item : contour) {
    const Entity* entity = drawing.Find(item);
    if (const std::optional<Piece> piece = entity ? Piece::Of(*entity) : std::nullopt)
      pieces.push_back(*piece);
  }
  return pieces;
}

}  // namespace

bool IsClosedChain(const Drawing& drawing, const Contour& contour) {
  if (contour.size() == 1) return drawing.ShapeOf<Circle2D>(contour[0]) != nullptr;
  return ChainCorners(drawing, contour).has_value();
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
  const Walk walk(drawing, first);
  if (alone) return CornersCross(walk, walk, true);
  const Walk other(drawing, second);
  return CornersCross(walk, other, false) || CornersCross(other, walk, false);
}

bool ContoursTouch(const Drawing& drawing, const Contour& first, const Contour& second) {
  const bool alone = &first == &second;
  const std::vector<Piece> pieces = PiecesOf(drawing, first);
  const std::vector<Piece> others = alone ? pieces : PiecesOf(drawing, second);
  if (pieces.empty() || others.empty()) return false;
  Box2D box = pieces.front().box;
  for (const auto* list : {&pieces, &others}) {
    for (const Piece& piece : *list) box = BoxUnion(box, piece.box);
  }
  const double gap = kTouchingShare * std::max(box.Width(), box.Height());
  const std::size_t count = pieces.size();
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t j = alone ? i + 2 : 0; j < others.size(); ++j) {
      // The last piece of a chain follows on to the first.
      if (alone && i == 0 && j == count - 1) continue;
      if (PieceDistance(pieces[i], others[j]) < gap) return true;
    }
  }
  return false;
}

namespace {

// The box of a contour's pieces; none without a piece.
std::optional<Box2D> ContourBox(const Drawing& drawing, const Contour& contour) {
  std::optional<Box2D> box;
  for (const Piece& piece : PiecesOf(drawing, contour)) box = box ? BoxUnion(*box, piece.box) : piece.box;
  return box;
}

// Two contours whose boxes lie farther apart than this can neither cross nor touch: it exceeds the
// touching gap of the two and every piece's tolerance.
double FarEnough(const Box2D& box) {
  const double size = std::max(box.Width(), box.Height());
  const double reach =
      std::max({std::abs(box.left), std::abs(box.right), std::abs(box.top), std::abs(box.bottom), size, 1.0});
  return 2 * std::max(kTouchingShare * size, 1e-9 * reach);
}

bool FarApart(const Box2D& a, const Box2D& b) {
  const double gap = std::max({a.left - b.right, b.left - a.right, a.bottom - b.top, b.bottom - a.top});
  return gap > FarEnough(BoxUnion(a, b));
}

// Whether any contour of the surface, alone or with another, passes the test. Only contours whose boxes
// come near each other are tested together: they are swept in the order of their boxes' left sides.
template <class Test>
bool AnyContourPair(const Drawing& drawing, const Surface& surface, Test test) {
  struct Boxed {
    const Contour* contour;
    std::optional<Box2D> box;
  };
  std::vector<Boxed> contours;
  std::optional<Box2D> all;
  for (const auto* list : {&surface.outer, &surface.inner}) {
    for (const Contour& contour : *list) {
      const Boxed& boxed = contours.emplace_back(&contour, ContourBox(drawing, contour));
      if (boxed.box) all = all ? BoxUnion(*all, *boxed.box) : *boxed.box;
    }
  }
  // A contour without pieces has nothing to cross or touch; the others by the left sides of their boxes.
  std::erase_if(contours, [](const Boxed& boxed) { return !boxed.box; });
  std::ranges::sort(contours, {}, [](const Boxed& boxed) { return boxed.box->left; });
  const double far = all ? FarEnough(*all) : 0;
  for (std::size_t i = 0; i < contours.size(); ++i) {
    const Box2D& box = *contours[i].box;
    if (test(*contours[i].contour, *contours[i].contour)) return true;
    for (std::size_t j = i + 1; j < contours.size() && contours[j].box->left <= box.right + far; ++j) {
      if (!FarApart(box, *contours[j].box) && test(*contours[i].contour, *contours[j].contour)) return true;
    }
  }
  return false;
}

}  // namespace

bool SurfaceHasCrossing(const Drawing& drawing, const Surface& surface) {
  return AnyContourPair(drawing, surface,
                        [&](const Contour& a, const Contour& b) { return ContoursCross(drawing, a, b); });
}

bool SurfaceHasTouching(const Drawing& drawing, const Surface& surface) {
  return AnyContourPair(drawing, surface,
                        [&](const Contour& a, const Contour& b) { return ContoursTouch(drawing, a, b); });
}

}  // namespace kalvo
