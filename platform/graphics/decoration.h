// Raised panels, bevelled frames and shadowed text.
#pragma once

#include <string_view>

#include "platform/graphics/canvas.h"

namespace kalvo {

// Only the edges, `width` units inwards: light then dark is raised, dark then light is sunken.
void DrawBevel(Canvas& canvas, Rect rect, Color top_left, Color bottom_right, int width = 1);
void DrawPanel(Canvas& canvas, Rect rect, Color face, Color top_left, Color bottom_right, int width = 1);

// In the canvas's font and alignment.
void DrawShadowedText(Canvas& canvas, Point anchor, std::string_view text, Color color, Color shadow,
                      Point offset);

// The part of `reference` between fractions of its width and of its height.
Rect RelativeRect(Rect reference, double left, double right, double top, double bottom);
// A rectangle of those fractions of the size of `reference`, in its middle.
Rect CenteredRect(Rect reference, double width, double height);

}  // namespace kalvo
