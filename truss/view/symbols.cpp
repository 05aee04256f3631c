// Supports, arrows, nodes and rod labels.
#include "truss/view/symbols.h"

#include <cmath>
#include <numbers>

#include "truss/view/stress_classes.h"

namespace kalvo::truss {
namespace {

Rect CircleBounds(Position centre, double radius) {
  const Point middle = PointAt(centre);
  // A negative inset grows the empty rectangle at the centre by the radius on each side. The
  // radius is rounded once, so the circle stays symmetrical about the rounded centre.
  return Rect::At(middle, {}).Inset(-ToCoordinate(std::round(radius)));
}

// A negative length goes backwards; DrawArrow uses that for the strokes of the head.
Position Along(Position from, double angle, double length) {
  return {from.x + length * std::cos(angle), from.y + length * std::sin(angle)};
}

}  // namespace

// Far nodes can have coordinates that fit no integer, so positions must be clipped or tested with
// IsDrawable before they get here.
Point PointAt(Position position) {
  return {ToCoordinate(std::round(position.x)), ToCoordinate(std::round(position.y))};
}

void DrawLine(Canvas& canvas, const Segment& segment) {
  canvas.Line(PointAt(segment.from), PointAt(segment.to));
}

void FillCircle(Canvas& canvas, Position centre, double radius, Color colour) {
  const Canvas::Guard guard(canvas);
  canvas.SetBrush(colour);
  canvas.Ellipse(CircleBounds(centre, radius));
}

void DrawSupport(Canvas& canvas, SupportKind kind, Position node, double size) {
  const Canvas::Guard guard(canvas);
  canvas.SetPen({kSupportColour});
  canvas.SetBrush(kNoBrush);
  // In units of the size: `side` runs along the base and `depth` from the node towards it.
  const auto at = [&](double side, double depth) {
    // For a size of 150, at(0, 2.0 / 3) is 100 units to the left of the node for kFixedX and 100
    // units below it for the other kinds.
    return kind == SupportKind::kFixedX ? Position{node.x - depth * size, node.y - side * size}
                                        : Position{node.x + side * size, node.y - depth * size};
  };
  constexpr double kBase = 2.0 / 3;
  if (kind == SupportKind::kFixedXY) {
    for (double side : {-1.0 / 3, 1.0 / 3}) DrawLine(canvas, {node, at(side, kBase)});
  } else {
    DrawLine(canvas, {node, at(0, kBase)});
    // With no brush set, the link stays visible through this circle. At size 150 its radius is 15,
    // less than kPickRadius, so in the edit window the node's own circle covers it later.
    canvas.Ellipse(CircleBounds(node, size / 10));
  }
  DrawLine(canvas, {at(-0.5, kBase), at(0.5, kBase)});
  // Each hatch stroke starts on the base line and ends at the full depth, a third of the size
  // further along, so the symbol extends beyond the base on one side.
  for (double side : {-0.5, -0.25, 0.0, 0.25, 0.5})
    DrawLine(canvas, {at(side, kBase), at(side - 1.0 / 3, 1)});
}

Position ArrowTip(Position node, const TrussForce& force, double length) {
  // A zero force has no direction, so it is caught before its angle is asked for.
  return force.fx == 0 && force.fy == 0 ? node : Along(node, VectorAngle(force.fx, force.fy), length);
}

void DrawArrow(Canvas& canvas, Position node, const TrussForce& force, double length, double pen_width) {
  constexpr double kHeadSpread = 0.2;  // radians
  if (force.fx == 0 && force.fy == 0) return;
  const Canvas::Guard guard(canvas);
  canvas.SetPen({kBlack, pen_width});
  const Position tip = ArrowTip(node, force, length);
  DrawLine(canvas, {node, tip});
  for (double spread : {kHeadSpread, -kHeadSpread}) {
    // Going back from the tip by a quarter of the length, 0.2 radians to either side of the shaft,
    // gives the two strokes of the head: 87.5 units each for an arrow of 350.
    DrawLine(canvas, {tip, Along(tip, VectorAngle(force.fx, force.fy) + spread, -length / 4)});
  }
}

void DrawRodLabel(Canvas& canvas, const Segment& rod, std::string_view text, double font_size,
                  double narrowed_height) {
  // A character is about half as wide as it is high.
  const double room_per_character = rod.Length() * canvas.GetMapping().scale_x / std::ssize(text);
  if (room_per_character < font_size / 2) font_size = narrowed_height * room_per_character;
  if (font_size < 1) return;

  double degrees = VectorAngle(rod.to.x - rod.from.x, rod.to.y - rod.from.y) * 180 / std::numbers::pi;
  // The angle ends up above -90 and at most 90 degrees: 135 becomes -45, and -90 becomes 90. The
  // label therefore reads the same whichever end of the rod comes first.
  if (degrees > 90) degrees -= 180;
  if (degrees <= -90) degrees += 180;
  const Canvas::Guard guard(canvas);
  canvas.SetFont({.size = font_size, .angle = degrees});
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kBottom);
  canvas.Text(PointAt(rod.Middle()), text);
}

Color StressClassColour(int stress_class) {
  static constexpr std::uint32_t kColours[kStressClassCount] = {
      0x000000, 0x000080, 0x0000FF, 0x808080, 0x008000, 0x808000, 0x008080, 0xC0C0C0,
      0x00FFFF, 0x00FF00, 0xFFFF00, 0x800000, 0x800080, 0xFF0000, 0xFF00FF};
  // StressClassOfRod gives -1 for a stress below the first bound, so the index is checked before
  // the table is read.
  return stress_class >= 0 && stress_class < kStressClassCount ? Color::Rgb(kColours[stress_class]) : kBlack;
}

}  // namespace kalvo::truss
