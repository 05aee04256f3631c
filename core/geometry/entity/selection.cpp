// Selecting entities by a click or a window.
#include "core/geometry/entity/selection.h"

#include "core/geometry/entity/bounds.h"
#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/spline.h"

namespace kalvo {
namespace {

bool FlipIf(bool hit, EntityFlags& flags) {
  if (hit) flags ^= kSelected;
  return hit;
}

bool HitTestPolylinePieces(PolylineShape& polyline, Point2D point, double tolerance) {
  bool hit = false;
  for (size_t i = 0; i + 1 < polyline.vertices.size(); ++i) {
    const Line2D piece{polyline.vertices[i], polyline.vertices[i + 1]};
    hit |= FlipIf(SegmentDistance(piece, point) <= tolerance, polyline.flags[i]);
  }
  return hit;
}

// A vertex hides the pieces that meet in it.
bool HitTestSplineParts(SplineShape& spline, Point2D point, double tolerance) {
  const auto touched = [&](Point2D sample) { return Distance(sample, point) <= tolerance; };
  const int count = static_cast<int>(spline.vertices.size());
  bool hit = false;
  for (int i = 0; i < count; ++i) hit |= FlipIf(touched(spline.vertices[i]), spline.flags[2 * i]);
  if (hit) return true;
  for (int i = 0; i + 1 < count; ++i) {
    hit |= FlipIf(std::ranges::any_of(SampleSplinePiece(spline.vertices, spline.moments, i), touched),
                  spline.flags[2 * i + 1]);
  }
  return hit;
}

bool Touches(const Entity& entity, Point2D point, double tolerance) {
  if (const auto* own = entity.As<Point2D>()) return Distance(*own, point) <= tolerance;
  if (entity.As<Line2D>() && entity.finite()) {
    // A segment that is a speck on the screen counts by its middle.
    const Box2D box = EntityBounds(entity);
    if (std::max(box.Width(), box.Height()) < tolerance / 4) return Distance(box.Centre(), point) < tolerance;
  }
  return std::sqrt(DistanceToEntity(entity, point).squared) < tolerance;
}

}  // namespace

bool HitTestEntity(Entity& entity, Point2D point, double tolerance) {
  if (auto* polyline = entity.As<PolylineShape>()) return HitTestPolylinePieces(*polyline, point, tolerance);
  if (auto* spline = entity.As<SplineShape>()) return HitTestSplineParts(*spline, point, tolerance);
  return FlipIf(Touches(entity, point, tolerance), entity.flags);
}

bool ToggleSelectionAtPoint(Drawing& drawing, Point2D point, double tolerance) {
  bool hit = false;
  for (const EntityHandle entity : drawing.AllEntities())
    hit |= HitTestEntity(drawing[entity], point, tolerance);
  return hit;
}

void SelectInsideBox(Drawing& drawing, const Box2D& box) {
  for (const EntityHandle entity : drawing.AllEntities()) {
    if (EntityInsideBox(drawing[entity], box)) SetEntitySelected(drawing[entity], true);
  }
}

void DeselectAll(Drawing& drawing) {
  for (const EntityHandle entity : drawing.AllEntities()) SetEntitySelected(drawing[entity], false);
}

HandleList CollectSelectedEntities(const Drawing& drawing) {
  HandleList selected = drawing.AllEntities();
  std::erase_if(selected, [&](EntityHandle entity) { return !IsEntitySelected(drawing[entity]); });
  return selected;
}

}  // namespace kalvo
