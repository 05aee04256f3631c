// What a long calculation reports to, knowing no window.
#pragma once

#include <string_view>

namespace kalvo {

// This one ignores the reports; the progress window shows them.
class Progress {
 public:
  virtual ~Progress() = default;

  virtual void SetPhase(std::string_view /*text*/) {}
  // 0..100. Cheap enough to call in a loop.
  virtual void SetPercent(int /*percent*/) {}
};

}  // namespace kalvo
