/*
 * Shows the About dialog with a shaft that turns and shakes in its bearing. RunAnimated gets a
 * drawing callback and a stepping callback, which share `shift`: the step sets the displacement
 * and the drawing reads it. The rotation follows from the frame number alone. A frame is built
 * from back to front: housing, oil, shaft, glint.
 */
#include "bearing/ui/about_dialog.h"

#include <algorithm>
#include <numbers>

#include "bearing/ui/help.h"
#include "bearing/ui/look.h"
#include "platform/system/random.h"
#include "platform/ui/dialog.h"
#include "resources/lisbrok/dialogs.h"

namespace kalvo::bearing {
namespace {

using std::numbers::pi;

// Twenty frames make a turn, so each one advances the angle by 18 degrees.
constexpr int kFramesPerTurn = 20;
constexpr int kFramePeriodMs = 10;
constexpr Point kShaftAtRest{73, 79};
// The bore that holds the oil, within the housing picture.
constexpr Rect kBore{kShaftAtRest.x - 48, kShaftAtRest.y - 54, kShaftAtRest.x + 54, kShaftAtRest.y + 47};

// Oil thrown up on either side of the shaft; the right one stretches as the shaft shakes up and down.
void DrawOilSplashes(Canvas& canvas, Point centre, Point shift) {
  const Picture oil("lisbrok/about_oil");
  const Rect splashes[] = {
      {centre.x + 30, centre.y - 15, centre.x + 65, kShaftAtRest.y + 18 + ToCoordinate(1.5 * shift.y)},
      {centre.x - 30, centre.y + 7, centre.x - 5, centre.y + 42}};
  for (const Rect& splash : splashes) {
    Canvas::Guard guard(canvas);
    canvas.Clip(Region::Ellipse(kBore));
    canvas.Clip(Region::Ellipse(splash));
    // A square of the longer side covers the whole splash, whichever way its box is stretched.
    const int side = std::max(splash.Width(), splash.Height());
    canvas.Draw(oil, Rect::At({splash.left, splash.top}, {side, side}));
  }
}

// `shift` is the shaft's vibration, `angle` how far it has turned.
void DrawBearing(Canvas& canvas, int width, Point shift, double angle) {
  const Picture housing("lisbrok/about_bearing");
  // Centres the housing across the area; the coordinates below count from the picture's left edge,
  // which lets kShaftAtRest be a constant.
  canvas.SetMapping({.origin_x = (width - housing.NaturalSize().width) / 2.0});
  canvas.Draw(housing, Rect::At({}, housing.NaturalSize()));
  const Point centre = kShaftAtRest + shift;
  DrawOilSplashes(canvas, centre, shift);
  const auto around_shaft = [&](int radius) { return Rect::At(centre, {}).Inset(-radius); };
  canvas.Draw(Picture("lisbrok/about_shaft"), around_shaft(44));
  // The glint on the shaft.
  canvas.SetPen({kCyan});
  // Both arcs centre on angle + 3 pi / 4, and the inner one spans half as much, which tapers the
  // glint.
  canvas.Arc(around_shaft(35), angle + pi / 2, pi / 2);
  canvas.Arc(around_shaft(34), angle + 5 * pi / 8, pi / 4);
}

}  // namespace

void RunAboutDialog(Owner owner) {
  Dialog dialog(owner, AboutDlg());
  ConnectHelp(dialog, HelpTopic::kAbout);
  RandomSequence random(1, 2);
  Point shift;
  RunAnimated(dialog, {kDrawingArea, kFramePeriodMs, kFramesPerTurn,
                       [&](Canvas& canvas, Rect area, int frame) {
                         DrawBearing(canvas, area.Width(), shift, frame * 2 * pi / kFramesPerTurn);
                       },
                       [&](int frame) {
                         // Even frames throw the shaft off its centre and odd ones put it back, so
                         // it shakes about one spot.
                         shift = frame % 2 == 0
                                     ? Point{ToCoordinate(4 * random.Next()), ToCoordinate(4 * random.Next())}
                                     : Point{};
                       }});
}

}  // namespace kalvo::bearing
