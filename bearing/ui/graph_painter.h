// Paints the plane of the viscosity graph and its two rulers.
#pragma once

#include "bearing/graph/oil_curve.h"
#include "bearing/graph/plot_view.h"
#include "platform/graphics/canvas.h"

namespace kalvo::bearing {

struct GridSteps {
  double temperature = 5;
  double viscosity = 0.02;
};

// The grid, the points placed and, through two of them, the curve as a dot at every whole degree.
void DrawViscosityPlane(Canvas& canvas, Size plane, const PlotView& view, GridSteps grid,
                        const OilCurve& curve, int marker_radius);

// A ruler starts level with the plane's left or top edge; `length` is the plane's extent along it.
void DrawUpperRuler(Canvas& canvas, Rect ruler, const PlotAxis& axis, int length);
void DrawLeftRuler(Canvas& canvas, Rect ruler, const PlotAxis& axis, int length);

// The point under the mouse, snapped to a degree and to 0.001 Pa s.
OilPoint CursorToWorld(Point cursor, Size plane, const PlotView& view);

}  // namespace kalvo::bearing
