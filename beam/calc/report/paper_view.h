// A picture on a page of the report: the mapping of world millimetres onto the paper, and its scales.
#pragma once

#include "beam/calc/report/report_page.h"
#include "core/geometry/view/view_transform.h"

namespace kalvo::beam {

// The view's window is the whole page.
struct PaperView {
  ViewTransform view;
  Mapping mapping;  // for the canvas while it draws in the view

  Point ToPage(Point2D world) const { return mapping.ToDevice(WorldToDevice(view, world)); }
  Point2D ToWorld(Point page) const { return DeviceToWorld(view, mapping.ToLogical(page)); }
};

// Shows the box as large as fits, undistorted, in the middle of a rectangle given in millimetres from
// the page's top left corner.
PaperView FitWorldToPage(const ReportPage& page, const Box2D& box, Rect place_mm);

// Scales over a range of world coordinates, along the page's line y or x, with their ticks and labels
// above or to the left of it.
void PrintHorzScale(const ReportPage& page, const PaperView& paper, double from, double to, int y);
void PrintVertScale(const ReportPage& page, const PaperView& paper, double from, double to, int x);

}  // namespace kalvo::beam
