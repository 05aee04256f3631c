// The state of the drawing editor, and the steps that its tools have in common.
#pragma once

#include <string>

#include "core/editor/editor_host.h"
#include "core/editor/editor_settings.h"
#include "core/editor/tool_context.h"
#include "core/editor/view/symbol_sizes.h"
#include "core/geometry/entity/construction_input.h"
#include "core/geometry/entity/drawing.h"
#include "core/geometry/view/editor_colors.h"
#include "core/geometry/view/status_measure.h"
#include "core/geometry/view/view_transform.h"

namespace kalvo {

// Which values of the StatusMeasure the status line shows.
using Readout = unsigned;
inline constexpr Readout kNoReadout = 0;
inline constexpr Readout kShowLength = 1;
inline constexpr Readout kShowRadius = 2;
inline constexpr Readout kShowStartAngle = 4;
inline constexpr Readout kShowAngle = 8;

// Whether the clicks of these tools go to the nearest node.
struct NodeSnap {
  bool segment = false;
  bool rectangle = false;
  bool arc = false;
};

// It knows no window; EditorWindows shows it and feeds it.
struct Editor {
  Editor(EditorHost& its_host, Drawing& its_drawing) : host(its_host), drawing(its_drawing) {}

  EditorHost& host;
  Drawing& drawing;
  bool surface_shown = false;

  ViewTransform view;
  EditorColors colors;
  EditorSettings settings;
  SymbolSizes symbols;
  NodeSnap node_snap;
  bool crosshair_option = false;

  ToolState state = ToolState::kNone;
  // The tool that the active follow-up came from; kNone while no follow-up is active.
  ToolState previous_state = ToolState::kNone;
  ToolContext context;
  ConstructionInput input;  // its cursor is snapped to the cursor step
  Point2D free_cursor;      // the same point before snapping
  // False for the move that the edit window reports before a button event at the pointer's former place.
  bool pointer_moved = false;
  StatusMeasure measure;
  Readout readout = kNoReadout;  // a move handler sets it; the end of a click clears it
  // What the status line tells of a change that nothing else shows, until the next click or command.
  std::string notice;
};

// Marks an entity, at its node or piece, and keeps it as pick 0, 1 or 2 in the place of the former one.
void HoldPick(Editor& editor, int index, Link pick);
// Unmarks and forgets a pick.
void ReleasePick(Editor& editor, int index);

// Lets go of everything: marks, picks, step, work lists and readout. The tool stays.
void EndConstruction(Editor& editor);
// From a follow-up back to the tool that it came from; the construction goes on unless it is ended too.
void ReturnToOrigin(Editor& editor);
// Ends the construction and leaves its follow-up: what must precede any change to the drawing from outside.
void CancelToolByState(Editor& editor);
// Ends the construction and leaves no tool active.
void EndTool(Editor& editor);

// Carries out a tool command; false when the command is no tool's.
bool ActivateTool(Editor& editor, int command);

// After a change that may have broken a contour. The notice says what went.
void ClearSurfaceAndLoads(Editor& editor);

// The readout for the status line, such as " L= 12.5  A= 30.00 ".
std::string FormatMeasureText(const StatusMeasure& measure, Readout readout, double mm_per_unit);

}  // namespace kalvo
