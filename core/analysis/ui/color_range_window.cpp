// The legend under its fixed header.
#include "core/analysis/ui/color_range_window.h"

#include <cmath>

#include "core/analysis/ui/color_legend.h"
#include "platform/graphics/decoration.h"
#include "platform/ui/application.h"

namespace kalvo {
namespace {

// Millimetres of screen.
constexpr int kStripWidth = 42;
constexpr int kHeaderHeight = 6;
constexpr int kTitleHeight = 4;
constexpr int kBarLeft = 2;
constexpr int kBarTop = 10;
constexpr int kBarWidth = 8;
constexpr int kScrollUnit = 5;

constexpr int kBarHeight = 384;  // pixels
constexpr int kLastScrollPosition = 14;

// Scales by the screen's own width: on a screen 1920 pixels and 480 mm wide, 42 mm come to 42 *
// 1920 / 480 = 168 pixels. The cast keeps the fraction until lround.
int Pixels(int millimetres) {
  const DisplaySize screen = ScreenSize();
  return std::lround(static_cast<double>(millimetres) * screen.width_px / screen.width_mm);
}

}  // namespace

ColorRangeWindow::ColorRangeWindow(Window& parent) : Window(parent) {
  SetTitle("Pressure Color Range");
  on_paint = [this](Canvas& canvas) { Paint(canvas); };
  ScrollBar& bar = GetScrollBar(Axis::kVertical);
  bar.SetRange(0, kLastScrollPosition);
  // The handler can ignore the new position, since Paint reads it from the bar itself.
  bar.on_scroll = [this](ScrollAction, int) { Invalidate(); };
}

int ColorRangeWindow::Width() { return Pixels(kStripWidth); }

void ColorRangeWindow::SetLegend(std::string_view title, ValueRange range) {
  title_ = title;
  range_ = range;
  Invalidate();
}

void ColorRangeWindow::Paint(Canvas& canvas) {
  const Rect client = ClientRect();
  const int header = Pixels(kHeaderHeight);
  DrawBevel(canvas, client, kWhite, kDarkGray);
  DrawLegendTitle(canvas, title_, Pixels(kTitleHeight), {client.Center().x, header - 3});
  DrawBevel(canvas, {2, header, client.right - 2, header + 2}, kBlack, kWhite);

  // Clipping starts only after the title and its rule are drawn, because the scrolled bar moves up
  // and would otherwise run over them. At position 2 and 4 pixels per millimetre it stands 2 * 20
  // = 40 pixels higher, its top at 0 instead of 40.
  canvas.Clip({2, header + 2, client.right - 2, client.bottom - 2});
  const int scrolled = GetScrollBar(Axis::kVertical).Position() * Pixels(kScrollUnit);
  DrawColorLegend(canvas, range_,
                  Rect::At({Pixels(kBarLeft), Pixels(kBarTop) - scrolled}, {Pixels(kBarWidth), kBarHeight}));
}

}  // namespace kalvo
