#include "bearing/ui/about_dialog.h"

#include <numbers>

#include "bearing/ui/help.h"
#include "bearing/ui/look.h"
#include "platform/system/random.h"
#include "platform/ui/application.h"
#include "resources/lisbrok/dialogs.h"

namespace kalvo::bearing {
namespace {

using std::numbers::pi;

constexpr int kFramesPerTurn = 20;
constexpr int kFramePeriodMs = 10;
constexpr Point kShaftAtRest{73, 79};

// `shift` is the shaft's vibration, `angle` how far it has turned.
void DrawBearing(Canvas& canvas, int width, Point shift, double angle) {
  const Picture housing("lisbrok/about_bearing");
  canvas.SetMapping({.origin_x = (width - housing.NaturalSize().width) / 2.0});
  canvas.Draw(housing, Rect::At({}, housing.NaturalSize()));
  const auto around_shaft = [&](int radius) { return Rect::At(kShaftAtRest + shift, {}).Inset(-radius); };
  canvas.Draw(Picture("lisbrok/about_shaft"), around_shaft(44));
  // The glint on the shaft.
  canvas.SetPen({kCyan});
  canvas.Arc(around_shaft(35), angle + pi / 2, pi / 2);
  canvas.Arc(around_shaft(34), angle + 5 * pi / 8, pi / 4);
}

}  // namespace

void RunAboutDialog(Owner owner) {
  Dialog dialog(owner, AboutDlg());
  Window& area = dialog.Area(kDrawingArea);
  RandomSequence random(1, 2);
  int frame = 0;
  Point shift;
  area.on_paint = [&](Canvas& canvas) {
    DrawBearing(canvas, area.ClientSize().width, shift, frame * 2 * pi / kFramesPerTurn);
  };
  Timer timer;
  timer.Start(kFramePeriodMs, [&] {
    frame = (frame + 1) % kFramesPerTurn;
    shift =
        frame % 2 == 0 ? Point{ToCoordinate(4 * random.Next()), ToCoordinate(4 * random.Next())} : Point{};
    area.Invalidate();
  });
  ConnectHelp(dialog, HelpTopic::kAbout);
  dialog.Run();
}

}  // namespace kalvo::bearing
