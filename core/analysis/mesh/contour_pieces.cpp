// Walking the contours: which way each piece runs, and on which side of it the material lies.
#include "core/analysis/mesh/contour_pieces.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/mesh/mesh.h"
#include "core/geometry/contour/contour.h"
#include "core/geometry/entity/bounds.h"
#include "core/geometry/plane/distances.h"

namespace kalvo {

// Turns the contours of a drawing's surface into directed segments, circles and arcs, and answers
// geometric questions about one of them. CollectContourPieces converts the entities through
// PieceOf, compares them with the contour's walk to find those that run against it, and takes from
// the sign of the enclosed area on which side the material lies. IntoMaterial depends on that
// result. The fraction u follows a piece's own direction, whichever way the walk runs through it.
double ContourPiece::Length() const {
  switch (kind) {
    case Kind::kSegment:
      return kalvo::Distance(segment.p1, segment.p2);
    case Kind::kCircle:
      return kTwoPi * circle.radius;
    case Kind::kArc:
      return sweep * circle.radius;
  }
  return 0;
}

Point2D ContourPiece::At(double u) const {
  // The ends come back as stored, not worked out from the angle, so they carry no rounding; u
  // beyond 0 or 1 gives an end too.
  if (u <= 0) return start;
  if (u >= 1) return end;
  if (kind == Kind::kSegment) return segment.p1 + (segment.p2 - segment.p1) * u;
  return PointAtAngle(circle, start_angle + sweep * u);
}

double ContourPiece::ParameterOf(Point2D point) const {
  if (kind == Kind::kSegment) {
    const Point2D along = segment.p2 - segment.p1;
    const double squared = Dot2(along, along);
    // A segment whose ends coincide gives 0 instead of dividing by zero. From (0, 0) to (4, 0),
    // the point (1, 3) gives 4 / 16 = 0.25.
    return squared > 0 ? std::clamp(Dot2(point - segment.p1, along) / squared, 0.0, 1.0) : 0;
  }
  const Point2D offset = point - circle.centre;
  const double turn = ReduceAngle(std::atan2(offset.y, offset.x) - start_angle);
  return sweep > 0 ? std::clamp(turn / sweep, 0.0, 1.0) : 0;
}

Point2D ContourPiece::Tangent(double u) const {
  if (kind == Kind::kSegment) return Normalize2(segment.p2 - segment.p1);
  const double angle = start_angle + sweep * u;
  // The radius turned a quarter counter-clockwise: (0, 1) at angle 0.
  return {-std::sin(angle), std::cos(angle)};
}

Point2D ContourPiece::IntoMaterial(double u) const {
  const Point2D t = Tangent(u);
  return material_left ? Point2D{-t.y, t.x} : Point2D{t.y, -t.x};
}

std::optional<double> ContourPiece::RayHit(Point2D origin, Point2D direction, double from) const {
  if (kind == Kind::kSegment) {
    const Point2D along = segment.p2 - segment.p1;
    const double denominator = Cross2(direction, along);
    // A ray parallel to the segment has no hit, even when it runs along it.
    if (denominator == 0) return std::nullopt;
    const Point2D offset = segment.p1 - origin;
    // Solves origin + t * direction = p1 + s * along: the cross product with `along` removes s,
    // the one with `direction` removes t.
    const double t = Cross2(offset, along) / denominator;
    const double s = Cross2(offset, direction) / denominator;
    if (s < 0 || s > 1 || !(t > from)) return std::nullopt;
    return t;
  }
  const Point2D offset = origin - circle.centre;
  // The roots of t * t + 2 * b * t + c = 0, which holds only for a unit direction. From (-5, 0)
  // along (1, 0) to radius 3 about the origin: b = -5, c = 16, so t is 2 or 8.
  const double b = Dot2(direction, offset);
  const double c = Dot2(offset, offset) - circle.radius * circle.radius;
  const double discriminant = b * b - c;
  if (!(discriminant >= 0)) return std::nullopt;
  const double root = std::sqrt(discriminant);
  // The nearer crossing comes first; the farther one counts when `from` or the arc's range rules
  // that out.
  for (const double t : {-b - root, -b + root}) {
    if (!(t > from)) continue;
    if (kind == Kind::kArc) {
      const Point2D at = origin + direction * t - circle.centre;
      if (!AngleInArcRange(start_angle, start_angle + sweep, std::atan2(at.y, at.x))) continue;
    }
    return t;
  }
  return std::nullopt;
}

double ContourPiece::Distance(Point2D point) const {
  switch (kind) {
    case Kind::kSegment:
      return SegmentDistance(segment, point);
    case Kind::kCircle:
      return CircleDistance(circle, point);
    case Kind::kArc:
      return ArcDistance({circle.centre, circle.radius, start_angle, start_angle + sweep}, point);
  }
  return 0;
}

Box2D ContourPiece::Bounds() const { return EntityBounds(*entity); }

namespace {

std::optional<ContourPiece> PieceOf(const Entity& entity) {
  // Bounds reads the entity through this pointer, so the entity must outlive the piece.
  ContourPiece piece{.entity = &entity};
  if (const auto* line = entity.As<Line2D>()) {
    piece.kind = ContourPiece::Kind::kSegment;
    piece.segment = *line;
    piece.start = line->p1;
    piece.end = line->p2;
    return piece;
  }
  if (const auto* circle = entity.As<Circle2D>()) {
    piece.kind = ContourPiece::Kind::kCircle;
    piece.circle = *circle;
    // A full sweep from angle 0 lets At and ParameterOf treat circles as arcs.
    piece.sweep = kTwoPi;
    piece.start = piece.end = PointAtAngle(*circle, 0);
    return piece;
  }
  if (const auto* shape = entity.As<ArcShape>()) {
    piece.kind = ContourPiece::Kind::kArc;
    piece.circle = shape->arc.Circle();
    piece.start_angle = shape->arc.start_angle;
    piece.sweep = shape->arc.Sweep();
    piece.start = shape->start;
    piece.end = shape->end;
    return piece;
  }
  return std::nullopt;
}

// Twice the area that a piece walked from `from` adds to the contour's: its chord's, and an arc's bulge.
double TwiceArea(const ContourPiece& piece, bool reversed) {
  const Point2D from = reversed ? piece.end : piece.start;
  const Point2D to = reversed ? piece.start : piece.end;
  double area = Cross2(from, to);
  if (piece.kind == ContourPiece::Kind::kArc) {
    // Twice the area between arc and chord. Half a circle of radius 1 gives pi. Arcs run
    // counter-clockwise, so one walked backwards takes its bulge away.
    const double bulge = piece.circle.radius * piece.circle.radius * (piece.sweep - std::sin(piece.sweep));
    area += reversed ? -bulge : bulge;
  }
  return area;
}

}  // namespace

ContourPieces CollectContourPieces(const Drawing& drawing) {
  ContourPieces result;
  const auto add = [&](const Contour& contour, bool outer, int marker) {
    ContourInfo info{.outer = outer, .first_piece = static_cast<int>(result.pieces.size())};
    const Box2D box = ContourBoundingBox(drawing, contour);
    info.size = std::max(box.Width(), box.Height());
    const int index = static_cast<int>(result.contours.size());
    std::vector<ContourPiece> pieces;
    for (EntityHandle handle : contour) {
      const Entity* entity = drawing.Find(handle);
      if (!entity) continue;
      if (std::optional<ContourPiece> piece = PieceOf(*entity)) {
        piece->contour = index;
        piece->marker = marker;
        pieces.push_back(*piece);
      }
    }
    if (pieces.size() == 1 && pieces[0].kind == ContourPiece::Kind::kCircle) {
      // A circle runs counter-clockwise, so its inside is on the left: material for an outer
      // contour, not for a hole.
      pieces[0].material_left = outer;
    } else if (!pieces.empty()) {
      // The walk: piece i from vertex i to vertex i + 1.
      const std::vector<Point2D> walk = GetContourPolygon(drawing, contour);
      std::vector<bool> reversed(pieces.size(), false);
      double twice_area = 0;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i < walk.size()) {
          const Point2D from = walk[i];
          // An exact match with the walk's vertex decides first, the start before the end; failing
          // both, the nearer end does.
          reversed[i] = pieces[i].start != from &&
                        (pieces[i].end == from ||
                         DistanceSquared(pieces[i].end, from) < DistanceSquared(pieces[i].start, from));
        }
        twice_area += TwiceArea(pieces[i], reversed[i]);
      }
      const bool counter_clockwise = twice_area > 0;
      const int first = info.first_piece;
      const int count = static_cast<int>(pieces.size());
      for (int i = 0; i < count; ++i) {
        // An outer contour walked clockwise has its material on the walk's right; a reversed piece
        // of it has it on its own left: (true == false) != true.
        pieces[i].material_left = (outer == counter_clockwise) != reversed[i];
        pieces[i].reversed = reversed[i];
        // Indices into result.pieces, so the pieces must be appended there in this order. With
        // first = 5 and count = 3, piece 0 gets previous 7 and next 6.
        pieces[i].previous = first + (i + count - 1) % count;
        pieces[i].next = first + (i + 1) % count;
      }
    }
    info.piece_count = static_cast<int>(pieces.size());
    result.pieces.insert(result.pieces.end(), pieces.begin(), pieces.end());
    // Added even without pieces, so that `contour` keeps counting the outer list and then the
    // inner one.
    result.contours.push_back(info);
  };
  for (const Contour& contour : drawing.surface.outer) add(contour, true, kOuterMarker);
  int marker = kFirstHoleMarker;
  for (const Contour& contour : drawing.surface.inner) add(contour, false, marker++);
  return result;
}

}  // namespace kalvo
