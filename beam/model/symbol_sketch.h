// Draws a symbol that keeps its size on screen or paper, whatever the zoom.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/geometry/view/view_transform.h"
#include "platform/graphics/canvas.h"

namespace kalvo::beam {

// The world length of one millimetre of the view's client area.
double SymbolUnit(const ViewTransform& view);

// All lengths are millimetres of the client area, and points are relative to the symbol's world origin,
// with y upwards. Shapes take the canvas's pen and brush.
class SymbolSketch {
 public:
  SymbolSketch(Canvas& canvas, const ViewTransform& view, Point2D origin);

  void SetPen(Color color, double width, LineStyle style = LineStyle::kSolid) const;
  void SetBrush(Brush brush) const { canvas_.SetBrush(brush); }

  void Lines(std::initializer_list<Point2D> points) const;
  void Circle(Point2D centre, double radius) const;
  // Of the ellipse with these half axes about the origin, counter-clockwise between two directions.
  void Arc(Point2D radii, Point2D from, Point2D to) const;
  // Two strokes from the tip, given relative to it.
  void Barbs(Point2D tip, Point2D first, Point2D second) const;
  // From the tail to the origin. A shaft that is not longer than the barbs gets none.
  void Arrow(Point2D tail, double barb_length, double barb_width) const;
  // A name with its index as a subscript; `corner` is the top left.
  void Label(Point2D corner, Color color, std::string_view name, std::string_view index) const;

 private:
  Point2D World(Point2D point) const { return origin_ + point * unit_; }

  Canvas& canvas_;
  const ViewTransform& view_;
  Point2D origin_;
  double unit_;
  double device_per_mm_;
};

}  // namespace kalvo::beam
