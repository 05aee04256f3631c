// Building and laying out the main window, and keeping it in step with the workspace.
#include "truss/ui/truss_program.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/decoration.h"
#include "platform/system/text.h"
#include "resources/common/file_strings.h"
#include "truss/model/archive.h"
#include "truss/ui/data_window.h"
#include "truss/ui/input_modes.h"
#include "truss/ui/rulers.h"

namespace kalvo::truss {
namespace {

// Builds the main window and keeps its child windows in step with the workspace. The constructor
// measures the screen, connects the handlers, chooses the first input mode, and then shows and
// lays out the window. Events of the frame, the toolbar and the scroll bars arrive as callbacks
// that run commands, move the layout or follow a scroll. Changes to the view end in Repaint, which
// refreshes the edit window, data window, rulers and scroll bars together. MayDropTruss compares
// the truss with the bytes kept in saved_ to decide whether to ask about saving.
constexpr const char* kTitle = "Калво Dolgar";
constexpr double kRulerThicknessMm = 8;
// The data window is 1.3 scroll bars high, but never lower than its panes' text needs: the toolkit's
// scroll bars are thin enough to leave that text cut in half.
constexpr double kDataWindowInBars = 1.3;
constexpr int kLeastDataWindowHeight = 24;
constexpr Size kSmallestClient{640, 360};

}  // namespace

// Members are built in the order of their declaration: frame_ comes first as the parent of the
// other windows, and edit_window_ comes before result_windows_, which takes it.
TrussProgram::TrussProgram()
    : frame_(kTitle),
      tool_bar_(frame_, TrussToolBar()),
      edit_window_(frame_, *this),
      data_window_(frame_),
      upper_ruler_(frame_),
      left_ruler_(frame_),
      horizontal_bar_(frame_, Axis::kHorizontal, workspace, [this] { Scrolled(); }),
      vertical_bar_(frame_, Axis::kVertical, workspace, [this] { Scrolled(); }),
      result_windows_(frame_, edit_window_, workspace) {
  const DisplaySize screen = ScreenSize();
  // Set before the first layout, which divides by it. The factor 1.0 keeps the division out of
  // integers: 344 mm over 1376 pixels gives 0.25.
  workspace.view.horizontal.mm_per_pixel = 1.0 * screen.width_mm / screen.width_px;
  workspace.view.vertical.mm_per_pixel = 1.0 * screen.height_mm / screen.height_px;

  TrussFrameProc();
  DATAWNDPROC(data_window_, workspace);
  URULERWNDPROC(upper_ruler_, workspace);
  LRULERWNDPROC(left_ruler_, workspace);
  SetInputMode(InputMode::kNodes);
  HideResults();
  frame_.ShowMaximized();
  LayoutTrussWindows();
  edit_window_.SetFocus();
  // Makes the empty truss the saved state, so that closing an untouched program has no change to
  // ask about.
  ForgetFile();
}

void TrussProgram::TrussFrameProc() {
  frame_.SetMenu(TrussMenu());
  frame_.SetAccelerators(TrussAccelerators());
  frame_.SetMinimumClientSize(kSmallestClient);
  frame_.on_command = [this](int command) { Execute(command); };
  tool_bar_.on_command = [this](int command) {
    // Bypasses Execute, since only a direct call can pass drop_rod_end.
    if (command == kLoad) return Load(/*drop_rod_end=*/true);
    Execute(command);
  };
  frame_.on_resize = [this] { LayoutTrussWindows(); };
  frame_.on_paint = [this](Canvas& canvas) { PaintCorners(canvas); };
  frame_.can_close = [this] { return MayDropTruss(); };
  frame_.on_close = [this] { result_windows_.HideAll(); };
  frame_.on_key = [this](const KeyEvent& event) {
    // Only Ctrl+Tab is taken here, to move the focus among the result windows and the edit window.
    // Every other key, plain Tab included, goes to the edit window, whose answer is returned.
    if (event.key != Key::kTab || !event.control) return edit_window_.HandleKey(event);
    result_windows_.CycleFocus(edit_window_);
    return true;
  };
}

void TrussProgram::LayoutTrussWindows() {
  const Size client = frame_.ClientSize();
  const int ruler = ToCoordinate(std::round(kRulerThicknessMm / workspace.view.horizontal.mm_per_pixel));
  const int bars = ScrollBar::Thickness();
  const int top = tool_bar_.Height();
  // Bars 14 pixels thick would give 18, so the minimum of 24 applies; bars of 20 give 26.
  const int data_height = std::max(kLeastDataWindowHeight, static_cast<int>(kDataWindowInBars * bars));
  // The other places follow from this rectangle. With a toolbar of 30, a ruler of 32, a data
  // window of 24 and bars of 16, a client of 1000 by 700 puts it from (32, 86) to (984, 684).
  const Rect edit{ruler, top + ruler + data_height, client.width - bars, client.height - bars};

  tool_bar_.Move({0, 0, client.width, top});
  // The ruler shares the left and right edges of the edit window because it uses the view's pixels
  // unshifted as its own.
  upper_ruler_.Move({edit.left, top, edit.right, top + ruler});
  data_window_.Move({edit.left, top + ruler, edit.right, edit.top});
  edit_window_.Move(edit);
  left_ruler_.Move({0, edit.top, edit.left, edit.bottom});
  vertical_bar_.Move({edit.right, edit.top, client.width, edit.bottom});
  horizontal_bar_.Move({edit.left, edit.bottom, edit.right, client.height});
  // Told only after the edit window has its new place.
  result_windows_.EditWindowMoved();
  Repaint();
}

void TrussProgram::PaintCorners(Canvas& canvas) {
  const Rect edit = edit_window_.Place();
  const Size client = frame_.ClientSize();
  // Two column ranges times two row ranges give the four corners that the child windows leave
  // bare. The upper ones are as high as the ruler and the data window together.
  for (const auto& [left, right] : {std::pair{0, edit.left}, {edit.right, client.width}}) {
    for (const auto& [top, bottom] :
         {std::pair{tool_bar_.Height(), edit.top}, {edit.bottom, client.height}}) {
      DrawBevel(canvas, {left, top, right, bottom}, kWhite, kLightGray);
    }
  }
}

void TrussProgram::SetTrussTitle(const std::string& file_name) {
  frame_.SetTitle(file_name.empty() ? kTitle : Format("%s  [%s]", kTitle, file_name.c_str()));
}

// The truss is turned into bytes and compared at each call, so editing code has no changed flag to
// maintain. The callback saves under the remembered path, and Save asks for a name if that is
// empty.
bool TrussProgram::MayDropTruss() {
  // The demonstration asked before it began, and its own New replaces what it has built.
  if (dialog_presenter) return true;
  return MayDropDocument(frame_, !saved_.Holds(TrussArchiveBytes(workspace.model)), kSaveChangesQuestion,
                         kTitle, [this] { return Save(saved_.path()); });
}

void TrussProgram::ForgetFile() {
  SetTrussTitle({});
  // Remembers an empty model, not the current one, so a caller must have emptied the truss
  // already, as New does.
  saved_.Remember({}, TrussArchiveBytes({}));
}

void TrussProgram::EnablePrinting(bool enabled) {
  frame_.EnableItem(kPrint, enabled);
  tool_bar_.EnableButton(kPrint, enabled);
}

void TrussProgram::SetInputMode(InputMode mode) {
  // Goes through all the modes, so that the old mode's menu item and button are unchecked as the
  // new one's are checked.
  for (const ModeInfo& each : InputModes()) {
    frame_.CheckItem(static_cast<int>(each.mode), each.mode == mode);
    tool_bar_.CheckButton(static_cast<int>(each.mode), each.mode == mode);
  }
  edit_window_.SetMode(mode);
}

// Runs after the scroll bar has stored the new position. The focus goes back to the edit window.
void TrussProgram::Scrolled() {
  edit_window_.KeepCursorInView();
  edit_window_.SetFocus();
  Repaint();
}

// Synchronising the bars belongs here, so a caller that has changed the view needs only this one
// call.
void TrussProgram::Repaint() {
  edit_window_.Invalidate();
  for (Window* window : {&data_window_, &upper_ruler_, &left_ruler_}) window->Invalidate();
  horizontal_bar_.Synchronise();
  vertical_bar_.Synchronise();
}

void TrussProgram::HideResults() {
  result_windows_.HideAll();
  EnablePrinting(false);
  Repaint();
}

void TrussProgram::SetScale(double scale) {
  TrussView& view = workspace.view;
  // The cursor keeps its place in the window, as far as the view allows.
  const Position cursor_pixel = view.LogicalToPixel(view.ModelToLogical(workspace.input.cursor));
  view.scale = scale;
  ResetViewOrigin(view);
  CentreTrussInView(view, workspace.model);
  workspace.input.cursor = view.LogicalToModel(view.PixelToLogical(cursor_pixel));
  edit_window_.KeepCursorInView();
  Repaint();
}

// Unlike SetScale, this leaves the scroll position and the cursor's mm alone, apart from what
// centring and KeepCursorInView change.
void TrussProgram::SetUnit(int unit) {
  SetUserUnit(workspace.view, unit);
  CentreTrussInView(workspace.view, workspace.model);
  edit_window_.KeepCursorInView();
  Repaint();
}

void TrussProgram::OpenDialog(const DialogTemplate& dialog_template, const DialogProcedure& procedure) {
  // A presenter that is set takes the dialog over completely, and RunDialog is not called.
  if (dialog_presenter) return dialog_presenter(dialog_template, procedure);
  RunDialog(frame_, dialog_template, procedure);
}

}  // namespace kalvo::truss
