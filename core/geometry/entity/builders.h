// The builders that add a constructed entity to a drawing, with its code and its links.
//
// Each returns the new entity, or none (and changes nothing) when the input is degenerate or a parent that
// it needs is missing or of another type. `flags` is kFinite for the main list or kAuxiliary. A parent
// called optional may be empty; the entity is then free of it.
#pragma once

#include <optional>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// Auxiliary lines.
EntityHandle BuildVerticalAuxLine(Drawing& drawing, Point2D through);
EntityHandle BuildHorizontalAuxLine(Drawing& drawing, Point2D through);
// Through the optional node, else through the point.
EntityHandle BuildVerticalLineThroughNode(Drawing& drawing, Point2D through, const Link& node);
EntityHandle BuildHorizontalLineThroughNode(Drawing& drawing, Point2D through, const Link& node);
// `a` and `b` are the optional nodes at the two points.
EntityHandle BuildLineThroughPoints(Drawing& drawing, const Line2D& points, const Link& a, const Link& b);
// The caller has placed the two points so that they satisfy the construction.
EntityHandle BuildPerpendicularToLine(Drawing& drawing, const Line2D& points, EntityHandle line);
EntityHandle BuildParallelToLine(Drawing& drawing, const Line2D& points, EntityHandle line);
EntityHandle BuildPerpendicularToCircle(Drawing& drawing, const Line2D& points, EntityHandle circle);
// The line of TangentFromPoint.
EntityHandle BuildLineTangentToCircle(Drawing& drawing, Point2D from, EntityHandle circle);
// The outer common tangent on the side of the point.
EntityHandle BuildLineTangentToTwoCircles(Drawing& drawing, EntityFlags flags, Point2D side, EntityHandle a,
                                          EntityHandle b);

// Circles. The point entities are optional.
EntityHandle BuildCircleCentreRadius(Drawing& drawing, EntityFlags flags, Point2D centre, Point2D rim,
                                     EntityHandle centre_point);
EntityHandle BuildCircleByDiameter(Drawing& drawing, EntityFlags flags, const Line2D& diameter,
                                   EntityHandle first_end);
EntityHandle BuildCircleOnTwoPoints(Drawing& drawing, EntityFlags flags, const Line2D& diameter,
                                    EntityHandle a, EntityHandle b);
// Linked to all three points, or to the first two, or free.
EntityHandle BuildCircleThrough3Points(Drawing& drawing, EntityFlags flags,
                                       const std::array<Point2D, 3>& through,
                                       const std::array<EntityHandle, 3>& points);
// On the diameter from the point to its nearest point of the parent.
EntityHandle BuildCircleTangentToLine(Drawing& drawing, EntityFlags flags, Point2D through,
                                      EntityHandle line);
EntityHandle BuildCircleTangentToCircle(Drawing& drawing, EntityFlags flags, Point2D through,
                                        EntityHandle circle);
// The circle of CircleBetweenLines.
EntityHandle BuildCircleTangentToTwoLines(Drawing& drawing, EntityFlags flags, Point2D near, EntityHandle a,
                                          EntityHandle b);

// Points that the caller has placed on their parents. The crossing of an auxiliary pair is auxiliary.
EntityHandle BuildCrossPoint(Drawing& drawing, Point2D at, EntityHandle a, EntityHandle b);
EntityHandle BuildPointOnLine(Drawing& drawing, Point2D at, EntityHandle line);
EntityHandle BuildPointAtLinesCrossing(Drawing& drawing, Point2D at, EntityHandle a, EntityHandle b);
EntityHandle BuildPointOnCircle(Drawing& drawing, Point2D at, EntityHandle circle);
// At the crossing nearer to the point, the second of equals. The line and the circle come in either order.
EntityHandle BuildPointAtLineCircleCrossing(Drawing& drawing, Point2D near, EntityHandle first,
                                            EntityHandle second);
EntityHandle BuildPointAtCirclesCrossing(Drawing& drawing, Point2D near, EntityHandle a, EntityHandle b);

// Finite segments and arcs; `a` and `b` are the optional nodes at the first and the second end.
EntityHandle BuildSegmentBetweenNodes(Drawing& drawing, const Line2D& ends, const Link& a, const Link& b);
EntityHandle BuildArc(Drawing& drawing, const ArcShape& arc, const Link& a, const Link& b);
// The arc of ArcByEnds.
EntityHandle BuildArcEndsCentre(Drawing& drawing, const Line2D& ends, Point2D guide, const Link& a,
                                const Link& b);

// The shapes alone, for previews and edits.

// The circle that touches both lines and has its centre at the foot of the point on the bisector of the
// angle that holds the point's feet; between parallel lines, the one at the point. Its radius may be 0.
std::optional<Circle2D> CircleBetweenLines(const Line2D& a, const Line2D& b, Point2D near);

// The line from a point outside the circle to the first of its tangent points.
std::optional<Line2D> TangentFromPoint(const Circle2D& circle, Point2D from);

// Counter-clockwise from the first end to the second, around the foot of `guide` on the perpendicular
// bisector of the ends. Nothing when the ends coincide.
std::optional<ArcShape> ArcByEnds(const Line2D& ends, Point2D guide);

}  // namespace kalvo
