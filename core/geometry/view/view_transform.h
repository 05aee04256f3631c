// The mapping of world millimetres onto a window's logical coordinates (ten to a millimetre of screen,
// y upwards), with the zoom, the user's length unit and the scroll range that go with it.
#pragma once

#include <span>
#include <vector>

#include "core/geometry/plane/shapes.h"
#include "platform/graphics/types.h"
#include "platform/system/length_units.h"

namespace kalvo {

// The visible part of the world; (x0, y0) lies at the viewport's origin, its lower left corner.
struct WorldWindow {
  double x0 = 0;
  double y0 = 0;
  double width = 0;
  double height = 0;

  Box2D Bounds() const { return BoxAround({x0, y0}, {x0 + width, y0 + height}); }
  // A tenth wider on every side: an edge that is cut off here stays out of sight.
  Box2D Surroundings() const {
    return BoxAround({x0 - 0.1 * width, y0 - 0.1 * height}, {x0 + 1.1 * width, y0 + 1.1 * height});
  }
  bool operator==(const WorldWindow&) const = default;
};

// The client area in logical units.
struct Viewport {
  int x0 = 0;
  int y0 = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Viewport&) const = default;
};

// The positions of a ruler's scroll thumb.
struct ScrollRange {
  int minimum = 0;
  int maximum = 100;
  int line_step = 5;
  int page_step = 25;

  bool operator==(const ScrollRange&) const = default;
};

// Where scrolling may take the world origin along one axis, in millimetres.
struct ViewExtents {
  double minimum = 0;
  double maximum = 0;
  double centre = 0;
  double line_step = 0;
  double page_step = 0;

  bool operator==(const ViewExtents&) const = default;
};

struct ViewTransform {
  double client_width_mm = 0;  // millimetres of screen
  double client_height_mm = 0;
  Viewport viewport;
  WorldWindow world;
  double zoom_x = 1;  // world millimetres to a millimetre of screen
  double zoom_y = 1;
  int units_per_mm_x = 10;  // logical units
  int units_per_mm_y = 10;
  int units_per_pixel_x = 0;
  int units_per_pixel_y = 0;
  int pick_tolerance_x = 10;  // logical units
  int pick_tolerance_y = 10;
  ScrollRange scroll_x;
  ScrollRange scroll_y;
  ViewExtents extents_x;
  ViewExtents extents_y;
  double mm_per_unit = 1;
  int units_index = 0;  // into kLengthUnits

  bool operator==(const ViewTransform&) const = default;
};

// Truncates towards zero. A point far outside the window saturates, so clip a shape before converting it.
Point WorldToDevice(const ViewTransform& view, Point2D world);
std::vector<Point> PointsToDevice(const ViewTransform& view, std::span<const Point2D> world);
Point2D DeviceToWorld(const ViewTransform& view, Point logical);

// A world length in whole logical units along x, never negative. It is a double because a far entity's
// distance may exceed every integer type.
double WorldLengthToDevice(const ViewTransform& view, double length);

// The world length of so many logical units along x, never negative.
double PixelSizeInWorld(const ViewTransform& view, int units);

// Stores the factors and nothing else.
void SetViewZoom(ViewTransform& view, double zoom_x, double zoom_y);

// An index that names no unit gives millimetres.
void SetUnitsIndex(ViewTransform& view, int index);

// Lets the origin scroll three windows to either side of where it is.
void UpdateViewExtents(ViewTransform& view);

// Sizes the world window by the zoom and puts its origin at (0, 0).
void ResetViewWindow(ViewTransform& view);

// For a view that is already fitted to its window.
void SetViewState(ViewTransform& view, int units_index, double zoom_x, double zoom_y, Point2D origin);

// Each coordinate goes to the nearest multiple of the step, halves upwards. Step 0 changes nothing.
Point2D SnapToStep(Point2D point, double step);

// The world point under a cursor that is given in logical units.
Point2D GetSnappedCursorPos(const ViewTransform& view, Point logical, double step);

}  // namespace kalvo
