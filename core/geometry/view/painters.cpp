/*
 * Draws stored entities on a canvas, choosing the pen from their flags and the drawing routine
 * from their shape. The public functions build a Painter, which saves the canvas state, switches
 * to copy mode without a brush and then takes entities one by one. Polylines and splines carry
 * flags for their parts as well, so the pen changes while such an entity is being drawn. Clipping
 * and conversion to device coordinates are left to the world drawing functions.
 */
#include "core/geometry/view/painters.h"

#include "core/geometry/plane/spline.h"
#include "core/geometry/view/world_drawing.h"
#include "platform/graphics/canvas.h"

namespace kalvo {
namespace {

// The later tests win: an entity that is both selected and marked gets the active colour. The line
// style depends on kFinite alone, so a selected auxiliary entity is still dashed.
Pen EntityPen(const EditorColors& colors, EntityFlags flags) {
  Color color = flags & kFinite ? colors.object : colors.auxiliary;
  if (flags & kSelected) color = colors.selected;
  if (flags & kMarked) color = colors.active;
  return {.color = color, .style = flags & kFinite ? LineStyle::kSolid : LineStyle::kDashed};
}

// Paints in copy mode for as long as it lives.
class Painter {
 public:
  // The guard is built in the initialiser list, before the body changes mode and brush, so it
  // covers both changes and the later pens. The painter keeps references, so canvas, view and
  // colours must outlive it.
  Painter(Canvas& canvas, const ViewTransform& view, const EditorColors& colors)
      : canvas_(canvas), view_(view), colors_(colors), guard_(canvas) {
    canvas.SetMode(DrawMode::kCopy);
    canvas.SetBrush(kNoBrush);
  }

  void Draw(const Entity& entity) {
    TakePen(entity.flags);
    if (const auto* point = entity.As<Point2D>()) {
      DrawSquareMarker(canvas_, view_, *point, MarkerStroke::kSideBySide);
    } else if (const auto* line = entity.As<Line2D>()) {
      (entity.finite() ? DrawClippedSegment : DrawInfiniteLine)(canvas_, view_, *line);
    } else if (const auto* circle = entity.As<Circle2D>()) {
      DrawClippedCircle(canvas_, view_, *circle);
    } else if (const auto* arc = entity.As<ArcShape>()) {
      // An arc that is not finite draws nothing, whereas a circle is drawn in either state.
      if (entity.finite()) DrawClippedArc(canvas_, view_, arc->arc);
    } else if (const auto* polyline = entity.As<PolylineShape>()) {
      DrawPolylineEntity(*polyline);
    } else if (const auto* spline = entity.As<SplineShape>()) {
      DrawSplineEntity(*spline);
    }
  }

 private:
  void TakePen(EntityFlags flags) { canvas_.SetPen(EntityPen(colors_, flags)); }

  void DrawPolylineEntity(const PolylineShape& polyline) {
    for (size_t i = 0; i + 1 < polyline.vertices.size(); ++i) {
      // Edge i, from vertex i to i + 1, has its own flags, which replace the pen taken for the
      // whole entity.
      TakePen(polyline.flags[i]);
      DrawClippedSegment(canvas_, view_, {polyline.vertices[i], polyline.vertices[i + 1]});
    }
  }

  // Vertex and piece flags alternate: vertex i has index 2i and the piece after it 2i + 1. Three
  // vertices thus use 0, 2 and 4 for themselves and 1 and 3 for the two pieces.
  void DrawSplineEntity(const SplineShape& spline) {
    const int count = static_cast<int>(spline.vertices.size());
    for (int i = 0; i + 1 < count; ++i) {
      TakePen(spline.flags[2 * i + 1]);
      std::vector<Point2D> curve = SampleSplinePiece(spline.vertices, spline.moments, i);
      // Adding the next vertex makes the last chord end exactly on it, so neighbouring pieces
      // meet.
      curve.push_back(spline.vertices[i + 1]);
      for (size_t k = 1; k < curve.size(); ++k) DrawClippedSegment(canvas_, view_, {curve[k - 1], curve[k]});
    }
    // The markers come in a second pass so that they lie over the curve.
    for (int i = 0; i < count; ++i) {
      TakePen(spline.flags[2 * i]);
      DrawSquareMarker(canvas_, view_, spline.vertices[i], MarkerStroke::kSideBySide);
    }
  }

  Canvas& canvas_;
  const ViewTransform& view_;
  const EditorColors& colors_;
  Canvas::Guard guard_;
};

}  // namespace

void DrawEntity(Canvas& canvas, const ViewTransform& view, const EditorColors& colors, const Entity& entity) {
  Painter(canvas, view, colors).Draw(entity);
}

void DrawEntityList(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                    const Drawing& drawing, const HandleList& list) {
  // One painter serves the whole list, so the canvas state is saved once and not per entity.
  Painter painter(canvas, view, colors);
  for (const EntityHandle handle : list) painter.Draw(drawing[handle]);
}

void DrawAuxEntityList(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                       const Drawing& drawing) {
  DrawEntityList(canvas, view, colors, drawing, drawing.AuxEntityList());
}

}  // namespace kalvo
