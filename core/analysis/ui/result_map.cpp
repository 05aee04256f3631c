// Coloured triangles, the bands of the closed-form stress, and the deformed outline.
#include "core/analysis/ui/result_map.h"

#include <map>

#include "core/analysis/section/section_stress.h"
#include "core/analysis/ui/color_legend.h"
#include "core/geometry/contour/contour.h"
#include "core/geometry/contour/surface_painter.h"
#include "core/geometry/view/color_scale.h"
#include "core/geometry/view/world_drawing.h"

namespace kalvo {
namespace {

// Stretching the scale over rounding errors would paint a uniform result in every colour.
bool IsUniform(ValueRange range) { return !(range.max - range.min > 1e-9 * std::abs(range.max)); }

// The outline in the same colour leaves no seam between neighbours.
void SetFill(Canvas& canvas, double share) {
  const Color color = ValueToColour(share);
  canvas.SetSmooth(false);
  canvas.SetPen({color});
  canvas.SetBrush(color);
}

// Without torsion every level of the equivalent stress is two straight lines, one on each side of the
// neutral line.
class StressBands {
 public:
  StressBands(const Drawing& drawing, const SectionProperties& section, const Resultants& forces)
      : stress_(section, forces), alpha_(section.alpha), centroid_(section.Centroid()) {
    const Point2D moment = RotateToAxes(alpha_, {forces.mx, forces.my});
    along_u_ = std::abs(moment.x / section.iv) > std::abs(moment.y / section.iu);
    const Box2D box = *RotatedContoursBoundingBox(drawing, alpha_);
    const Point2D centre = RotateToAxes(alpha_, centroid_);
    start_ = along_u_ ? box.left - centre.x : box.bottom - centre.y;
    end_ = along_u_ ? box.right - centre.x : box.top - centre.y;
  }

  // Fills what lies between two levels.
  void Draw(Canvas& canvas, const ViewTransform& view, double low, double high) const {
    for (double LevelCrossings::*side : {&LevelCrossings::tension, &LevelCrossings::compression}) {
      DrawWorldPolygon(canvas, view,
                       std::array{Vertex(start_, low, side), Vertex(start_, high, side),
                                  Vertex(end_, high, side), Vertex(end_, low, side)});
    }
  }

 private:
  Point2D Vertex(double along, double level, double LevelCrossings::*side) const {
    const Point2D principal = along_u_ ? Point2D{along, stress_.StressLevelCrossingsV(along, level).*side}
                                       : Point2D{stress_.StressLevelCrossingsU(along, level).*side, along};
    return centroid_ + RotateToAxes(-alpha_, principal);
  }

  SectionStress stress_;
  double alpha_;
  Point2D centroid_;
  bool along_u_ = false;
  double start_ = 0;  // the section's extent along the bands, from the centroid
  double end_ = 0;
};

void DrawClosedFormStressBands(Canvas& canvas, const ViewTransform& view, const Drawing& drawing,
                               const Analysis& analysis) {
  const Canvas::Guard guard(canvas);
  canvas.Clip(SurfaceRegion(canvas, view, drawing));
  const ValueRange range = analysis.parameters.ResultRange();
  const Box2D box = *ContoursBoundingBox(drawing);
  SetFill(canvas, IsUniform(range) ? 0.5 : 0);
  DrawWorldRectangle(canvas, view, {box.left, box.top}, {box.right, box.bottom});
  if (IsUniform(range)) return;

  const StressBands bands(drawing, analysis.section, analysis.parameters.resultants);
  const double step = (range.max - range.min) / kScaleColors;
  for (int band = 0; band < kScaleColors; ++band) {
    // The range comes from samples that miss the corners, so the last band reaches well beyond it.
    const int end = band + 1 < kScaleColors ? band + 1 : 2 * kScaleColors;
    SetFill(canvas, static_cast<double>(band) / kScaleColors);
    bands.Draw(canvas, view, range.min + band * step, range.min + end * step);
  }
}

}  // namespace

void DrawResultMap(Canvas& canvas, const ViewTransform& view, const Mesh& mesh, ValueRange range) {
  const Canvas::Guard guard(canvas);
  for (std::size_t i = 0; i < mesh.element_values.size(); ++i) {
    SetFill(canvas, IsUniform(range) ? 0.5 : (mesh.element_values[i] - range.min) / (range.max - range.min));
    DrawWorldPolygon(canvas, view, mesh.Corners(mesh.triangles[i]));
  }
}

void DrawDeformedBoundary(Canvas& canvas, const ViewTransform& view, const Mesh& mesh, double length,
                          Color color) {
  if (mesh.displacements.empty() || !(mesh.largest_displacement > 0)) return;
  const Canvas::Guard guard(canvas);
  canvas.SetPen({color});
  const auto moved = [&](int node) {
    return mesh.nodes[node].point + mesh.displacements[node] * (length / mesh.largest_displacement);
  };
  // An edge between two contour nodes that a second triangle shares crosses a corner of the plate.
  std::map<std::pair<int, int>, int> uses;
  for (const MeshTriangle& triangle : mesh.triangles) {
    for (int corner = 0; corner < 3; ++corner) {
      const auto [from, to] = std::minmax(triangle[corner], triangle[(corner + 1) % 3]);
      if (IsContourEdge(mesh.nodes[from], mesh.nodes[to])) ++uses[{from, to}];
    }
  }
  for (const auto& [edge, count] : uses) {
    if (count == 1) DrawClippedSegment(canvas, view, {moved(edge.first), moved(edge.second)});
  }
}

void DrawResultOrSectionStress(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                               const Drawing& drawing, const Analysis& analysis) {
  const bool closed_form = analysis.task == TaskType::kTorsionBending && analysis.mesh.triangles.empty() &&
                           analysis.parameters.resultants.mz == 0;
  if (!closed_form) return DrawResultMap(canvas, view, analysis.mesh, analysis.parameters.ResultRange());
  if (drawing.surface.exists()) DrawClosedFormStressBands(canvas, view, drawing, analysis);
  DrawSurfaceContours(canvas, view, colors, drawing);
}

}  // namespace kalvo
