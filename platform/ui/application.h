// The running program: its event loop, its screen and its timers.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/types.h"

namespace kalvo {

class NativeApplication;

// One per process, made before any window and destroyed after the last.
class Application {
 public:
  // The name ("marvek") gives the windows their icon, Picture("marvek/icon").
  explicit Application(const std::string& name);
  ~Application();

  // Handles events until the main frame has closed; returns the exit code.
  int Run();

 private:
  std::unique_ptr<NativeApplication> native_;
};

// Taken as 96 dpi when the screen reports nonsense.
DisplaySize ScreenSize();

void Beep();

// Calls back from the event loop, also while a modal dialog is open, until stopped or destroyed.
class Timer {
 public:
  Timer();
  ~Timer();

  // Both replace what was running. The callback may restart or stop its own timer.
  void Start(int period_ms, std::function<void()> callback);
  void StartOnce(int delay_ms, std::function<void()> callback);
  void Stop();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace kalvo
