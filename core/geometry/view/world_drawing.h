// Draws shapes given in world millimetres with the canvas's current pen, brush and mode. The canvas
// must carry the view's mapping. Whatever reaches beyond the window is clipped before it is converted.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/geometry/view/view_transform.h"

namespace kalvo {

class Canvas;

// Outlines: none of these is filled.
void DrawClippedSegment(Canvas& canvas, const ViewTransform& view, const Line2D& segment);
void DrawClippedCircle(Canvas& canvas, const ViewTransform& view, const Circle2D& circle);
void DrawClippedArc(Canvas& canvas, const ViewTransform& view, const Arc2D& arc);
// The line through the two points from edge to edge of the window; nothing when they coincide.
void DrawInfiniteLine(Canvas& canvas, const ViewTransform& view, const Line2D& line);
// A dash is longer than the side of a marker, so one stroke round a dashed marker leaves a side out.
// Side by side, each side starts with a dash; but in XOR the corners, drawn twice, would vanish.
enum class MarkerStroke { kWhole, kSideBySide };

// A square of 1.6 millimetres of screen around the point.
void DrawSquareMarker(Canvas& canvas, const ViewTransform& view, Point2D point, MarkerStroke stroke);

// Filled with the brush. A rectangle and an ellipse are given by opposite corners.
void DrawWorldRectangle(Canvas& canvas, const ViewTransform& view, Point2D a, Point2D b);
void DrawWorldEllipse(Canvas& canvas, const ViewTransform& view, Point2D a, Point2D b);
void DrawWorldPolygon(Canvas& canvas, const ViewTransform& view, std::span<const Point2D> points);

// With the canvas's font, text colour and alignment.
void DrawWorldText(Canvas& canvas, const ViewTransform& view, Point2D at, std::string_view text);

// Sets nothing more than a tenth of the window's size away from it.
void SetWorldPixel(Canvas& canvas, const ViewTransform& view, Point2D at, Color color);

}  // namespace kalvo
