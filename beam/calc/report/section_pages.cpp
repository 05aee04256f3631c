/*
 * Gives each segment a page of its own with a picture of the section, its parameters and, where
 * there is stress to show, a colour map, a legend and the largest value. The stress is worked out
 * anew for each segment and passed down as an optional, which decides on all the stress parts at
 * once. The printing functions share the page's cursor, so each starts where the one before left
 * it. Lengths are kept in millimetres and divided into the drawing's unit just before printing.
 */
#include "beam/calc/report/section_pages.h"

#include <algorithm>
#include <cmath>

#include "beam/calc/report/paper_view.h"
#include "beam/calc/result_tables.h"
#include "beam/calc/statics/section_stresses.h"
#include "core/analysis/ui/color_legend.h"
#include "core/analysis/ui/result_map.h"
#include "core/geometry/contour/contour.h"
#include "core/geometry/contour/surface_painter.h"
#include "core/geometry/plane/angles.h"
#include "platform/system/text.h"
#include "resources/marvek/result_strings.h"

namespace kalvo::beam {
namespace {

using namespace result_string;

// Seven and a half points beside the bar of 50 mm.
constexpr double kLegendLabelShare = 0.8;

// Values end here, and their units start here.
int ValueColumn(const ReportPage& page) { return page.body().right - page.Pixels(30); }

// Values that would show as zero in three decimals are printed as plain 0, so no "-0.000" appears.
void PrintReportValueLine(ReportPage& page, int label, double value, std::string_view unit) {
  page.PrintText(ResultString(label));
  page.PrintRightAligned(Format("%10.3lf", WithoutNoise(value)), ValueColumn(page));
  page.PrintText(unit);
}

// Leaves the cursor at the picture's lower right corner.
void PrintSectionPicture(ReportPage& page, const SegmentSection& section,
                         const std::optional<StressField>& stress) {
  // A drawing without a bounding box gets no picture or scales; the cursor has then moved down by
  // the gap alone, and the parameters follow.
  const std::optional<Box2D> box = ContoursBoundingBox(section.drawing);
  const int gap = page.Pixels(5);
  page.cursor.y += gap;
  if (!box) return;
  const int top_mm = page.ToMm(page.cursor.y) + 10;
  // The picture is at most 140 by 120 mm and centred across the paper: on a sheet 210 mm wide,
  // min(170, 140) = 140 puts its left edge at 105 - 70 = 35 mm.
  const Size size_mm{std::min(page.paper().width_mm - 2 * kReportMarginMm - 20, 140),
                     std::min(page.paper().height_mm - kReportMarginMm - top_mm, 120)};
  const Rect place_mm = Rect::At({page.paper().width_mm / 2 - size_mm.width / 2, top_mm}, size_mm);
  const PaperView paper = FitWorldToPage(page, *box, place_mm);
  {
    Canvas& canvas = page.canvas();
    const Canvas::Guard guard(canvas);
    canvas.SetMapping(paper.mapping);
    // The map goes first, so that the contours are drawn over its colours and stay visible.
    if (stress) DrawResultMap(canvas, paper.view, stress->mesh, stress->range);
    DrawSurfaceContours(canvas, paper.view, section.editor.colors, section.drawing);
  }
  // The scales run along the section's own box, moved 5 mm out from its upper left corner so that
  // they stay off the outline.
  const Point corner = paper.ToPage({box->left, box->top}) - Point{gap, gap};
  PrintHorzScale(page, paper, box->left, box->right, corner.y);
  PrintVertScale(page, paper, box->bottom, box->top, corner.x);
  page.cursor = paper.ToPage({box->right, box->bottom});
}

void PrintStressLegend(ReportPage& page, ValueRange range) {
  const Size bar{page.Pixels(10), page.Pixels(50)};
  page.PrintNewLine();
  // Room is asked for the label and the 50 mm bar together, before either is drawn, so a page
  // break cannot part them.
  page.MakeRoom(page.line_height() + bar.height);
  page.cursor.x += page.Pixels(10);
  page.PrintText(ResultString(kColorRange));
  DrawColorLegend(page.canvas(), range,
                  Rect::At(page.cursor + Point{page.Pixels(10), page.line_height()}, bar), kLegendLabelShare);
  // The bar is drawn straight on the canvas, so the cursor has to be moved past it by hand.
  page.cursor.y += page.line_height() + bar.height;
}

void PrintInertiaLines(ReportPage& page, const SectionProperties& section, double unit_mm,
                       const std::string& unit) {
  page.PrintText(ResultString(kInertia));
  page.PrintNewLine();
  const std::pair<int, double> lines[] = {
      {kAboutHorizontal, section.iu}, {kAboutVertical, section.iv}, {kPolar, section.ip}};
  for (const auto& [label, value] : lines) {
    page.cursor.x += page.Pixels(10);
    // Second moments go with the fourth power of length: with a unit of 10 mm, 50000 mm^4 is
    // divided by 10000 and prints as 5.000.
    PrintReportValueLine(page, label, value / std::pow(unit_mm, 4), unit);
    {
      // The small 4 behind the unit is its exponent. The guard confines the small font to it, so
      // the next line is in the usual size.
      const Canvas::Guard guard(page.canvas());
      page.canvas().SetFont({.size = static_cast<double>(page.Pixels(2))});
      page.canvas().Text(page.cursor, "4");
    }
    page.PrintNewLine();
  }
}

void PrintSectionParameters(ReportPage& page, const SegmentSection& section) {
  const SectionProperties& properties = section.properties;
  // The one index picks from both the length units and the area unit names, so those two tables
  // must keep the same order.
  const int units_index = ValidUnitsIndex(section.editor.view.units_index);
  const double unit_mm = kLengthUnits[units_index].millimetres;
  const std::string unit = std::string("    ") + kLengthUnits[units_index].name;

  page.MakeRoom(7 * page.line_height());
  page.PrintNewLine();
  page.PrintText(ResultString(kSectionParameters));
  page.PrintNewLine();
  PrintReportValueLine(page, kArea, properties.area / (unit_mm * unit_mm), kAreaUnitNames[units_index]);
  page.PrintNewLine();
  page.PrintText(Format(ResultString(kCentroid).c_str(), WithoutNoise(properties.xc / unit_mm),
                        WithoutNoise(properties.yc / unit_mm)));
  // The centroid's two coordinates are one text, not a right-aligned value, so the cursor is set
  // to the column by hand to line the unit up with the others.
  page.cursor.x = ValueColumn(page);
  page.PrintText(unit);
  page.PrintNewLine();
  PrintInertiaLines(page, properties, unit_mm, unit);
  PrintReportValueLine(page, kPrincipalAngle, RadToDeg(properties.alpha), ResultString(kDegrees));
  page.PrintNewLine();
}

void PrintSectionPage(ReportPage& page, const SegmentSection& section, std::optional<StressField> stress) {
  // Written as a negation so that a NaN maximum is dropped too. Resetting here, before the first
  // use, leaves out the map, the legend and the closing stress line together.
  if (stress && !(stress->range.max > 0)) stress.reset();
  PrintSectionPicture(page, section, stress);
  if (stress) PrintStressLegend(page, stress->range);
  PrintSectionParameters(page, section);
  if (stress) PrintReportValueLine(page, kLargestStress, stress->range.max, ResultString(kMegapascals));
}

}  // namespace

void PrintSegmentStressPages(ReportPage& page, const Beam& beam, const ResultDiagrams& results) {
  // Counting from 0 in the order of beam.segments gives the same numbers as on the scheme, by
  // which the reader matches page to segment.
  int number = 0;
  for (const BeamSegment& segment : beam.segments) {
    page.PrintNewPage();
    page.cursor.y -= page.line_height() / 2;
    page.PrintText(Format(ResultString(kSegment).c_str(), number++));
    page.cursor.y -= page.line_height() / 2;
    PrintSectionPage(page, segment.section, ComputeWorstSectionStress(segment, beam, results));
  }
}

}  // namespace kalvo::beam
