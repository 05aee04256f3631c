// Playing a script.
#include "truss/demo/script.h"

namespace kalvo::truss {

// Each step leaves the queue before it runs, so an action may clear or extend the script; a wait
// resumes through the timer.
void Script::Play() {
  while (!steps_.empty()) {
    const Step step = std::move(steps_.front());
    steps_.pop_front();
    if (!step.action) return timer_.StartOnce(step.wait_ms, [this] { Play(); });
    step.action();
  }
}

void Script::Clear() {
  timer_.Stop();
  steps_.clear();
}

}  // namespace kalvo::truss
