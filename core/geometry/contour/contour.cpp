// What lies inside contours and the surface, and the boxes and polygons that they cover.
#include "core/geometry/contour/contour.h"

#include "core/geometry/entity/bounds.h"

namespace kalvo {
namespace {

// The three tests settle a tie alike, as for a point a hair to the right and a far smaller hair above.

bool IsRightOf(const Line2D& line, Point2D point) {
  // A negative cross product puts the point to the right of p1 to p2. For p1 (0,0), p2 (0,2) and
  // point (1,1) it is 0·1 - 2·1 = -2, so the answer is true.
  const Point2D direction = line.p2 - line.p1;
  const double side = Cross2(direction, point - line.p1);
  if (side != 0) return side < 0;
  // On the line itself the small step to the right decides, and only for a horizontal line the
  // smaller step up. A line of zero length has nothing on its right.
  return direction.y != 0 ? direction.y > 0 : direction.x < 0;
}

// An end level with the point counts as below it, so a vertex shared by a rising and a falling
// edge is not miscounted, and a horizontal segment never crosses. A rising segment lies to the
// left of the point when the point is on its right, a falling one when it is not.
bool RayCrosses(const Line2D& segment, Point2D point) {
  const bool ends_above = segment.p2.y > point.y;
  return (segment.p1.y > point.y) != ends_above && IsRightOf(segment, point) == ends_above;
}

bool InDisc(const Circle2D& circle, Point2D point) {
  const double excess = DistanceSquared(point, circle.centre) - circle.radius * circle.radius;
  // On the circle itself, a step to the right leads inside only from the left half; the topmost
  // and lowest points count as outside.
  return excess < 0 || (excess == 0 && point.x < circle.centre.x);
}

// Whether the ray to the left meets the entity an odd number of times. An arc and its chord enclose the
// bulge, so the two differ exactly for the points inside it.
bool CrossesOddly(const Entity& entity, Point2D point) {
  if (const auto* segment = entity.As<Line2D>()) return RayCrosses(*segment, point);
  if (const auto* circle = entity.As<Circle2D>()) return InDisc(*circle, point);
  const auto* arc = entity.As<ArcShape>();
  if (!arc) return false;
  const Line2D chord{arc->start, arc->end};
  // An arc runs counter-clockwise, so its bulge is the part of the disc to the right of the chord
  // from start to end. For the upper half of a unit circle, from (1,0) to (-1,0), the point
  // (0,0.5) misses the level chord but lies in the bulge: one crossing.
  return RayCrosses(chord, point) != (InDisc(arc->arc.Circle(), point) && IsRightOf(chord, point));
}

HandleList OuterEntities(const Surface& surface) {
  HandleList entities;
  for (const Contour& contour : surface.outer)
    entities.insert(entities.end(), contour.begin(), contour.end());
  return entities;
}

}  // namespace

bool PointInContour(const Drawing& drawing, const Contour& contour, Point2D point) {
  bool inside = false;
  // Only parity counts, so the order and direction of the items do not matter.
  for (const EntityHandle item : contour) inside ^= CrossesOddly(drawing[item], point);
  return inside;
}

bool PointInSurface(const Drawing& drawing, Point2D point) {
  const auto holds_point = [&](const Contour& contour) { return PointInContour(drawing, contour, point); };
  return std::ranges::none_of(drawing.surface.inner, holds_point) &&
         std::ranges::any_of(drawing.surface.outer, holds_point);
}

Box2D ContourBoundingBox(const Drawing& drawing, const Contour& contour) {
  return EntitiesBounds(drawing, contour);
}

Box2D RotatedContourBoundingBox(const Drawing& drawing, const Contour& contour, double angle) {
  return RotatedEntitiesExtents(drawing, contour, angle);
}

std::optional<Box2D> ContoursBoundingBox(const Drawing& drawing) {
  // Without this test an empty list would give an all-zero box, which looks like a real one at the
  // origin.
  if (!drawing.surface.exists()) return std::nullopt;
  return EntitiesBounds(drawing, OuterEntities(drawing.surface));
}

std::optional<Box2D> RotatedContoursBoundingBox(const Drawing& drawing, double angle) {
  if (!drawing.surface.exists()) return std::nullopt;
  return RotatedEntitiesExtents(drawing, OuterEntities(drawing.surface), angle);
}

std::vector<Point2D> GetContourPolygon(const Drawing& drawing, const Contour& contour) {
  std::vector<Line2D> chords;
  for (const EntityHandle item : contour) {
    const auto first = drawing.NodePoint({item, 0});
    const auto second = drawing.NodePoint({item, 1});
    if (first && second) chords.push_back({*first, *second});
  }
  if (chords.empty()) return {};
  // The walk must leave the first chord by the end that meets the second. With chords (4,0)-(0,0),
  // (4,0)-(0,3), (0,3)-(0,0) it starts at (0,0) and gives (0,0), (4,0), (0,3).
  const bool backwards = chords.size() > 2 && chords[0].p2 != chords[1].p1 && chords[0].p2 != chords[1].p2;
  std::vector<Point2D> polygon{backwards ? chords[0].p2 : chords[0].p1};
  // The last chord only leads back to vertex 0, which is already in the list.
  chords.pop_back();
  for (const Line2D& chord : chords) polygon.push_back(polygon.back() == chord.p1 ? chord.p2 : chord.p1);
  return polygon;
}

SurfaceShapes ShapesOfSurface(const Drawing& drawing) {
  SurfaceShapes shapes{.surface = drawing.surface};
  for (const auto* contours : {&drawing.surface.outer, &drawing.surface.inner}) {
    for (const Contour& contour : *contours) {
      for (const EntityHandle item : contour) {
        const Entity* entity = drawing.Find(item);
        // An entity that is not found keeps an empty place, so the later shapes stay in step with
        // their items.
        shapes.shapes.push_back(entity ? std::optional(entity->shape) : std::nullopt);
      }
    }
  }
  return shapes;
}

}  // namespace kalvo
