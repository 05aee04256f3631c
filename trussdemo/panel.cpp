// Drawing the panel, its plates and its text.
#include "trussdemo/panel.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/decoration.h"

namespace kalvo::truss {
namespace {

constexpr int kBevelWidth = 5;
constexpr int kFrameInset = 12;

std::vector<Point> RoundedOutline(Rect rect, double radius_x, double radius_y) {
  constexpr int kStepsPerCorner = 12;
  std::vector<Point> outline;
  for (int corner = 0; corner < 4; ++corner) {
    const double x = corner == 0 || corner == 3 ? rect.right - radius_x : rect.left + radius_x;
    const double y = corner < 2 ? rect.bottom - radius_y : rect.top + radius_y;
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const double angle = (corner * kStepsPerCorner + step) * std::numbers::pi / (2 * kStepsPerCorner);
      outline.push_back({ToCoordinate(std::round(x + radius_x * std::cos(angle))),
                         ToCoordinate(std::round(y + radius_y * std::sin(angle)))});
    }
  }
  return outline;
}

}  // namespace

Panel::Panel(Canvas& canvas, Rect client) : canvas_(canvas), guard_(canvas), client_(client) {
  canvas.Clip(client);
  canvas.SetTextBackground(kNoBrush);
  DrawPanel(canvas, client, kLightGray, kWhite, kDarkGray, kBevelWidth);
  DrawBevel(canvas, client.Inset(kFrameInset), kDarkGray, kWhite);
}

void Panel::DrawPlate(Rect reference, const Plate& plate) {
  const Rect rect = CenteredRect(reference, plate.width, plate.height);
  canvas_.SetPen({plate.outline});
  canvas_.SetBrush(plate.face);
  canvas_.Polygon(
      RoundedOutline(rect, plate.corner_width * rect.Width() / 2, plate.corner_height * rect.Height() / 2));
}

void Panel::SetRows(Rect rect, int count, int offset) {
  rows_top_ = rect.top + offset;
  row_step_ = rect.Height() / count;
}

void Panel::CentredLine(int row, std::string_view text, const TextStyle& style) {
  Line(client_.Center().x, AlignX::kCenter, row, text, style);
}

void Panel::IndentedLine(int row, std::string_view text, const TextStyle& style) {
  Line(client_.left + client_.Width() / 4, AlignX::kLeft, row, text, style);
}

void Panel::Line(int x, AlignX align, int row, std::string_view text, const TextStyle& style) {
  const Point anchor{x, rows_top_ + row * row_step_};
  canvas_.SetFont(style.font);
  canvas_.SetTextAlign(align, AlignY::kMiddle);
  if (style.shadow) {
    DrawShadowedText(canvas_, anchor, text, style.color, *style.shadow, {1, 1});
  } else {
    canvas_.SetTextColor(style.color);
    canvas_.Text(anchor, text);
  }
}

}  // namespace kalvo::truss
