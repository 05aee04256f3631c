/*
 * Draws the beam into the space left on the open page, then adds what belongs to the paper rather
 * than to the beam: segment numbers and scales. One PaperView ties them together, converting world
 * points to page pixels for the numbers and page pixels back to world coordinates for the scales.
 */
#include "beam/calc/report/scheme_page.h"

#include <algorithm>
#include <string>

#include "beam/calc/report/paper_view.h"
#include "beam/model/beam_painter.h"

namespace kalvo::beam {
namespace {

// The box reaches half the largest segment size above and below the axis: sizes 40 and 60 give 30
// each way. Loads are not counted in it.
Box2D BeamExtents(const Beam& beam) {
  double half_size = 0;
  for (const BeamSegment& segment : beam.segments) half_size = std::max(half_size, segment.size / 2);
  return BoxAround({beam.x_left, beam.axis_y - half_size}, {beam.x_right, beam.axis_y + half_size});
}

void PrintSegmentNumbers(const ReportPage& page, const PaperView& paper, const Beam& beam) {
  Canvas& canvas = page.canvas();
  const Canvas::Guard guard(canvas);
  canvas.SetFont(FontOfCellHeight(50));
  int number = 0;
  for (const BeamSegment& segment : beam.segments) {
    const Point above = paper.ToPage({segment.x_start + segment.length / 2, beam.axis_y + segment.size / 2});
    // A little to the right, clear of the arrow of a force at the segment's middle.
    canvas.Text(above + Point{page.Pixels(1), -page.Pixels(8.5)}, std::to_string(number++));
  }
}

}  // namespace

void PrintBeamScheme(const ReportPage& page, const Beam& beam, const BeamPalette& palette) {
  // The extra 25 mm on the left and 17 mm at the top leave space for the scales, whose corner lies
  // 10 mm left of and 7 mm above this rectangle.
  const Rect place_mm{kReportMarginMm + 25, page.ToMm(page.cursor.y) + 17,
                      page.paper().width_mm - kReportMarginMm - 15, page.paper().height_mm - kReportMarginMm};
  const PaperView paper = FitWorldToPage(page, BeamExtents(beam), place_mm);
  {
    // The mapping must end with this block, since the numbers and scales below are placed in page
    // pixels.
    const Canvas::Guard guard(page.canvas());
    page.canvas().SetMapping(paper.mapping);
    DrawBeam(page.canvas(), paper.view, beam, palette);
  }
  PrintSegmentNumbers(page, paper, beam);

  const Point corner{page.Pixels(place_mm.left - 10), page.Pixels(place_mm.top - 7)};
  // The scales span the page from their corner to the body's far edges, not just the beam, so
  // their ends are found by converting page points back to world coordinates.
  const Point2D top_left = paper.ToWorld(corner);
  const Point2D bottom_right = paper.ToWorld({page.body().right, page.body().bottom});
  PrintHorzScale(page, paper, top_left.x, bottom_right.x, corner.y);
  PrintVertScale(page, paper, bottom_right.y, top_left.y, corner.x);
}

}  // namespace kalvo::beam
