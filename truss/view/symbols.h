// The symbols of a truss drawing, for the screen and for paper. The canvas's y axis must point up.
#pragma once

#include <string_view>

#include "platform/graphics/canvas.h"
#include "truss/view/picking.h"

namespace kalvo::truss {

inline constexpr Color kSupportColour{0, 128, 0};

Point PointAt(Position position);

void DrawLine(Canvas& canvas, const Segment& segment);

// Outlined with the current pen.
void FillCircle(Canvas& canvas, Position centre, double radius, Color colour);

// A link or a triangle from the node to a hatched base, reaching `size` to the left of it or below it.
void DrawSupport(Canvas& canvas, SupportKind kind, Position node, double size);

// The end of an arrow of that length from the node along the force; the node itself for no force.
Position ArrowTip(Position node, const TrussForce& force, double length);
void DrawArrow(Canvas& canvas, Position node, const TrussForce& force, double length, double pen_width);

// Text above the middle of a rod and along it, never upside down. The font size is in device units. A text
// longer than the rod shrinks until each character has room of a font half as high as it is; its height is
// then `narrowed_height` times that room: 1 on the screen, 2 on paper, where the narrowed font keeps the
// printed label's height of twice its width.
void DrawRodLabel(Canvas& canvas, const Segment& rod, std::string_view text, double font_size,
                  double narrowed_height);

// Black for anything but the classes 1 to 14.
Color StressClassColour(int stress_class);

}  // namespace kalvo::truss
