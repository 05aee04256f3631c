/*
 * Draws shapes given in world coordinates by cutting them to the view, converting what is left and
 * calling the canvas. Lines, circles and arcs are cut to the window itself. Markers, rectangles,
 * polygons and pixels use the slightly larger surroundings, so that edges made by cutting fall
 * outside the window. Ellipses and texts are converted as they are. Pen and mode are the caller's,
 * which lets the same functions serve both normal painting and XOR previews.
 */
#include "core/geometry/view/world_drawing.h"

#include <algorithm>
#include <array>

#include "core/geometry/view/clipping.h"
#include "platform/graphics/canvas.h"

namespace kalvo {
namespace {

// Being in logical units, the marker keeps its size on screen at any zoom.
constexpr int kMarkerReach = 8;  // logical units

// The canvas approximates an arc to a fraction of its radius; beyond this radius that shows.
constexpr double kLargestCanvasRadius = 2000;  // logical units

// The corners are passed on in the order given, without sorting them.
Rect DeviceRect(const ViewTransform& view, Point2D a, Point2D b) {
  const Point p = WorldToDevice(view, a);
  const Point q = WorldToDevice(view, b);
  return {p.x, p.y, q.x, q.y};
}

Rect DeviceRect(const ViewTransform& view, const Box2D& box) {
  return DeviceRect(view, {box.left, box.bottom}, {box.right, box.top});
}

void DrawVisibleLine(Canvas& canvas, const ViewTransform& view, const std::optional<Line2D>& line) {
  if (line) canvas.Line(WorldToDevice(view, line->p1), WorldToDevice(view, line->p2));
}

// The canvas gets the bounds of the full circle plus the angles of the piece. At 20 logical units
// to a millimetre, a radius of 100 mm is exactly 2000 and still goes this way; 101 mm becomes a
// polyline whose chords stray at most half a logical unit inside the window.
void DrawArcPiece(Canvas& canvas, const ViewTransform& view, const Arc2D& piece) {
  if (WorldLengthToDevice(view, piece.radius) <= kLargestCanvasRadius) {
    canvas.Arc(DeviceRect(view, CircleBounds(piece.Circle())), piece.start_angle, piece.Sweep());
  } else {
    canvas.Polyline(
        PointsToDevice(view, FlattenArc(piece, view.world.Bounds(), PixelSizeInWorld(view, 1) / 2)));
  }
}

}  // namespace

void DrawClippedSegment(Canvas& canvas, const ViewTransform& view, const Line2D& segment) {
  DrawVisibleLine(canvas, view, ClipSegmentToRect(segment, view.world.Bounds()));
}

void DrawInfiniteLine(Canvas& canvas, const ViewTransform& view, const Line2D& line) {
  DrawVisibleLine(canvas, view, ClipLineToRect(line, view.world.Bounds()));
}

void DrawClippedCircle(Canvas& canvas, const ViewTransform& view, const Circle2D& circle) {
  // A circle wholly in view needs no cutting and goes out as one ellipse. The brush is removed for
  // that call because an ellipse would otherwise be filled, and the guard gives the caller's brush
  // back.
  if (view.world.Bounds().Contains(CircleBounds(circle))) {
    const Canvas::Guard guard(canvas);
    canvas.SetBrush(kNoBrush);
    canvas.Ellipse(DeviceRect(view, CircleBounds(circle)));
    return;
  }
  // A circle that has no part in the window yields no pieces, so nothing is drawn.
  for (const Arc2D& piece : CircleRectIntersections(circle, view.world.Bounds()))
    DrawArcPiece(canvas, view, piece);
}

void DrawClippedArc(Canvas& canvas, const ViewTransform& view, const Arc2D& arc) {
  for (const Arc2D& piece : ArcRectIntersections(arc, view.world.Bounds())) DrawArcPiece(canvas, view, piece);
}

void DrawSquareMarker(Canvas& canvas, const ViewTransform& view, Point2D point, MarkerStroke stroke) {
  // The test uses the surroundings, so a marker whose centre lies just outside the window can
  // still show the part that reaches in.
  if (!view.world.Surroundings().Contains(point)) return;
  const auto [x, y] = WorldToDevice(view, point);
  const int r = kMarkerReach;
  // The first corner is repeated at the end to close the square, which is why four sides need five
  // points.
  const Point corners[] = {{x - r, y + r}, {x + r, y + r}, {x + r, y - r}, {x - r, y - r}, {x - r, y + r}};
  if (stroke == MarkerStroke::kWhole) {
    canvas.Polyline(corners);
    return;
  }
  for (int side = 0; side < 4; ++side) canvas.Line(corners[side], corners[side + 1]);
}

void DrawWorldRectangle(Canvas& canvas, const ViewTransform& view, Point2D a, Point2D b) {
  const Box2D near = view.world.Surroundings();
  // For a window 0..100 the surroundings are -10..110, so a corner at x = 5000 moves to 110. The
  // edge there stays out of sight, and the edges in view keep their places.
  const auto clamp = [&](Point2D p) {
    return Point2D{std::clamp(p.x, near.left, near.right), std::clamp(p.y, near.bottom, near.top)};
  };
  canvas.Rectangle(DeviceRect(view, clamp(a), clamp(b)));
}

void DrawWorldEllipse(Canvas& canvas, const ViewTransform& view, Point2D a, Point2D b) {
  // The corners are not clamped as for a rectangle, since moving them would change the curve in
  // view.
  canvas.Ellipse(DeviceRect(view, a, b));
}

void DrawWorldPolygon(Canvas& canvas, const ViewTransform& view, std::span<const Point2D> points) {
  // A small polygon within the view, as each triangle of a colour map, needs no clipping.
  constexpr std::size_t kSmall = 8;
  const Box2D near_view = view.world.Surroundings();
  if (points.size() <= kSmall &&
      std::ranges::all_of(points, [&](Point2D point) { return near_view.Contains(point); })) {
    // The fixed array spares the vectors of the general path, which matters when very many
    // triangles are drawn. Its size is the limit tested above, so the two must stay tied to
    // kSmall.
    std::array<Point, kSmall> device;
    for (std::size_t i = 0; i < points.size(); ++i) device[i] = WorldToDevice(view, points[i]);
    canvas.Polygon(std::span(device.data(), points.size()));
    return;
  }
  const std::vector<Point2D> near = ClipPolygonToRect(points, near_view);
  // Nothing is left when the polygon lies wholly outside the surroundings, and the canvas is then
  // not called.
  if (!near.empty()) canvas.Polygon(PointsToDevice(view, near));
}

void DrawWorldText(Canvas& canvas, const ViewTransform& view, Point2D at, std::string_view text) {
  canvas.Text(WorldToDevice(view, at), text);
}

void SetWorldPixel(Canvas& canvas, const ViewTransform& view, Point2D at, Color color) {
  // The test comes before the conversion, because a far point would saturate and could colour a
  // pixel that is not its own.
  if (view.world.Surroundings().Contains(at)) canvas.Pixel(WorldToDevice(view, at), color);
}

}  // namespace kalvo
