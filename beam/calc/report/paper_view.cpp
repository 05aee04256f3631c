/*
 * Fits a rectangle of the world into a place on the printed page and draws scales beside it.
 * FitWorldToPage builds a view covering the whole page, with the box centred in its place, and
 * pairs it with a mapping to page pixels. The two scale functions use that pair to place their
 * ticks, so they line up with a picture drawn through the same PaperView.
 */
#include "beam/calc/report/paper_view.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/analysis/report/paper_scale.h"

namespace kalvo::beam {
namespace {

constexpr int kMostTicks = 12;
constexpr int kLabelRoomMm = 8;

// `at` gives the place on the page of a world coordinate; `stroke` points away from the picture.
void PrintScale(const ReportPage& page, double from, double to, const std::function<Point(double)>& at,
                Point stroke) {
  // The scale along a thin section has room for a few labels only.
  const Point span = at(to) - at(from);
  // One of the two differences is zero, so the sum is the scale's length. About 24 mm gives room
  // for 3 labels and at most 5 ticks.
  const int room = std::abs(span.x + span.y) / page.Pixels(kLabelRoomMm);
  PrintPaperScale(page.canvas(), {.from = from,
                                  .to = to,
                                  .at = at,
                                  .stroke = stroke,
                                  .most_ticks = std::clamp(room + 2, 3, kMostTicks),
                                  .font = FontOfCellHeight(page.Pixels(3.5))});
}

}  // namespace

PaperView FitWorldToPage(const ReportPage& page, const Box2D& box, Rect place_mm) {
  const DisplaySize& size = page.paper();
  // World units per millimetre; the larger ratio makes both directions fit. A 200 by 100 box in a
  // 100 by 100 mm place gives 2. An empty place counts as 1 mm, and a box without extent gets
  // scale 1.
  const double fit =
      std::max(box.Width() / std::max(place_mm.Width(), 1), box.Height() / std::max(place_mm.Height(), 1));
  const double scale = fit > 0 ? fit : 1;
  const Point middle = place_mm.Center();

  ViewTransform view;
  view.client_width_mm = size.width_mm;
  view.client_height_mm = size.height_mm;
  view.zoom_x = view.zoom_y = scale;
  view.viewport = {0, 0, size.width_mm * view.units_per_mm_x, size.height_mm * view.units_per_mm_y};
  // The world's y runs up and the page's runs down, so the middle's height is measured from the
  // bottom edge: 100 mm down a 297 mm page is 197 mm up.
  view.world = {.x0 = (box.left + box.right) / 2 - middle.x * scale,
                .y0 = (box.top + box.bottom) / 2 - (size.height_mm - middle.y) * scale,
                .width = size.width_mm * scale,
                .height = size.height_mm * scale};
  return {view, Mapping::YUp({view.viewport.width, view.viewport.height},
                             {page.Pixels(size.width_mm), page.Pixels(size.height_mm)})};
}

void PrintHorzScale(const ReportPage& page, const PaperView& paper, double from, double to, int y) {
  PrintScale(page, from, to,
             [&](double x) {
               return Point{paper.ToPage({x, 0}).x, y};
             },
             {0, -page.Pixels(3)});
}

void PrintVertScale(const ReportPage& page, const PaperView& paper, double from, double to, int x) {
  PrintScale(page, from, to,
             [&](double y) {
               return Point{x, paper.ToPage({0, y}).y};
             },
             {-page.Pixels(3), 0});
}

}  // namespace kalvo::beam
