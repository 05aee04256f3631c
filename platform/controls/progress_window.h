// The dialog that shows how far a calculation has come.
#pragma once

#include <chrono>
#include <string_view>

#include "platform/system/progress.h"
#include "platform/ui/dialog.h"

namespace kalvo {

// Open from construction to destruction. It repaints only for a changed percentage, at most 30 times a
// second, and lets no command through meanwhile.
class ProgressWindow : public Progress {
 public:
  // `bar_label` precedes the percentage on the bar.
  ProgressWindow(Owner owner, std::string_view caption, std::string_view phase, std::string_view bar_label);

  void SetPhase(std::string_view text) override;
  void SetPercent(int percent) override;

 private:
  void RepaintIfDue();

  Dialog dialog_;
  int percent_ = 0;
  std::chrono::steady_clock::time_point last_repaint_;
};

}  // namespace kalvo
