// Scripted commands, keys and typing.
#include "truss/demo/actor.h"

namespace kalvo::truss {

// Turns the acts of a user into queued steps, so nothing here reaches the program until Play comes
// to the step. The constructor takes over the dialog presenter: a dialog opened by one step is
// kept in dialog_, where the later Focus, Type, Check and Accept steps find it. Those four
// therefore need an earlier step that opened a dialog, and none may follow Accept before another
// opens.
Actor::Actor(TrussProgram& program) : program_(program) {
  program.dialog_presenter = [this](const DialogTemplate& dialog_template, const DialogProcedure& procedure) {
    dialog_ = std::make_unique<Dialog>(program_.MainWindow(), dialog_template);
    procedure(*dialog_);
    dialog_->Show();
  };
}

Actor::~Actor() {
  program_.dialog_presenter = nullptr;
  RestoreDisplayMode();
}

void Actor::Send(Command command) {
  Do([this, command] { program_.Execute(command); });
}

void Actor::Edit(std::function<void(Workspace&)> change) {
  Do([this, change = std::move(change)] {
    change(program_.workspace);
    program_.HideResults();
  });
}

void Actor::MoveTo(Position position) {
  Do([this, position] { program_.Editor().MoveCursorTo(position); });
}

void Actor::Arrow(Key arrow) {
  Do([this, arrow] { program_.Editor().StepCursor(arrow); });
}

void Actor::Walk(Key arrow, int steps) {
  for (int i = 0; i < steps; ++i) {
    Arrow(arrow);
    Wait(kPeriodMs / 8);
  }
}

void Actor::Enter() {
  Do([this] { program_.Editor().Click(); });
}

void Actor::Focus(int id) {
  Do([this, id] { dialog_->Focus(id); });
}

void Actor::Type(int id, std::string text) {
  Do([this, id, text = std::move(text)] { dialog_->SetText(id, text); });
}

void Actor::Check(int id, bool checked) {
  Do([this, id, checked] { dialog_->SetChecked(id, checked); });
}

void Actor::Accept() {
  Do([this] {
    dialog_->Command(kOk);
    dialog_.reset();
  });
}

void Actor::SuppressDisplayMode() {
  Do([this] {
    ResultsDisplayMode& mode = program_.workspace.display_mode;
    // Only the first call saves the mode. A second one would otherwise store the all-off mode as
    // the user's own.
    if (!saved_display_) saved_display_ = mode;
    mode = {false, false, false, false, false};
  });
}

void Actor::RestoreDisplayMode() {
  // The saved mode is kept, so restoring twice, on cancelling and again in the destructor, gives
  // the same result.
  if (saved_display_) program_.workspace.display_mode = *saved_display_;
}

}  // namespace kalvo::truss
