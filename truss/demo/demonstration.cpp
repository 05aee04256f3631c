// The dialog that turns the pages of the demonstration, and the panel that shows them.
#include "truss/demo/demonstration.h"

#include <optional>

#include "platform/graphics/decoration.h"
#include "truss/demo/demo_pages.h"

namespace kalvo::truss {
namespace {

class Demonstration {
 public:
  explicit Demonstration(TrussProgram& program)
      : program_(program),
        auto_mode_(program.workspace.demo_auto_mode),
        panel_(program.MainWindow()),
        manager_(program.MainWindow(), DemoUserDlg()),
        actor_(program) {
    DEMOWNDPROC();
    DEMOMNGWNDPROC();
  }

  // The demonstration builds a truss of its own; the results of the present one would only cover it.
  void Run() {
    program_.HideResults();
    Arrive(0, kNextButton);
    const Rect edit = Rect::At(program_.Editor().ClientToScreen({}), program_.Editor().ClientSize());
    const Size size = manager_.ClientSize();
    manager_.Move({edit.right - size.width, edit.bottom - size.height, edit.right, edit.bottom});
    manager_.Run();
  }

 private:
  void DEMOWNDPROC() {
    panel_.SetTitle("Demo");
    panel_.on_paint = [this](Canvas& canvas) {
      if (PagePainter* paint = DemoPages()[page_].painter) paint(canvas, panel_.ClientRect());
    };
  }

  void DEMOMNGWNDPROC() {
    manager_.OnCommand(kNextButton, [this] { Next(); });
    manager_.OnCommand(kPreviousButton, [this] { Previous(); });
    manager_.OnCommand(kDemoCancelButton, [this] { Cancel(); });
    manager_.OnCommand(kCancel, [this] { Cancel(); });
    manager_.OnCommand(kDemoHelpButton, [this] { ShowHelp(manager_, HelpTopic::kDemo); });
    SetAutoMenu();
  }

  void SetAutoMenu() {
    MenuItem item("&Auto", kAutoItem);
    item.checked = auto_mode_;
    manager_.SetContextMenu({item}, [this](int) {
      auto_mode_ = !auto_mode_;
      if (!busy_) EnableButtons();
      ScheduleAutoStep();
      SetAutoMenu();
    });
  }

  bool RunsByItself() const { return auto_mode_ && stepping_; }

  void Next() {
    if (!CanTurn(kNextButton)) return Beep();
    stepping_ = true;
    Arrive((page_ + 1) % static_cast<int>(DemoPages().size()), kNextButton);
  }

  void Previous() {
    if (!CanTurn(kPreviousButton)) return Beep();
    stepping_ = true;
    Arrive(page_ - 1, kPreviousButton);
  }

  // Also in the middle of a script: what it has built so far stays, but a rod of which the script has
  // entered only the first end is not the user's to finish.
  void Cancel() {
    actor_.RestoreDisplayMode();
    auto_timer_.Stop();
    actor_.Clear();
    if (busy_ && program_.workspace.input.PendingRodEnd()) program_.Editor().DropPickedNode();
    manager_.End(kOk);
  }

  void Arrive(int index, DemoControl button) {
    page_ = index;
    const DemoPage& page = DemoPages()[index];
    const auto [left, right, top, bottom] = page.place;
    panel_.Move(RelativeRect(program_.MainWindow().ClientRect(), left, right, top, bottom));
    panel_.Show(page.painter != nullptr);
    panel_.Invalidate();

    SetBusy(true, {});
    if (page.script) page.script(actor_);
    actor_.Do([this, button] { SetBusy(false, button); });
    actor_.Play();
  }

  // While a page plays no button has the keyboard: an Enter meant for the next page must not land on
  // Cancel. A click on Cancel, or Escape, still ends the demonstration there.
  void SetBusy(bool busy, std::optional<DemoControl> focused) {
    busy_ = busy;
    EnableButtons();
    if (manager_.IsVisible()) manager_.SetFocus();
    if (busy) {
      manager_.FocusNone();
    } else {
      manager_.Focus(CanTurn(*focused) ? *focused : kDemoCancelButton);
    }
    ScheduleAutoStep();
  }

  // Next has nowhere to go on the last page unless the pages go round by themselves, Previous on the first.
  bool CanTurn(DemoControl button) const {
    if (button == kPreviousButton) return page_ > 0;
    return page_ + 1 < static_cast<int>(DemoPages().size()) || RunsByItself();
  }

  void EnableButtons() {
    for (DemoControl button : {kNextButton, kPreviousButton})
      manager_.Enable(button, !busy_ && CanTurn(button));
    manager_.Enable(kDemoHelpButton, !busy_);
  }

  void ScheduleAutoStep() {
    if (!RunsByItself() || busy_) return auto_timer_.Stop();
    auto_timer_.StartOnce(2 * kPeriodMs, [this] { Next(); });
  }

  TrussProgram& program_;
  bool& auto_mode_;
  Window panel_;
  Dialog manager_;
  Actor actor_;
  Timer auto_timer_;
  int page_ = 0;
  bool stepping_ = false;  // since Next or Previous
  bool busy_ = false;      // a script is playing
};

}  // namespace

void StartDemo(TrussProgram& program) { Demonstration(program).Run(); }

}  // namespace kalvo::truss
