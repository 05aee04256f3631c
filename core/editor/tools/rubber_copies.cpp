// The outlines of the selection that follow the mouse while it is moved or copied.
#include "core/editor/tools/rubber_copies.h"

#include "core/geometry/plane/spline.h"
#include "core/geometry/view/world_drawing.h"
#include "platform/graphics/canvas.h"

namespace kalvo {
namespace {

// The arms of the X that stands for a point, in logical units.
constexpr int kShortArm = 14;
// The arms differ in length, so the point is not in the middle of its cross.
constexpr int kLongArm = 17;

// The arms are converted from screen to world units, so the cross keeps its size at any zoom. Each
// stroke runs from 14 units before the point to 17 beyond it, along both axes, and spans 31.
void DrawCross(Canvas& canvas, const ViewTransform& view, Point2D at) {
  const double left = PixelSizeInWorld(view, kShortArm);
  const double right = PixelSizeInWorld(view, kLongArm);
  for (const Point2D diagonal : {Point2D{1, -1}, Point2D{1, 1}}) {
    DrawClippedSegment(canvas, view, {at - diagonal * left, at + diagonal * right});
  }
}

// Joins neighbouring points. An empty list or a single point draws nothing, because the loop
// starts at the second point.
void DrawStrokes(Canvas& canvas, const ViewTransform& view, const std::vector<Point2D>& points) {
  for (size_t i = 1; i < points.size(); ++i) DrawClippedSegment(canvas, view, {points[i - 1], points[i]});
}

void DrawSpline(Canvas& canvas, const ViewTransform& view, const SplineShape& spline) {
  // Four vertices make pieces 0, 1 and 2. The signed size keeps the test false for an empty or
  // one-vertex spline.
  for (int piece = 0; piece + 1 < std::ssize(spline.vertices); ++piece) {
    std::vector<Point2D> samples = SampleSplinePiece(spline.vertices, spline.moments, piece);
    // The closing vertex is added to the samples so that the strokes reach it and meet the start
    // of the next piece.
    samples.push_back(spline.vertices[piece + 1]);
    DrawStrokes(canvas, view, samples);
  }
}

// An entity holds one shape, so a single branch draws and the other lookups give null.
void DrawOutline(Canvas& canvas, const ViewTransform& view, const Entity& entity) {
  if (const auto* point = entity.As<Point2D>()) DrawCross(canvas, view, *point);
  if (const auto* line = entity.As<Line2D>())
    (entity.finite() ? DrawClippedSegment : DrawInfiniteLine)(canvas, view, *line);
  if (const auto* circle = entity.As<Circle2D>()) DrawClippedCircle(canvas, view, *circle);
  if (const auto* arc = entity.As<ArcShape>()) DrawClippedArc(canvas, view, arc->arc);
  if (const auto* polyline = entity.As<PolylineShape>()) DrawStrokes(canvas, view, polyline->vertices);
  if (const auto* spline = entity.As<SplineShape>()) DrawSpline(canvas, view, *spline);
}

}  // namespace

void DrawRubberCopies(const Editor& editor, Canvas& canvas, const HandleList& entities, Point2D offset) {
  // Shifting the window the other way spares a copy of each entity.
  ViewTransform view = editor.view;
  // With the window's left edge at 0 and an offset of 3, the edge becomes -3. A point at 10 is
  // then drawn 13 from the edge, just where the shifted point would be.
  view.world.x0 -= offset.x;
  view.world.y0 -= offset.y;

  const Canvas::Guard guard(canvas);
  // In XOR a second identical drawing wipes out the first, so the outlines can follow the mouse
  // without a repaint of what lies beneath.
  canvas.SetMode(DrawMode::kXor);
  for (const EntityHandle handle : entities) {
    const Entity& entity = editor.drawing[handle];
    // Only lines and circles are dashed when not finite. Other shapes are drawn solid whatever
    // their flag.
    const bool dashed = !entity.finite() && (entity.As<Line2D>() || entity.As<Circle2D>());
    canvas.SetPen({.color = editor.colors.dynamic, .style = dashed ? LineStyle::kDashed : LineStyle::kSolid});
    DrawOutline(canvas, view, entity);
  }
}

}  // namespace kalvo
