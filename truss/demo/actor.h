// The demonstration's stand-in for the user. Every operation only adds steps to the script.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "truss/demo/script.h"
#include "truss/ui/truss_program.h"

namespace kalvo::truss {

// All waits of the demonstration are derived from it.
inline constexpr int kPeriodMs = 1000;

// While it lives, the program's dialogs open without becoming modal. The demonstration's own dialog thus
// stays the only window that takes input, and its Cancel button can be reached at any time.
class Actor : public Script {
 public:
  explicit Actor(TrussProgram& program);
  ~Actor();

  void Send(Command command);
  // Changes the truss or its results directly.
  void Edit(std::function<void(Workspace&)> change);

  // In the edit window. The first arrow after MoveTo only snaps the cursor to the grid.
  void MoveTo(Position position);
  void Arrow(Key arrow);
  void Walk(Key arrow, int steps);
  void Enter();

  // In the dialog that the last command or Enter has opened.
  void Focus(int id);
  void Type(int id, std::string text);
  void Check(int id, bool checked);
  void Accept();

  // Turns every automatic result display off, until RestoreDisplayMode or the end of the demonstration.
  void SuppressDisplayMode();
  // At once, not as a step.
  void RestoreDisplayMode();

 private:
  TrussProgram& program_;
  std::unique_ptr<Dialog> dialog_;
  std::optional<ResultsDisplayMode> saved_display_;
};

}  // namespace kalvo::truss
