// The About box shows a simply supported beam swinging in its first mode.
#include "beam/app/dialogs/about_box.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/geometry/plane/angles.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/dialogs.h"

namespace kalvo::beam {
namespace {

constexpr int kFrames = 30;
constexpr int kFramePeriodMs = 10;

// In tenths of a pixel about the middle of the picture, so that the curve is smooth.
constexpr int kHalfSpan = 1100;
constexpr int kHalfHeight = 60;
constexpr int kAmplitude = 130;
constexpr int kSupportHeight = 240;
constexpr int kPieces = 40;

void PaintFrame(Canvas& canvas, int frame) {
  const Size size = canvas.DeviceSize();
  canvas.SetMapping({0.1, 0.1, size.width / 2.0, size.height / 2.0});
  canvas.SetPen({kInkColor, 1.5});
  canvas.SetBrush(Color::Rgb(0x2E8B57));
  for (int x : {-kHalfSpan, kHalfSpan}) {
    const int ground = kHalfHeight + kSupportHeight;
    canvas.Polygon(std::array{Point{x, kHalfHeight}, Point{x - 140, ground}, Point{x + 140, ground}});
  }

  const double swing = kAmplitude * std::sin(kTwoPi * frame / kFrames);
  std::vector<Point> outline(2 * (kPieces + 1));
  for (int i = 0; i <= kPieces; ++i) {
    const Point axis{-kHalfSpan + 2 * kHalfSpan * i / kPieces,
                     ToCoordinate(swing * std::sin(kPi * i / kPieces))};
    outline[i] = axis - Point{0, kHalfHeight};
    outline[outline.size() - 1 - i] = axis + Point{0, kHalfHeight};
  }
  canvas.SetBrush(kAccentColor);
  canvas.Polygon(outline);
}

}  // namespace

void ShowAboutBox(Owner owner) {
  Dialog dialog(owner, AboutDialog());
  RunAnimated(dialog, {control::kAnimation, kFramePeriodMs, kFrames,
                       [](Canvas& canvas, Rect, int frame) { PaintFrame(canvas, frame); }});
}

}  // namespace kalvo::beam
