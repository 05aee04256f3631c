// A tool of the editor: the handlers of one state.
//
// Handlers change the Editor and never draw. The edit window repaints after every button event, and around
// a move it takes the preview off the screen and puts it back. Every button event is preceded by a move to
// its position; Editor::pointer_moved tells whether the pointer really went anywhere. Check marks, cursor
// and readout follow the Editor by themselves.
#pragma once

#include <functional>
#include <vector>

#include "core/editor/tool_state.h"

namespace kalvo {

class Canvas;
struct Editor;

using ToolHandler = std::function<void(Editor&)>;

// Any handler may be absent. When another command takes over none is called: EndConstruction does it all.
struct Tool {
  ToolState state = ToolState::kNone;
  ToolHandler click = {};          // left button down
  ToolHandler move = {};           // any mouse move
  ToolHandler drag = {};           // a move with the left button held, before `move`
  ToolHandler release = {};        // left button up
  ToolHandler cancel = {};         // right button down
  ToolHandler right_release = {};  // right button up
  // Draws the rubber band in XOR, the same way each time until a handler has run. It is called only at a
  // step other than 0, and may fill the Editor's measure.
  std::function<void(Editor&, Canvas&)> preview = {};
};

// The tools that every program has.
std::vector<Tool> StandardTools();

}  // namespace kalvo
