// Walking from entity to entity of a contour.
#include "core/analysis/loads/contour_walk.h"

#include "core/geometry/plane/distances.h"

namespace kalvo {
namespace {

// A point of a segment or arc, and how far along it lies from the entity's first end.
struct Place {
  Point2D point;
  double position = 0;
};

// A point at or just beyond an end of an arc becomes that end: a piece that ran backwards by a rounding
// error would read as nearly the whole circle.
Place PlaceOn(const Entity& entity, Point2D point) {
  constexpr double kEndTolerance = 1e-9;
  const auto* shape = entity.As<ArcShape>();
  if (!shape) return {point, Distance(GetEntityEndPoint(entity, 0).value_or(point), point)};

  const double sweep = shape->arc.Sweep();
  const double angle = ReduceAngle(AngleOf(point - shape->arc.centre) - shape->arc.start_angle);
  if (angle > kEndTolerance && angle < sweep - kEndTolerance) return {point, angle};
  const bool at_start = DistanceSquared(point, shape->start) <= DistanceSquared(point, shape->end);
  return at_start ? Place{shape->start, 0} : Place{shape->end, sweep};
}

class Walk {
 public:
  Walk(const Drawing& drawing, const Contour& contour, const ContourPicks& picks)
      : drawing_(drawing), contour_(contour), picks_(picks), item_(ListIndexOf(contour, picks.from.entity)) {}

  std::vector<BoundaryPiece> Run() && {
    const Entity& first = drawing_[picks_.from.entity];
    // Toward the second end of a segment, counter-clockwise on a curve.
    const bool forward = Cross2(EntityNormalAtPoint(first, picks_.from.point), picks_.direction) >= 0;
    if (first.As<Circle2D>()) {
      Add(picks_.from.point, picks_.to.point, !forward);
    } else {
      FollowChain(first, forward);
    }
    return std::move(pieces_);
  }

 private:
  void FollowChain(const Entity& first, bool forward) {
    const Place from = PlaceOn(first, picks_.from.point);
    const Place to = PlaceOn(drawing_[picks_.to.entity], picks_.to.point);
    if (from.point == to.point) return;

    const bool ahead = picks_.to.entity == picks_.from.entity && (to.position > from.position) == forward;
    Point2D reached = ahead ? to.point : End(forward ? 1 : 0);
    Add(from.point, reached, !forward && first.As<ArcShape>());

    for (std::size_t steps = 0; reached != to.point && steps < contour_.size(); ++steps) {
      const std::optional<int> entered_end = EnterNeighbourAt(reached);
      if (!entered_end) return;
      const Point2D entry = reached;
      reached = contour_[item_] == picks_.to.entity ? to.point : End(1 - *entered_end);
      Add(entry, reached, *entered_end == 1);
    }
  }

  Point2D End(int end) const { return GetEntityEndPoint(drawing_[contour_[item_]], end).value_or(Point2D{}); }

  // Moves on to the item that continues the boundary at the point, and tells which of its ends lies there.
  std::optional<int> EnterNeighbourAt(Point2D point) {
    const int count = std::ssize(contour_);
    for (int neighbour : {(item_ + count - 1) % count, (item_ + 1) % count}) {
      for (int end : {0, 1}) {
        if (GetEntityEndPoint(drawing_[contour_[neighbour]], end) != point) continue;
        item_ = neighbour;
        return end;
      }
    }
    return std::nullopt;
  }

  void Add(Point2D from, Point2D to, bool reversed) {
    if (from != to) pieces_.push_back({contour_[item_], reversed ? to : from, reversed ? from : to});
  }

  const Drawing& drawing_;
  const Contour& contour_;
  const ContourPicks& picks_;
  int item_;
  std::vector<BoundaryPiece> pieces_;
};

}  // namespace

std::vector<BoundaryPiece> WalkContour(const Drawing& drawing, const Contour& contour,
                                       const ContourPicks& picks) {
  if (ListIndexOf(contour, picks.from.entity) < 0 || ListIndexOf(contour, picks.to.entity) < 0) return {};
  return Walk(drawing, contour, picks).Run();
}

std::optional<Arc2D> PieceArc(const Drawing& drawing, const BoundaryPiece& piece) {
  const Entity* entity = drawing.Find(piece.entity);
  const std::optional<Circle2D> circle = entity ? GetEntityCircle(*entity) : std::nullopt;
  if (!circle) return std::nullopt;
  return ArcOfCircle(*circle, piece.first, piece.second);
}

Point2D NearestPointOnPiece(const Drawing& drawing, const BoundaryPiece& piece, Point2D point) {
  const std::optional<Arc2D> arc = PieceArc(drawing, piece);
  if (!arc) return NearestPointOnSegment({piece.first, piece.second}, point);
  return point == arc->centre ? piece.first : NearestPointOnArc(*arc, point);
}

}  // namespace kalvo
