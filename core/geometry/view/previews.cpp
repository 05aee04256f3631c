/*
 * Draws the temporary shapes of a construction in XOR and reports their measures. A tool makes a
 * band with SolidBand or DashedBand and passes it to a preview function, which derives the shape
 * from the given points and hands it to Xor together with a world drawing function. Erasing means
 * repeating the call with the same band, points and view; if the view has changed in between,
 * other pixels are toggled and the old shape remains. Constructions that may have no solution draw
 * nothing for the missing shape.
 */
#include "core/geometry/view/previews.h"

#include "core/geometry/entity/arc_by_centre.h"
#include "core/geometry/entity/builders.h"
#include "core/geometry/plane/circle_constructions.h"
#include "core/geometry/view/world_drawing.h"
#include "platform/graphics/canvas.h"

namespace kalvo {
namespace {

// Runs a world drawing operation with the band's pen in XOR mode.
template <class Operation, class... Shape>
void Xor(const RubberBand& band, Operation draw, const Shape&... shape) {
  // The guard must come before the setters, since it is what gives the caller back its pen, brush
  // and mode.
  const Canvas::Guard guard(band.canvas);
  band.canvas.SetPen({.color = band.color, .style = band.dashed ? LineStyle::kDashed : LineStyle::kSolid});
  band.canvas.SetBrush(kNoBrush);
  band.canvas.SetMode(DrawMode::kXor);
  draw(band.canvas, band.view, shape...);
}

// The start angle stays zero, because a segment has only a length and a direction.
StatusMeasure MeasureFromTo(Point2D from, Point2D to) {
  return {.value = Distance(from, to), .angle = DirectionInDegrees(to - from)};
}

StatusMeasure XorCircleIfAny(const RubberBand& band, const std::optional<Circle2D>& circle) {
  return circle ? XorCircle(band, *circle) : StatusMeasure();
}

}  // namespace

// The band refers to the canvas and the view without owning them, so both must outlive it.
RubberBand SolidBand(Canvas& canvas, const ViewTransform& view, const EditorColors& colors) {
  return {canvas, view, colors.dynamic, false};
}

RubberBand DashedBand(Canvas& canvas, const ViewTransform& view, const EditorColors& colors) {
  return {canvas, view, colors.auxiliary, true};
}

void XorPreviewPoint(const RubberBand& band, Point2D point) {
  Xor(band, DrawSquareMarker, point, MarkerStroke::kWhole);
}

StatusMeasure XorPreviewSegment(const RubberBand& band, const Line2D& segment) {
  Xor(band, DrawClippedSegment, segment);
  return MeasureFromTo(segment.p1, segment.p2);
}

StatusMeasure XorInfiniteRubberLine(const RubberBand& band, const Line2D& line) {
  Xor(band, DrawInfiniteLine, line);
  return MeasureFromTo(line.p1, line.p2);
}

StatusMeasure XorPreviewRectangle(const RubberBand& band, Point2D corner, Point2D opposite) {
  Xor(band, DrawWorldRectangle, corner, opposite);
  return MeasureFromTo(corner, opposite);
}

StatusMeasure XorPreviewCenteredRectangle(const RubberBand& band, Point2D centre, Point2D corner) {
  // The opposite corner is the given one mirrored in the centre: centre (10, 10) and corner (14,
  // 13) give (6, 7). The measure runs from the centre, so here it is 5, half the diagonal.
  Xor(band, DrawWorldRectangle, 2 * centre - corner, corner);
  return MeasureFromTo(centre, corner);
}

void XorVerticalRubberLine(const RubberBand& band, Point2D through) {
  // The second point serves to give the direction. It lies a window height away, so a window of
  // zero height makes the points coincide and nothing is drawn.
  XorInfiniteRubberLine(band, {through, through + Point2D{0, band.view.world.height}});
}

void XorHorizontalRubberLine(const RubberBand& band, Point2D through) {
  XorInfiniteRubberLine(band, {through, through + Point2D{band.view.world.width, 0}});
}

StatusMeasure XorPreviewTangentFromPoint(const RubberBand& band, const Circle2D& circle, Point2D from) {
  const auto tangent = TangentFromPoint(circle, from);
  // The ends are swapped so that the measured direction runs from the touching point to the given
  // one; the infinite line itself is the same either way.
  return tangent ? XorInfiniteRubberLine(band, {tangent->p2, tangent->p1}) : StatusMeasure();
}

StatusMeasure XorCircle(const RubberBand& band, const Circle2D& circle) {
  Xor(band, DrawClippedCircle, circle);
  return {.value = circle.radius};
}

StatusMeasure XorCircleCentreRadius(const RubberBand& band, Point2D centre, Point2D rim) {
  return XorCircle(band, CircleAround(centre, rim));
}

StatusMeasure XorCircleByDiameter(const RubberBand& band, const Line2D& diameter) {
  return XorCircle(band, CircleOnDiameter(diameter.p1, diameter.p2));
}

StatusMeasure XorCircleThrough3Points(const RubberBand& band, Point2D p1, Point2D p2, Point2D p3) {
  return XorCircleIfAny(band, CircleThrough3Points(p1, p2, p3));
}

StatusMeasure XorCircleTangentToLine(const RubberBand& band, const Line2D& line, Point2D through) {
  return XorCircle(band, CircleOnDiameterToLine(line, through));
}

StatusMeasure XorPreviewCircleTangentToLines(const RubberBand& band, const Line2D& a, const Line2D& b,
                                             Point2D near) {
  return XorCircleIfAny(band, CircleBetweenLines(a, b, near));
}

StatusMeasure XorPreviewCircleToCircle(const RubberBand& band, const Circle2D& circle, Point2D through) {
  const Circle2D touching = CircleOnDiameterToCircle(circle, through);
  XorCircle(band, touching);
  // The radius that XorCircle returns is dropped, because this measure needs the direction as
  // well.
  return MeasureFromTo(touching.centre, through);
}

StatusMeasure XorPreviewArcRadius(const RubberBand& band, Point2D centre, Point2D first) {
  const StatusMeasure radius = XorPreviewSegment(band, {centre, first});
  // The direction moves from angle to start_angle, which leaves angle free for the sweep that
  // XorPreviewArc fills in.
  return {.value = radius.value, .start_angle = radius.angle};
}

StatusMeasure XorPreviewArc(const RubberBand& band, Point2D centre, Point2D first, Point2D towards,
                            int direction) {
  // The radius is drawn first and stays even when no arc can be built; the sweep is then reported
  // as 0. Erasing repeats the same path, so it removes the radius too.
  StatusMeasure measure = XorPreviewArcRadius(band, centre, first);
  if (const auto shape = ArcByCentre(centre, first, towards, direction)) {
    Xor(band, DrawClippedArc, shape->arc);
    // A positive direction means clockwise, so a quarter turn shows as -90 there and as 90
    // otherwise.
    measure.angle = RadToDeg(direction > 0 ? -shape->arc.Sweep() : shape->arc.Sweep());
  }
  return measure;
}

StatusMeasure XorPreviewArcByEnds(const RubberBand& band, const Line2D& ends, Point2D guide) {
  const auto shape = ArcByEnds(ends, guide);
  if (!shape) return {};
  const Arc2D& arc = shape->arc;
  Xor(band, DrawClippedArc, arc);
  // The values follow the field order of StatusMeasure: value, start angle, angle. The start angle
  // is measured to the first given end, whichever end the arc itself starts from.
  return {arc.radius, DirectionInDegrees(ends.p1 - arc.centre), RadToDeg(arc.Sweep())};
}

// Adding 0.0 turns a negative zero into a positive one. Without it a vector such as (-5, -0.0)
// would give -180, which lies outside the promised range.
double DirectionInDegrees(Point2D v) { return IsNull(v) ? 0 : RadToDeg(std::atan2(v.y + 0.0, v.x)); }

}  // namespace kalvo
