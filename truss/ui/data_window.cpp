// The three panes of the data window.
#include "truss/ui/data_window.h"

#include "platform/graphics/decoration.h"
#include "platform/system/text.h"
#include "truss/ui/input_modes.h"
#include "truss/view/numbers.h"

namespace kalvo::truss {
namespace {

// An empty result leaves the middle pane blank: outside node input there is no relative or
// absolute reading to announce.
std::string CoordinateKindText(const InputState& input) {
  if (input.mode != InputMode::kNodes) return {};
  return input.SelectedNode() ? "Относительные" : "Абсолютные";
}

// Rod input takes two clicks, so its text is completed by the end that is still awaited; the other
// modes return their table text as it is.
std::string ModeText(const InputState& input) {
  const std::string text = InfoOf(input.mode).text;
  if (input.mode != InputMode::kRods) return text;
  return text + (input.PendingRodEnd() ? "второй конец" : "первый конец");
}

void DrawPane(Canvas& canvas, Rect pane, double font_size, const std::string& text) {
  // The guard confines the clip, font and alignment to this pane. Without it the next pane, which
  // lies beside this one, would be drawn under this one's clip.
  const Canvas::Guard guard(canvas);
  DrawBevel(canvas, pane, kDarkGray, kWhite);
  canvas.Clip(pane.Inset(1));
  canvas.SetFont({font_size});
  canvas.SetTextAlign(AlignX::kLeft, AlignY::kMiddle);
  canvas.Text({pane.left + 5, pane.Center().y}, text);
}

}  // namespace

std::string CursorCoordinatesText(const Workspace& workspace) {
  const Position origin = workspace.CoordinateOrigin();
  const Position cursor = workspace.input.cursor;
  // The origin is subtracted in model units before dividing. With a factor of 10, a cursor at x =
  // 250 and an origin at x = 50 read 20.
  const double factor = workspace.view.UnitFactor();
  return Format(MakeCoordinateFormat(workspace.view.coordinate_decimals).c_str(),
                (cursor.x - origin.x) / factor, (cursor.y - origin.y) / factor);
}

void DATAWNDPROC(Window& window, const Workspace& workspace) {
  window.SetTitle("Data Window");
  // The handler runs after this function has returned and refers to both arguments, so they must
  // outlive it. The texts are built anew on each paint, so a repaint is enough to show a new
  // cursor or mode.
  window.on_paint = [&window, &workspace](Canvas& canvas) {
    const Rect panes = window.ClientRect().Inset(3);
    DrawPane(canvas, {3, panes.top, 170, panes.bottom}, 11, CursorCoordinatesText(workspace));
    DrawPane(canvas, {190, panes.top, 295, panes.bottom}, 12, CoordinateKindText(workspace.input));
    DrawPane(canvas, {370, panes.top, 585, panes.bottom}, 12, ModeText(workspace.input));
    DrawBevel(canvas, window.ClientRect(), kWhite, kDarkGray);
  };
}

}  // namespace kalvo::truss
