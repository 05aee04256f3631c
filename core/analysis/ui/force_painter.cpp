// Rings, arrows and their labels.
#include "core/analysis/ui/force_painter.h"

#include <array>

#include "core/geometry/view/world_drawing.h"

namespace kalvo {
namespace {

// In device units.
struct ArrowShape {
  int length;
  int head_length;
  int head_half_width;
  int shaft_half_width;
};

constexpr ArrowShape kForceArrow = {50, 12, 6, 2};
constexpr ArrowShape kDirectionArrow = {20, 12, 6, 2};

// Label heights are those of a line of text, of which the em takes this much.
constexpr double kEmShare = 0.87;
constexpr int kLabelHeight = 72;  // logical units

// Makes the canvas draw in device units, and returns where the world point lies in them.
Point SwitchToDeviceAt(Canvas& canvas, const ViewTransform& view, Point2D at) {
  // The mapping has to be read before it is reset. Callers hold a Canvas::Guard, so that the reset
  // lasts for one symbol only.
  const Point device = canvas.GetMapping().ToDevice(WorldToDevice(view, at));
  canvas.SetMapping({});
  return device;
}

double WorldPerDeviceUnit(const Canvas& canvas, const ViewTransform& view) {
  // One logical unit covers PixelSizeInWorld(view, 1) in the world and scale_x device units on the
  // canvas. With 0.1 mm per logical unit and a scale of 0.5, a device unit is 0.2 mm. The scale of
  // a mirrored axis is negative, hence std::abs.
  return PixelSizeInWorld(view, 1) / std::abs(canvas.GetMapping().scale_x);
}

// `direction` is a world vector; device y runs the other way.
void DrawArrow(Canvas& canvas, const ViewTransform& view, Point2D at, Point2D direction, ArrowShape shape) {
  // Pen and brush are the caller's, which lets one polygon serve as a filled force and as an XOR
  // outline.
  const Canvas::Guard guard(canvas);
  const Point tail = SwitchToDeviceAt(canvas, view, at);
  const Point2D along = PointAtAngle({{}, 1}, std::atan2(-direction.y, direction.x));
  const auto vertex = [&](int forward, int sideways) {
    const Point2D offset = along * forward + UnitNormal(along) * sideways;
    return tail + Point{ToCoordinate(std::round(offset.x)), ToCoordinate(std::round(offset.y))};
  };
  // For kForceArrow the neck lies at 50 - 12 = 38: the shaft reaches there 2 units to either side,
  // then the head widens to 6 and closes in a point at 50.
  const int neck = shape.length - shape.head_length;
  canvas.Polygon(std::array{vertex(0, shape.shaft_half_width), vertex(neck, shape.shaft_half_width),
                            vertex(neck, shape.head_half_width), vertex(shape.length, 0),
                            vertex(neck, -shape.head_half_width), vertex(neck, -shape.shaft_half_width),
                            vertex(0, -shape.shaft_half_width)});
}

void DrawRing(Canvas& canvas, const ViewTransform& view, const EditorColors& colors, const Force& force) {
  const Canvas::Guard guard(canvas);
  const Point centre = SwitchToDeviceAt(canvas, view, force.point);
  // An empty rectangle inset by minus the radius grows to a square around the centre, 10 by 10
  // units for radius 5.
  const auto around = [&](int radius) { return Rect::At(centre, {}).Inset(-radius); };
  canvas.SetBrush(kNoBrush);
  canvas.SetPen({colors.force, 2});
  canvas.Ellipse(around(5));
  // A max_value of 0 gets the dot, like a positive one.
  if (force.max_value < 0) {
    canvas.Line(centre - Point{5, 0}, centre + Point{5, 0});
    canvas.Line(centre - Point{0, 5}, centre + Point{0, 5});
  } else {
    canvas.Ellipse(around(1));
  }
  canvas.SetPen({colors.object});
  canvas.Ellipse(around(6));
}

void SetLabelStyle(Canvas& canvas, const EditorColors& colors, double height) {
  canvas.SetFont({.size = height * kEmShare, .face = FontFace::kSerif});
  canvas.SetTextColor(colors.text);
  canvas.SetTextBackground(kNoBrush);
}

// The index stands lower than the designation, like a subscript.
void DrawNormalForce(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                     const Force& force) {
  DrawRing(canvas, view, colors, force);
  const Point at = WorldToDevice(view, force.point) + Point{12, 0};
  // The text extent is in device units while `at` is logical, so the width is divided by the scale
  // before the index is placed behind the designation.
  const double width = canvas.TextExtent(force.designation).width / std::abs(canvas.GetMapping().scale_x);
  canvas.SetTextAlign(AlignX::kLeft, AlignY::kBottom);
  canvas.Text(at, force.designation);
  // The designation has its bottom at this height and the index its baseline, which drops the
  // index by the descent of the font.
  canvas.SetTextAlign(AlignX::kLeft, AlignY::kBaseline);
  canvas.Text(at + Point{ToCoordinate(width), 0}, force.index);
}

// In world millimetres from the point of application.
struct LabelPlace {
  double offset;
  double index_height;
};

void DrawTangentialForce(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                         const Force& force, ArrowShape shape, LabelPlace label) {
  canvas.SetPen({colors.object});
  canvas.SetBrush(colors.force);
  DrawArrow(canvas, view, force.point, force.max_components, shape);

  // DrawArrow has put the mapping back by now, and this conversion needs it.
  const double width = canvas.TextExtent(force.designation).width * WorldPerDeviceUnit(canvas, view);
  canvas.SetTextAlign(AlignX::kLeft, AlignY::kTop);
  DrawWorldText(canvas, view, force.point + Point2D{label.offset, label.offset}, force.designation);
  // The extra tenth of the width leaves a gap. World y runs upwards, so an index_height below the
  // offset, such as 3 against 5, sets the index lower.
  DrawWorldText(canvas, view, force.point + Point2D{label.offset + 1.1 * width, label.index_height},
                force.index);
}

}  // namespace

void DrawForceList(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                   const ForceList& forces) {
  const Canvas::Guard guard(canvas);
  SetLabelStyle(canvas, colors, kLabelHeight * std::abs(canvas.GetMapping().scale_y));
  for (const Force& force : forces) {
    if (force.kind == ForceKind::kNormal) {
      DrawNormalForce(canvas, view, colors, force);
    } else {
      DrawTangentialForce(canvas, view, colors, force, kForceArrow, {5, 3});
    }
  }
}

void PrintForceList(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                    const ForceList& forces, int size) {
  const Canvas::Guard guard(canvas);
  SetLabelStyle(canvas, colors, size / 3);
  // Integer division keeps whole units: a size of 100 gives a head 20 long and 10 to either side,
  // and a shaft 4 to either side.
  const ArrowShape shape = {size, size / 5, size / 10, size / 25};
  const double offset = shape.head_length * WorldPerDeviceUnit(canvas, view);
  for (const Force& force : forces) {
    if (force.kind == ForceKind::kTangential) {
      DrawTangentialForce(canvas, view, colors, force, shape, {offset, offset / 2});
    }
  }
}

void XorDrawLoadArrow(Canvas& canvas, const ViewTransform& view, Color color, Point2D at, Point2D direction) {
  const Canvas::Guard guard(canvas);
  canvas.SetMode(DrawMode::kXor);
  canvas.SetPen({color});
  // Without a brush only the outline is inverted. The erasing call must get the same point,
  // direction, colour and view as the drawing one, or pixels of both stay behind.
  canvas.SetBrush(kNoBrush);
  DrawArrow(canvas, view, at, direction, kDirectionArrow);
}

}  // namespace kalvo
