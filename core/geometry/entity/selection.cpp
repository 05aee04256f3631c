// Selecting entities by a click or a window.
#include "core/geometry/entity/selection.h"

#include "core/geometry/entity/bounds.h"
#include "core/geometry/entity/picking.h"
#include "core/geometry/plane/distances.h"
#include "core/geometry/plane/spline.h"

namespace kalvo {
namespace {

// Toggles rather than sets, so a second click on the same spot takes the selection back. Passing
// the hit through lets callers gather results with |=.
bool FlipIf(bool hit, EntityFlags& flags) {
  if (hit) flags ^= kSelected;
  return hit;
}

// Distances from the click, truncated to whole logical units, against the view's tolerance.
struct ScreenReach {
  const ViewTransform& view;
  Point2D click;

  double Units(double length) const { return WorldLengthToDevice(view, length); }
  double UnitsTo(Point2D point) const { return Units(Distance(point, click)); }
  // With a tolerance of 5, a length of 5.9 units counts as 5: Within accepts it, while Below takes
  // only lengths that truncate to 4 or less.
  bool Within(double units) const { return units <= view.pick_tolerance_x; }
  bool Below(double units) const { return units < view.pick_tolerance_x; }
};

bool HitTestPolylinePieces(PolylineShape& polyline, const ScreenReach& reach) {
  bool hit = false;
  // Comparing i + 1 keeps the unsigned size from wrapping round when there are no vertices.
  for (size_t i = 0; i + 1 < polyline.vertices.size(); ++i) {
    const Line2D piece{polyline.vertices[i], polyline.vertices[i + 1]};
    // flags[i] belongs to the piece from vertex i to i + 1. The loop does not stop at the first
    // hit, so a click on a shared vertex flips both pieces.
    hit |= FlipIf(reach.Within(reach.Units(SegmentDistance(piece, reach.click))), polyline.flags[i]);
  }
  return hit;
}

// A vertex hides the pieces that meet in it.
bool HitTestSplineParts(SplineShape& spline, const ScreenReach& reach) {
  const auto touched = [&](Point2D sample) { return reach.Within(reach.UnitsTo(sample)); };
  const int count = static_cast<int>(spline.vertices.size());
  bool hit = false;
  // Vertices and pieces alternate in the flags: three vertices use 0, 2 and 4, the two pieces
  // between them 1 and 3.
  for (int i = 0; i < count; ++i) hit |= FlipIf(touched(spline.vertices[i]), spline.flags[2 * i]);
  if (hit) return true;
  for (int i = 0; i + 1 < count; ++i) {
    // A piece counts as hit when one of its sampled points is near, not the stretch between
    // samples. any_of yields a single answer, so a piece flips once however many samples are in
    // reach.
    hit |= FlipIf(std::ranges::any_of(SampleSplinePiece(spline.vertices, spline.moments, i), touched),
                  spline.flags[2 * i + 1]);
  }
  return hit;
}

bool Touches(const Entity& entity, const ScreenReach& reach) {
  if (const auto* own = entity.As<Point2D>()) return reach.Within(reach.UnitsTo(*own));
  if (entity.As<Line2D>() && entity.finite()) {
    // A segment that is a speck on the screen counts by its middle.
    const Box2D box = EntityBounds(entity);
    // With a tolerance of 8 the larger side must come to less than 2 units. Only finite lines get
    // here; the rest are measured by their true distance.
    if (reach.view.pick_tolerance_x / 4.0 > reach.Units(std::max(box.Width(), box.Height())))
      return reach.Below(reach.UnitsTo(box.Centre()));
  }
  return reach.Below(reach.Units(std::sqrt(DistanceToEntity(entity, reach.click).squared)));
}

}  // namespace

bool HitTestEntity(const ViewTransform& view, Entity& entity, Point2D point) {
  const ScreenReach reach{view, point};
  // Polylines and splines keep a flag for each part, so they must be caught before the entity's
  // own flag is used.
  if (auto* polyline = entity.As<PolylineShape>()) return HitTestPolylinePieces(*polyline, reach);
  if (auto* spline = entity.As<SplineShape>()) return HitTestSplineParts(*spline, reach);
  return FlipIf(Touches(entity, reach), entity.flags);
}

bool WithinPickTolerance(const ViewTransform& view, double distance) {
  return ScreenReach{view, {}}.Within(WorldLengthToDevice(view, distance));
}

bool ToggleSelectionAtPoint(const ViewTransform& view, Drawing& drawing, Point2D point) {
  bool hit = false;
  // The call stands on the right of |=, which does not short-circuit, so overlapping entities are
  // all flipped by one click.
  for (const EntityHandle entity : drawing.AllEntities()) hit |= HitTestEntity(view, drawing[entity], point);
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
