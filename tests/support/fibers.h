// Lets a test go on while the program waits in a modal window: each act of the user runs on a stack of its
// own, on the test's thread, and is set aside for as long as the window that it opened is visible.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace kalvo {

class Fibers {
 public:
  Fibers();
  ~Fibers();

  // Returns when the action has ended or waits. What it throws is thrown here.
  void Run(std::function<void()> action);
  // From within an action: sets it aside until `ready` holds.
  void Wait(std::function<bool()> ready);
  // Lets the waiting actions go on, innermost first, as far as they are ready.
  void ResumeReady();
  int WaitingCount() const { return static_cast<int>(stack_.size()); }

 private:
  struct Fiber;
  void Enter();

  std::vector<std::unique_ptr<Fiber>> stack_;
};

}  // namespace kalvo
