// Shows the surface and its contours.
#include "core/geometry/contour/surface_painter.h"

#include "core/geometry/contour/contour.h"
#include "core/geometry/view/world_drawing.h"
#include "core/geometry/view/world_regions.h"

namespace kalvo {
namespace {

constexpr double kContourPenWidth = 6;  // logical units

}  // namespace

// By the even-odd rule the bulge of an arc inverts whatever the polygon of the chords has there.
Region ContourRegion(const Canvas& canvas, const ViewTransform& view, const Drawing& drawing,
                     const Contour& contour) {
  // Guards contour[0] below; an empty contour covers nothing.
  if (contour.empty()) return {};
  // A circle is a whole contour by itself, so the first item decides, and no polygon of chords is
  // needed.
  if (const auto* circle = drawing.ShapeOf<Circle2D>(contour[0]))
    return DeviceEllipseRegion(canvas, view, *circle);
  Region region = DevicePolygonRegion(canvas, view, GetContourPolygon(drawing, contour));
  // The polygon cuts straight across each arc. Xor with the segment between arc and chord adds a
  // bulge that lies outside the polygon and takes away one that lies inside, so neither case has
  // to be told apart.
  for (const EntityHandle item : contour) {
    if (const auto* arc = drawing.ShapeOf<ArcShape>(item)) {
      region = region.Xored(DeviceArcSegmentRegion(canvas, view, arc->arc, arc->start, arc->end));
    }
  }
  return region;
}

// All the outer regions are united before the first hole is taken out. If the two were
// interleaved, an outer contour added later could fill a hole again. Overlapping outer contours
// merge, and a hole outside them changes nothing.
Region SurfaceRegion(const Canvas& canvas, const ViewTransform& view, const Drawing& drawing) {
  Region region;
  for (const Contour& outer : drawing.surface.outer)
    region = region.United(ContourRegion(canvas, view, drawing, outer));
  for (const Contour& hole : drawing.surface.inner)
    region = region.Subtracted(ContourRegion(canvas, view, drawing, hole));
  return region;
}

void DrawContour(Canvas& canvas, const ViewTransform& view, const Drawing& drawing, const Contour& contour,
                 Color color) {
  // Puts back the caller's mode and pen on return.
  const Canvas::Guard guard(canvas);
  canvas.SetMode(DrawMode::kCopy);
  // The width follows the zoom but stays at least 1: at a scale of 0.5 it is 3, at 0.1 it would be
  // 0.6 and becomes 1. The absolute value keeps it positive when the mapping mirrors x.
  canvas.SetPen({color, std::max(1.0, kContourPenWidth * std::abs(canvas.GetMapping().scale_x))});
  for (const EntityHandle item : contour) {
    if (const auto* segment = drawing.ShapeOf<Line2D>(item)) DrawClippedSegment(canvas, view, *segment);
    if (const auto* circle = drawing.ShapeOf<Circle2D>(item)) DrawClippedCircle(canvas, view, *circle);
    if (const auto* arc = drawing.ShapeOf<ArcShape>(item)) DrawClippedArc(canvas, view, arc->arc);
  }
}

void DrawSurfaceContours(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                         const Drawing& drawing) {
  // Inner contours are drawn last, so where the two kinds coincide the inner colour stays on top.
  for (const Contour& outer : drawing.surface.outer)
    DrawContour(canvas, view, drawing, outer, colors.outer_contour);
  for (const Contour& hole : drawing.surface.inner)
    DrawContour(canvas, view, drawing, hole, colors.inner_contour);
}

}  // namespace kalvo
