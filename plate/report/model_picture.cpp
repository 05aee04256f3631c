/*
 * Prints the model to scale on the page and puts two labelled scales beside it. A view of the
 * whole page is fitted first, so that the surface's box lands in the room below the cursor. The
 * model is then drawn under that view's mapping, and the scales are drawn after the mapping is
 * undone, from box corners converted to page coordinates. Finally the cursor moves to the lower
 * edge of the box, where the report goes on.
 */
#include "plate/report/model_picture.h"

#include <algorithm>
#include <cmath>

#include "core/analysis/report/paper_scale.h"
#include "core/analysis/ui/boundary_painter.h"
#include "core/analysis/ui/force_painter.h"
#include "core/analysis/ui/result_map.h"
#include "core/geometry/contour/surface_painter.h"
#include "plate/model/task_inputs.h"

namespace kalvo::plate {
namespace {

constexpr double kMmPerPixel = 25.4 / kPageDpi;
// Used twice: as room kept free above the picture and as the distance of the scale lines from it.
// Both have to agree, or the upper scale would run into the text before it.
constexpr double kScaleOffsetMm = 12;

// Whole millimetres of paper.
double Millimetres(int pixels) { return std::round(pixels * kMmPerPixel); }

// The room for the picture, in whole millimetres of paper.
Point2D PictureSize(const PrintLayout& page, const Analysis& analysis, const Box2D& box, double top_mm) {
  if (analysis.task == TaskType::kTorsionBending && analysis.parameters.resultants.mz == 0) {
    // A closed-form map covers about this many dots.
    constexpr double kDots = 522240;
    // For a box of 100 by 50 the aspect is 0.5 and the width sqrt(522240 / 0.5), about 1022 dots,
    // which makes the height about 511. The box needs a width above zero.
    const double aspect = box.Height() / box.Width();
    const double width = Millimetres(static_cast<int>(std::sqrt(kDots / aspect)));
    return {std::min(width, 140.0), std::min(std::floor(width * aspect), 120.0)};
  }
  return {std::min(Millimetres(page.body().Width()) - 20, 160.0),
          std::min(Millimetres(page.body().bottom) - top_mm, 120.0)};
}

// A view of the whole page in which the box lies in the top left corner of the picture's room.
ViewTransform FitPrintView(const PrintLayout& page, const Analysis& analysis, const Box2D& box) {
  const double top = Millimetres(page.cursor.y + page.Pixels(kScaleOffsetMm)) + 10;
  const Point2D size = PictureSize(page, analysis, box, top);
  // The tighter direction decides, and both axes share the scale so that shapes keep their
  // proportions. A box of 200 by 100 in a room of 160 by 120 gives max(1.25, 0.83) = 1.25 world
  // millimetres per millimetre of paper, and is drawn 160 by 80.
  const double scale = std::max(box.Width() / size.x, box.Height() / size.y);

  ViewTransform view;
  view.viewport = {0, 0, page.paper().width_px, page.paper().height_px};
  view.client_width_mm = view.viewport.width * kMmPerPixel;
  view.client_height_mm = view.viewport.height * kMmPerPixel;
  const double left = (view.client_width_mm - size.x) / 2;
  // The point passed is the world position of the paper's lower left corner. `top` is measured
  // down from the upper edge while world y grows upwards, hence client_height_mm - top. The room
  // is centred across the page, not the box, so a narrow box stands left of the middle.
  SetViewState(view, 0, scale, scale,
               {box.left - left * scale, box.top - (view.client_height_mm - top) * scale});
  return view;
}

void DrawModel(PrintLayout& page, const ViewTransform& view, const Drawing& drawing, const Analysis& analysis,
               const EditorColors& colors, double symbol_base) {
  Canvas& canvas = page.canvas();
  const Loading& loading = analysis.loading;
  {
    // A section's map shows only the material, as on screen.
    const Canvas::Guard guard(canvas);
    // The clip ends with the guard; contours, loads and fixings drawn later may reach beyond the
    // material.
    if (analysis.task == TaskType::kTorsionBending) canvas.Clip(SurfaceRegion(canvas, view, drawing));
    if (HasResults(analysis)) DrawResultOrSectionStress(canvas, view, colors, drawing, analysis);
  }
  if (analysis.task == TaskType::kTorsionBending || analysis.mesh.triangles.empty()) {
    DrawSurfaceContours(canvas, view, colors, drawing);
  }
  // Symbol sizes are shares of the box's shorter side, so they grow with the model: a side of 320
  // passes 20 here.
  DrawBoundaryLoads(canvas, view, drawing, loading.boundary_loads, analysis.task, colors.force,
                    symbol_base / 16);
  if (analysis.task != TaskType::kPlaneStress) return;
  DrawBoundaryFixings(canvas, view, drawing, loading.boundary_fixings, colors.fixing, symbol_base / 35);
  DrawPointFixings(canvas, view, loading.point_fixings, colors.fixing, symbol_base / 26);
  PrintForceList(canvas, view, colors, loading.tangential_forces, page.Pixels(11));
}

// A line from `start` to `end` for the world values from..to, with labelled strokes towards `outwards`.
void PrintScale(PrintLayout& page, Point start, Point end, double from, double to, Point outwards) {
  const auto at = [&](double value) {
    // Linear between the ends: 50 on a scale from 0 to 200 lies a quarter of the way along. `from`
    // and `to` must differ, which a box with an area ensures.
    const double share = (value - from) / (to - from);
    return start + Point{ToCoordinate(share * (end.x - start.x)), ToCoordinate(share * (end.y - start.y))};
  };
  // Labels 3.5 mm high, as a line of text is measured.
  PrintPaperScale(page.canvas(), {.from = from,
                                  .to = to,
                                  .at = at,
                                  .stroke = outwards,
                                  .most_ticks = 7,
                                  .font = {.size = 0.87 * page.Pixels(3.5)}});
}

}  // namespace

void PrintModelPicture(PrintLayout& page, const Drawing& drawing, const Analysis& analysis,
                       const EditorColors& colors, const Box2D& box) {
  const ViewTransform view = FitPrintView(page, analysis, box);
  const Size paper{view.viewport.width, view.viewport.height};
  const Mapping mapping = Mapping::YUp(paper, paper);
  {
    const Canvas::Guard guard(page.canvas());
    page.canvas().SetMapping(mapping);
    DrawModel(page, view, drawing, analysis, colors, std::min(box.Width(), box.Height()));
  }

  // The local mapping is applied by hand because the guard has already restored the canvas, and
  // the scales and the cursor use the page's own coordinates.
  const Point top_left = mapping.ToDevice(WorldToDevice(view, {box.left, box.top}));
  const Point bottom_right = mapping.ToDevice(WorldToDevice(view, {box.right, box.bottom}));
  const Point lines = top_left - Point{page.Pixels(kScaleOffsetMm), page.Pixels(kScaleOffsetMm)};
  const int stroke = page.Pixels(3);
  PrintScale(page, {top_left.x, lines.y}, {bottom_right.x, lines.y}, box.left, box.right, {0, -stroke});
  // Runs from the lower corner to the upper one, so that values grow upwards although page y grows
  // downwards.
  PrintScale(page, {lines.x, bottom_right.y}, {lines.x, top_left.y}, box.bottom, box.top, {-stroke, 0});
  page.cursor = {page.body().left, bottom_right.y};
}

}  // namespace kalvo::plate
