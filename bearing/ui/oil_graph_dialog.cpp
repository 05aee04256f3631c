/*
 * Runs the dialog in which the points of the viscosity curve are placed by mouse on a plane that
 * can be scrolled and scaled. The tool bar, the Enter key and the right button all go through
 * Execute, and the scroll bars move the axes of view_. Both ways lead to Repaint, since the plane
 * and the rulers draw from the same view and must change together. The curve is the caller's and
 * changes at once, so closing without OK does not bring earlier points back.
 */
#include "bearing/ui/oil_graph_dialog.h"

#include "bearing/ui/graph_painter.h"
#include "bearing/ui/help.h"
#include "bearing/ui/record_form.h"
#include "platform/controls/status_bar.h"
#include "platform/system/text.h"
#include "platform/ui/application.h"
#include "resources/lisbrok/commands.h"

namespace kalvo::bearing {
namespace {

// The last name is the number of parts, so new parts go before it.
enum StatusPart { kReadoutPart, kHintPart, kStatusParts };

void EditScale(Owner owner, PlotView& view) {
  Dialog dialog(owner, ScaleDlg());
  // One click scales one axis and closes the dialog. The factor is captured by value because the
  // handler runs after connect has returned, while the axis is part of the caller's view.
  const auto connect = [&](int button, PlotAxis& axis, double factor) {
    dialog.OnCommand(button, [&dialog, &axis, factor] {
      axis.SetScale(factor);
      dialog.End(kOk);
    });
  };
  for (const ScaleChoice& choice : kScaleChoices) {
    connect(choice.x_button, view.x, choice.factor);
    connect(choice.y_button, view.y, choice.factor);
  }
  ConnectHelp(dialog, HelpTopic::kGraphScale);
  dialog.Focus(kOk);
  dialog.Run();
}

void EditGrid(Owner owner, GridSteps& grid) {
  Dialog dialog(owner, GridDlg());
  SetDlgItemDouble(dialog, kGridStepXEdit, grid.temperature);
  SetDlgItemDouble(dialog, kGridStepYEdit, grid.viscosity);
  ConnectHelp(dialog, HelpTopic::kGraphGrid);
  dialog.OnCommand(kOk, [&] {
    if (!AllNumbers(dialog, {kGridStepXEdit, kGridStepYEdit})) return;
    // AllNumbers has made sure that both fields hold a number, so both results can be
    // dereferenced.
    const GridSteps typed{*dialog.Number(kGridStepXEdit), *dialog.Number(kGridStepYEdit)};
    InputCheck check;
    if (typed.temperature <= 0 || typed.viscosity <= 0) {
      // The number is the position of the field at fault, and temperature goes first: steps of 0
      // and 0 give 0, steps of 5 and 0 give 1.
      check = InputError{Text(Str::kBadGridStep), typed.temperature <= 0 ? 0 : 1};
    }
    if (!Accepts(dialog, check)) return;
    grid = typed;
    dialog.End(kOk);
  });
  dialog.Run();
}

class OilGraphDialog {
 public:
  OilGraphDialog(Owner owner, OilCurve& curve) : curve_(curve), dialog_(owner, OilGraphDlg()) {
    area_.on_resize = [this] { LayoutGraphEditor(); };
    area_.on_paint = [this](Canvas& canvas) { canvas.Draw(Picture("lisbrok/graph_axes"), corner_); };
    tools_.on_command = [this](int command) { Execute(command); };
    upper_ruler_.on_paint = [this](Canvas& canvas) {
      // The length is the plane's client width and not the ruler's own, so that the ticks stand
      // over the plane's grid.
      DrawUpperRuler(canvas, upper_ruler_.ClientRect(), view_.x, plane_.ClientSize().width);
    };
    left_ruler_.on_paint = [this](Canvas& canvas) {
      DrawLeftRuler(canvas, left_ruler_.ClientRect(), view_.y, plane_.ClientSize().height);
    };
    ConnectPlane();
    ConnectScrollBar(Axis::kHorizontal, view_.x);
    ConnectScrollBar(Axis::kVertical, view_.y);
  }

  bool Run() { return dialog_.Run() == kOk; }

 private:
  void LayoutGraphEditor() {
    const auto [width, height] = area_.ClientSize();
    // An area 800 wide gives rulers 40 thick and a corner of 40 by 40, with the plane starting at
    // x = 40 below the upper ruler.
    const int ruler = width / 20;
    const int status_bottom = tools_.Height() + StatusBar::kHeight;
    corner_ = Rect::At({0, status_bottom}, {ruler, ruler});
    tools_.Move({0, 0, width, tools_.Height()});
    status_.Move({0, tools_.Height(), width, status_bottom});
    upper_ruler_.Move({ruler, corner_.top, width, corner_.bottom});
    left_ruler_.Move({0, corner_.bottom, ruler, height});
    plane_.Move({ruler, corner_.bottom, width, height});
  }

  void ConnectPlane() {
    plane_.SetTitle(kOilPlaneTitle);
    plane_.SetBackground(kLightGray);
    plane_.SetCursor(StockCursor::kCross);
    plane_.on_paint = [this](Canvas& canvas) {
      const DisplaySize screen = ScreenSize();
      // Adding half the divisor rounds to the nearest pixel: 1920 pixels over 508 mm give 2174 /
      // 508 = 4, where plain division would give 3.
      const int one_millimetre = (screen.width_px + screen.width_mm / 2) / screen.width_mm;
      DrawViscosityPlane(canvas, plane_.ClientSize(), view_, grid_, curve_, one_millimetre);
    };
    plane_.on_mouse_move = [this](const MouseEvent& event) { ShowReadout(PointAt(event)); };
    plane_.on_mouse_down = [this](const MouseEvent& event) {
      if (event.button == MouseButton::kRight) return Execute(kClearGraph);
      const std::optional<Str> hint = curve_.Place(PointAt(event));
      // An empty text removes the hint of an earlier click once a point is placed without one.
      status_.SetText(kHintPart, hint ? Text(*hint) : "");
      plane_.Invalidate();
    };
    plane_.on_key = [this](const KeyEvent& event) {
      if (event.key == Key::kEnter) Execute(kAcceptGraph);
      return event.key == Key::kEnter;
    };
    plane_.SetTabStop();
    // Gives the readout a text before the mouse first moves.
    ShowReadout({});
  }

  // The viscosity grows upward, against the positions of its bar.
  void ConnectScrollBar(Axis direction, PlotAxis& axis) {
    // Applying this twice gives the position back, so it serves both to set the bar and to read
    // it. Axis position 0 puts the vertical bar at the far end of its range.
    const auto along = [direction](int position) {
      return direction == Axis::kVertical ? PlotAxis::kScrollRange - position : position;
    };
    ScrollBar& bar = plane_.GetScrollBar(direction);
    bar.SetRange(0, PlotAxis::kScrollRange, PlotAxis::kLineStep, PlotAxis::kPageStep);
    bar.SetPosition(along(0));
    // The axis is captured by reference, because it is a member of view_ that the painters read,
    // and along by copy, because it is a local.
    bar.on_scroll = [this, &axis, along](ScrollAction, int position) {
      axis.ScrollTo(along(position));
      Repaint();
    };
  }

  // Shared by the readout and the click, so the status bar shows the same snapped point that a
  // click would place.
  OilPoint PointAt(const MouseEvent& event) const {
    return CursorToWorld(event.position, plane_.ClientSize(), view_);
  }

  void ShowReadout(OilPoint cursor) {
    status_.SetText(kReadoutPart, Text(Str::kTemperatureReadout) + Format(" %3.f    ", cursor.temperature) +
                                      Text(Str::kViscosityReadout) + Format(" %2.2f", cursor.viscosity));
  }

  void Execute(int command) {
    if (command == kAcceptGraph) return dialog_.End(kOk);
    if (command == kScaleGraph) EditScale(dialog_, view_);
    if (command == kGridGraph) EditGrid(dialog_, grid_);
    if (command == kClearGraph) curve_.Clear();
    // The scale and grid dialogs have closed by now, so the repaint already uses their new values.
    Repaint();
  }

  void Repaint() {
    for (Window* window : {&plane_, &upper_ruler_, &left_ruler_}) window->Invalidate();
  }

  OilCurve& curve_;
  PlotView view_;
  GridSteps grid_;
  Rect corner_;  // between the rulers
  // The order of these members matters: the area comes from the dialog, and the bars, rulers and
  // plane are built inside the area. The constructor body connects their handlers once all of them
  // exist.
  Dialog dialog_;
  Window& area_ = dialog_.Area(kDrawingArea);
  ToolBar tools_{area_, GraphTools()};
  StatusBar status_{area_, kStatusParts};
  Window upper_ruler_{area_};
  Window left_ruler_{area_};
  Window plane_{area_};
};

}  // namespace

bool ShowOilGraphDialog(Owner owner, OilCurve& curve) {
  // The curve is tested after the dialog has closed. OK over an incomplete curve counts as false,
  // so the oil dialog leaves its draft as it was.
  return OilGraphDialog(owner, curve).Run() && curve.IsComplete();
}

}  // namespace kalvo::bearing
