// The progress dialog.
#include "platform/controls/progress_window.h"

#include "platform/ui/native.h"

namespace kalvo {
namespace {

constexpr int kBar = 180;
constexpr int kPhase = 181;
constexpr std::chrono::milliseconds kRepaintPeriod(33);

DialogTemplate ProgressTemplate(std::string_view caption, std::string_view phase,
                                std::string_view bar_label) {
  using namespace layout;
  return {std::string(caption), Column{Label(phase, kPhase).Centered(), ProgressBar(kBar, bar_label)}};
}

}  // namespace

ProgressWindow::ProgressWindow(Owner owner, std::string_view caption, std::string_view phase,
                               std::string_view bar_label)
    : dialog_(owner, ProgressTemplate(caption, phase, bar_label)),
      last_repaint_(std::chrono::steady_clock::now()) {
  // A cancel request only beeps; the window closes when the object is destroyed.
  dialog_.OnCommand(kCancel, Beep);
  dialog_.Native().widget->setWindowModality(Qt::ApplicationModal);
  dialog_.Show();
}

void ProgressWindow::SetPhase(std::string_view text) {
  dialog_.SetText(kPhase, text);
  RepaintIfDue();
}

void ProgressWindow::SetPercent(int percent) {
  // The new percentage is kept even when no repaint is due, so a later repaint shows it.
  if (std::exchange(percent_, percent) != percent) RepaintIfDue();
}

void ProgressWindow::RepaintIfDue() {
  if (std::chrono::steady_clock::now() - last_repaint_ < kRepaintPeriod) return;
  dialog_.SetPercent(kBar, percent_);
  // Without processEvents nothing would be painted while the calculation holds the thread; the
  // block keeps the user's input out meanwhile.
  const InputBlock block;
  QApplication::processEvents();
  // Taken after the painting, so that slow painting does not use up the 33 milliseconds until the
  // next.
  last_repaint_ = std::chrono::steady_clock::now();
}

}  // namespace kalvo
