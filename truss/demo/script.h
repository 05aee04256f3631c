// A list of actions and waits, played on a timer so that the program stays alive meanwhile.
#pragma once

#include <deque>
#include <functional>

#include "platform/ui/application.h"

namespace kalvo::truss {

class Script {
 public:
  void Do(std::function<void()> action) { steps_.push_back({std::move(action)}); }
  void Wait(int milliseconds) { steps_.push_back({nullptr, milliseconds}); }

  // Plays up to the first wait at once, and the rest from the event loop.
  void Play();
  // Drops what has not been played.
  void Clear();

 private:
  struct Step {
    std::function<void()> action;
    int wait_ms = 0;
  };

  std::deque<Step> steps_;
  Timer timer_;
};

}  // namespace kalvo::truss
