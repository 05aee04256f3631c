// Raised panels, bevelled frames and shadowed text.
#include "platform/graphics/decoration.h"

namespace kalvo {

void DrawBevel(Canvas& canvas, Rect rect, Color top_left, Color bottom_right, int width) {
  // Each pass draws a ring one unit further in, so a width of zero or less draws nothing.
  for (int inset = 0; inset < width; ++inset) {
    const auto [left, top, right, bottom] = rect.Inset(inset);
    canvas.Fill(Rect{left, top, right, top + 1}, top_left);
    canvas.Fill(Rect{left, top, left + 1, bottom}, top_left);
    // These two strips come last and so own the shared corners: top right and bottom left end up
    // in `bottom_right`.
    canvas.Fill(Rect{left, bottom - 1, right, bottom}, bottom_right);
    canvas.Fill(Rect{right - 1, top, right, bottom}, bottom_right);
  }
}

void DrawPanel(Canvas& canvas, Rect rect, Color face, Color top_left, Color bottom_right, int width) {
  canvas.Fill(rect, face);
  DrawBevel(canvas, rect, top_left, bottom_right, width);
}

void DrawShadowedText(Canvas& canvas, Point anchor, std::string_view text, Color color, Color shadow,
                      Point offset) {
  const Canvas::Guard guard(canvas);
  canvas.SetTextBackground(kNoBrush);
  // The shadow is drawn first so that the text covers it where the two overlap.
  canvas.SetTextColor(shadow);
  canvas.Text(anchor + offset, text);
  canvas.SetTextColor(color);
  canvas.Text(anchor, text);
}

Rect RelativeRect(Rect reference, double left, double right, double top, double bottom) {
  // Each edge is worked out on its own from `reference`, so two rectangles that share a fraction
  // meet without a gap or an overlap.
  const auto x = [&](double fraction) { return reference.left + ToCoordinate(fraction * reference.Width()); };
  const auto y = [&](double fraction) { return reference.top + ToCoordinate(fraction * reference.Height()); };
  return {x(left), y(top), x(right), y(bottom)};
}

Rect CenteredRect(Rect reference, double width, double height) {
  // A width of 0.5 spans the fractions 0.25 to 0.75; one above 1 sticks out equally on both sides.
  return RelativeRect(reference, (1 - width) / 2, (1 + width) / 2, (1 - height) / 2, (1 + height) / 2);
}

}  // namespace kalvo
