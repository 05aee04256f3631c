// The animated picture of the About box.
#include "truss/ui/dialogs/about_dialog.h"

#include <cmath>
#include <numbers>

#include "platform/ui/dialog.h"
#include "resources/dolgar/dialogs.h"

namespace kalvo::truss {
namespace {

constexpr int kTickMs = 150;
// A whole swell takes 10 ticks of 150 ms, or 1.5 s.
constexpr int kTicksPerSwell = 10;
constexpr Rect kScene{5, 65, 235, 180};
constexpr Size kBricks{39, 59};
constexpr Size kBridge{200, 200};
constexpr Size kShark{65, 43};
constexpr Size kWave{30, 20};
constexpr int kWaterDepth = 27;
constexpr Color kWaterColour{0, 128, 128};

// The water without a row of ellipses along its top, which makes the waves.
Region PunchEllipseRow(Rect water, Size hole, int phase) {
  Region region = Region::Rectangle(water);
  // For a phase of 0 or more, the row starts between one hole width and one unit left of the
  // water, so that a hole slides in from the edge. With a width of 30, phase 36 gives left - 24.
  const int start = water.left + phase % hole.width - hole.width;
  // One extra hole makes up for the rounded division and one for the start left of the edge. Water
  // 152 wide gives 152 / 30 + 2 = 7 holes, which span 210 and reach the right edge at every phase.
  for (int i = 0; i < water.Width() / hole.width + 2; ++i) {
    // Each ellipse is centred on the water's top edge, so just its lower half cuts into the water.
    region = region.Subtracted(
        Region::Ellipse(Rect::At({start + i * hole.width, water.top - hole.height / 2}, hole)));
  }
  return region;
}

int Swell(int tick, double lag) {
  // The cast truncates towards zero: tick 2 without lag gives 2.85 and so 2. A positive result
  // lowers what it is added to, because y grows downwards here.
  return static_cast<int>(3 * std::sin(2 * std::numbers::pi * tick / kTicksPerSwell - lag));
}

void PaintScene(Canvas& canvas, Rect client, int tick) {
  const Point shift = client.Center() - kScene.Center();
  // Everything below is placed in kScene coordinates; the mapping brings the scene's centre to the
  // centre of the client area.
  canvas.SetMapping({.origin_x = 1.0 * shift.x, .origin_y = 1.0 * shift.y});
  const int middle = kScene.Center().x;
  const int bank_top = kScene.bottom - kBricks.height;
  const int water_line = kScene.bottom - kWaterDepth;

  // The drawing order is the depth order: the bridge is at the back, and the water comes last so
  // that it covers the lower part of the shark.
  canvas.Draw(Picture("dolgar/pictures/bridge"),
              Rect::At({middle - kBridge.width / 2, bank_top - kBridge.height + 45}, kBridge));
  for (int left : {kScene.left, kScene.right - kBricks.width}) {
    canvas.Draw(Picture("dolgar/pictures/bricks"), Rect::At({left, bank_top}, kBricks));
  }
  // A lag of pi / 3 is a sixth of a swell, so the shark bobs a little behind the water.
  const int shark_line = water_line + Swell(tick, std::numbers::pi / 3);
  canvas.Draw(Picture("dolgar/pictures/shark"), Rect::At({middle, shark_line - kShark.height / 2}, kShark));
  const Rect water{kScene.left + kBricks.width, water_line + Swell(tick, 0), kScene.right - kBricks.width,
                   kScene.bottom};
  // The waves move 30 / 5 = 6 units a tick and repeat every 5 ticks. Two repeats fit into one
  // swell, so the whole scene repeats after kTicksPerSwell ticks; a new wave speed must keep that.
  canvas.Fill(PunchEllipseRow(water, kWave, tick * kWave.width / 5), kWaterColour);
}

}  // namespace

void ShowAboutDialog(Owner owner) {
  Dialog dialog(owner, AboutDlg());
  RunAnimated(dialog, {kAboutPicture, kTickMs, kTicksPerSwell,
                       [](Canvas& canvas, Rect area, int tick) { PaintScene(canvas, area, tick); }});
}

}  // namespace kalvo::truss
