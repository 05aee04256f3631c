// Surfaces whose inside is known in closed form.
#pragma once

#include "core/geometry/contour/contour_search.h"
#include "core/geometry/entity/corners.h"
#include "tests/core/geometry/drawing_checks.h"

namespace kalvo {

// The depth is a plain function pointer, so the lambdas that fill it can capture nothing and have
// to repeat the radii as numbers.
struct SampleSurface {
  const char* name;
  Drawing drawing;
  double (*depth)(Point2D);  // positive inside, and no greater than the distance to the boundary
};

// The arcs must share both ends, or the contour is not closed.
inline Drawing TwoArcs(const ArcShape& a, const ArcShape& b) {
  Drawing drawing;
  drawing.surface.outer = {{BuildArc(drawing, a, {}, {}), BuildArc(drawing, b, {}, {})}};
  return drawing;
}

inline Drawing RoundedRectangleWithHole() {
  Drawing drawing;
  const HandleList sides = AddRectangle(drawing, {-30, -20}, {30, 20});
  for (int i = 0; i < 4; ++i) FilletSegments(drawing, sides[i], sides[(i + 1) % 4], 10, {});
  // Starting from any side, the search collects the four shortened sides and the four fillets;
  // value() throws if they do not close.
  drawing.surface.outer = {BuildContourFrom(drawing, sides[2]).value()};
  drawing.surface.inner = {{drawing.Add(NewCircleEntity({{5, 0}, 10}))}};
  return drawing;
}

// All within 35 millimetres of the origin.
inline std::vector<SampleSurface> SampleSurfaces() {
  const Circle2D disc{{0, 0}, 25};
  const auto disc_depth = [](Point2D p) { return 25 - Length(p); };
  // Inside the disc and outside the circle about (0, -30): the origin gives min(25, 30 - 25) = 5.
  const auto crescent_depth = [](Point2D p) { return std::min(25 - Length(p), Distance(p, {0, -30}) - 25); };
  const auto plate_depth = [](Point2D p) {
    // The rounded plate is a 40 by 20 core widened by 10. At the origin the outline gives 10 but
    // the hole 5 - 10 = -5, so the point is outside.
    const Point2D beyond{std::max(std::abs(p.x) - 20, 0.0), std::max(std::abs(p.y) - 10, 0.0)};
    return std::min(10 - Length(beyond), Distance(p, {5, 0}) - 10);
  };
  return {
      {"disc", TwoArcs(ArcShapeBetween(disc, {25, 0}, {-25, 0}), ArcShapeBetween(disc, {-25, 0}, {25, 0})),
       disc_depth},
      {"tilted disc",
       TwoArcs(ArcShapeBetween(disc, {15, 20}, {-15, -20}), ArcShapeBetween(disc, {-15, -20}, {15, 20})),
       disc_depth},
      {"crescent",
       TwoArcs(ArcShapeBetween(disc, {20, -15}, {-20, -15}),
               ArcShapeBetween({{0, -30}, 25}, {20, -15}, {-20, -15})),
       crescent_depth},
      {"plate", RoundedRectangleWithHole(), plate_depth},
  };
}

}  // namespace kalvo
