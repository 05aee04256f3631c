// One geometric element of a section drawing: its shape, its flags and its construction.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/geometry/entity/construction_code.h"
#include "core/geometry/plane/point.h"
#include "core/geometry/plane/shapes.h"

namespace kalvo {

// The numbers are stored in files.
enum class EntityType { kPoint = 1, kLine = 2, kPolyline = 3, kCircle = 4, kArc = 5, kSpline = 6 };

using EntityFlags = std::uint8_t;
inline constexpr EntityFlags kAuxiliary = 0;    // dashed; a line without kFinite is infinite
inline constexpr EntityFlags kFinite = 1 << 0;  // part of the drawing proper
inline constexpr EntityFlags kSelected = 1 << 1;
inline constexpr EntityFlags kMarked = 1 << 3;    // held by a tool
inline constexpr EntityFlags kEditMark = 1 << 4;  // under the edit tool

// How far apart, in millimetres, the two points of an infinite line are put when nothing else settles it.
inline constexpr double kAuxLineSpan = 10;

// The largest coordinate, in millimetres, that a drawing takes in. The highest power of coordinates that
// the geometry forms, the cubes of the circle through three points, stays finite within it.
inline constexpr double kLargestCoordinate = 1e100;

// Contours match ends exactly, so an arc keeps its end points beside the angles they lie at.
struct ArcShape {
  Arc2D arc;
  Point2D start;
  Point2D end;

  bool operator==(const ArcShape&) const = default;
};

struct PolylineShape {
  std::vector<Point2D> vertices;
  std::vector<EntityFlags> flags;  // one a vertex: byte i is the piece from vertex i to i + 1

  bool operator==(const PolylineShape&) const = default;
};

struct SplineShape {
  std::vector<Point2D> vertices;
  std::vector<Point2D> moments;    // second derivatives of x and y over the chord length
  std::vector<EntityFlags> flags;  // two a vertex: byte 2i is vertex i, byte 2i + 1 the piece after it

  bool operator==(const SplineShape&) const = default;
};

struct Entity {
  // In the order of EntityType.
  std::variant<Point2D, Line2D, PolylineShape, Circle2D, ArcShape, SplineShape> shape;
  // A polyline or spline has only kFinite here and the other bits in the flags of its parts.
  EntityFlags flags = kFinite;
  ConstructionCode code = ConstructionCode::kFree;
  Links links = {};

  // The shape when it is of that type, else null.
  template <class Shape>
  const Shape* As() const {
    return std::get_if<Shape>(&shape);
  }
  template <class Shape>
  Shape* As() {
    return std::get_if<Shape>(&shape);
  }

  bool finite() const { return (flags & kFinite) != 0; }
  bool operator==(const Entity&) const = default;
};

// Free entities that belong to no drawing yet.
inline Entity NewPointEntity(Point2D point, EntityFlags flags = kFinite) { return {point, flags}; }
inline Entity NewSegmentEntity(const Line2D& line, EntityFlags flags = kFinite) { return {line, flags}; }
inline Entity NewCircleEntity(const Circle2D& circle, EntityFlags flags = kFinite) { return {circle, flags}; }
inline Entity NewArcEntity(const ArcShape& arc) { return {arc}; }
Entity NewPolylineEntity(std::vector<Point2D> vertices);
Entity NewSplineEntity(std::vector<Point2D> vertices);  // with its moments computed

// The arc that runs counter-clockwise from `start` to `end`, its angles in [0, 2 pi).
ArcShape ArcShapeBetween(const Circle2D& circle, Point2D start, Point2D end);

// A copy with the same construction that is not selected.
Entity CloneEntity(const Entity& entity);

inline EntityType GetEntityType(const Entity& entity) {
  return static_cast<EntityType>(entity.shape.index() + 1);
}

// A point itself; the first end of a line or arc for 0 and its second for any other index; a vertex of a
// polyline or spline. Nothing for a circle or a vertex that does not exist.
std::optional<Point2D> GetEntityEndPoint(const Entity& entity, int end);

// The circle of a circle or an arc.
std::optional<Circle2D> GetEntityCircle(const Entity& entity);

// The vertices of a polyline or spline; null for the other types.
const std::vector<Point2D>* GetEntityVertices(const Entity& entity);

// Whether every number of the shape is finite. No builder and no edit makes an entity that is not.
bool HasFiniteShape(const Entity& entity);

// Recomputes the moments of a spline whose vertices have changed.
void UpdateSplineEntity(SplineShape& spline);

// Whether the entity counts as selected as a whole: a polyline needs all of its pieces selected, a spline
// both of its ends and no three unselected parts in a row.
bool IsEntitySelected(const Entity& entity);

// The setters return the former state. `part` is a flag byte of a polyline or spline and is ignored for
// the other types; a part that does not exist changes nothing.
bool SetEntitySelected(Entity& entity, bool on);
bool SetEntityMark(Entity& entity, int part, bool on);
bool SetEntityEditMark(Entity& entity, int part, bool on);

// Clears the mark and the edit mark of the entity and of all its parts.
void ClearEntityMarks(Entity& entity);

}  // namespace kalvo
