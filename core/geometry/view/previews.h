// The rubber bands that show what a tool is about to build. They are drawn in XOR, so drawing one again
// erases it. Each leaves the canvas's state as it was and returns the measures of its shape, which are
// zero when there is no shape to show.
#pragma once

#include "core/geometry/plane/shapes.h"
#include "core/geometry/view/editor_colors.h"
#include "core/geometry/view/status_measure.h"
#include "core/geometry/view/view_transform.h"

namespace kalvo {

class Canvas;

// Where a preview is drawn, and with which pen.
struct RubberBand {
  Canvas& canvas;
  const ViewTransform& view;
  Color color;
  bool dashed = false;
};

// For what will be part of the drawing proper, and for auxiliary constructions.
RubberBand SolidBand(Canvas& canvas, const ViewTransform& view, const EditorColors& colors);
RubberBand DashedBand(Canvas& canvas, const ViewTransform& view, const EditorColors& colors);

void XorPreviewPoint(const RubberBand& band, Point2D point);

// Measure: the distance between the two points and the direction from the first to the second.
StatusMeasure XorPreviewSegment(const RubberBand& band, const Line2D& segment);
StatusMeasure XorInfiniteRubberLine(const RubberBand& band, const Line2D& line);
StatusMeasure XorPreviewRectangle(const RubberBand& band, Point2D corner, Point2D opposite);
StatusMeasure XorPreviewCenteredRectangle(const RubberBand& band, Point2D centre, Point2D corner);

void XorVerticalRubberLine(const RubberBand& band, Point2D through);
void XorHorizontalRubberLine(const RubberBand& band, Point2D through);

// The first tangent from a point outside the circle. Measure: the direction from the touching point.
StatusMeasure XorPreviewTangentFromPoint(const RubberBand& band, const Circle2D& circle, Point2D from);

// Measure: the radius.
StatusMeasure XorCircle(const RubberBand& band, const Circle2D& circle);
StatusMeasure XorCircleCentreRadius(const RubberBand& band, Point2D centre, Point2D rim);
StatusMeasure XorCircleByDiameter(const RubberBand& band, const Line2D& diameter);
StatusMeasure XorCircleThrough3Points(const RubberBand& band, Point2D p1, Point2D p2, Point2D p3);
StatusMeasure XorCircleTangentToLine(const RubberBand& band, const Line2D& line, Point2D through);
StatusMeasure XorPreviewCircleTangentToLines(const RubberBand& band, const Line2D& a, const Line2D& b,
                                             Point2D near);
// Also the direction from the new circle's centre to the point.
StatusMeasure XorPreviewCircleToCircle(const RubberBand& band, const Circle2D& circle, Point2D through);

// The radius to an arc's first end. Measure: its length and, as the start angle, its direction.
StatusMeasure XorPreviewArcRadius(const RubberBand& band, Point2D centre, Point2D first);

// That radius and the arc of ArcByCentre. The sweep is negative for a clockwise arc.
StatusMeasure XorPreviewArc(const RubberBand& band, Point2D centre, Point2D first, Point2D towards,
                            int direction);

// The arc of ArcByEnds. Measure: radius, start angle and sweep.
StatusMeasure XorPreviewArcByEnds(const RubberBand& band, const Line2D& ends, Point2D guide);

// The direction of a vector as the status line shows it: degrees in (-180, 180], 0 for the null vector.
double DirectionInDegrees(Point2D v);

}  // namespace kalvo
