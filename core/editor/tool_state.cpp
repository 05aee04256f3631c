/*
 * Answers questions about tool states from two constant tables: one ties states to commands and
 * cursors, the other lists the switches that keep a construction running. FirstStateOf tells which
 * tool a command starts, while FollowUpState also weighs the running state and step, so one
 * command can lead to different states. Lookups take the first match, which makes the order of the
 * rows part of the behaviour.
 */
#include "core/editor/tool_state.h"

#include <algorithm>
#include <iterator>

#include "resources/common/editor_commands.h"

namespace kalvo {
namespace {

using enum ToolState;

// A row whose command already stands higher up is reached by its state, not started by the
// command. So kCircleToLine has to stay above kCircleToTwoLines, or the command would start with
// the follow-up.
struct ToolRow {
  ToolState state;
  int command;
  const char* cursor = "";
  bool crosshair = false;
};

// A command starts the first state that names it.
constexpr ToolRow kTools[] = {
    {kNone, 0},
    {kPoint, cmd::kPoint, "point", true},
    {kSegment, cmd::kSegmentFreeEnds, "segment", true},
    {kSegment, cmd::kSegmentNodeSnap, "segment", true},
    {kCircle, cmd::kCircle, "", true},
    {kThreePointCircle, cmd::kThreePointCircle, "", true},
    {kThreePointCircleOnPoints, cmd::kThreePointCircle, "", true},
    {kDiameterCircle, cmd::kDiameterCircle, "", true},
    {kDiameterCircleOnPoints, cmd::kDiameterCircle, "", true},
    {kCircleToLine, cmd::kCircleToLine},
    {kCircleToTwoLines, cmd::kCircleToLine},
    {kCircleToCircle, cmd::kCircleToCircle},
    {kRectangle, cmd::kRectangle, "rectangle"},
    {kHalfDiagonalRectangle, cmd::kHalfDiagonalRectangle, "centred_rectangle"},
    {kArc, cmd::kArc, "", true},
    {kArcByEnds, cmd::kArcByEnds, "", true},
    {kPointOnLine, cmd::kPointOnLine},
    {kPointOnCircle, cmd::kPointOnCircle},
    {kLineLineCrossing, cmd::kPointOnLine},
    {kCircleLineCrossing, cmd::kPointOnLine},
    {kCircleCircleCrossing, cmd::kPointOnCircle},
    {kLineCircleCrossing, cmd::kPointOnCircle},
    {kFillet, cmd::kFillet, "fillet"},
    {kChamfer, cmd::kChamfer, "chamfer"},

    {kAuxVertical, cmd::kAuxVertical},
    {kAuxHorizontal, cmd::kAuxHorizontal},
    {kAuxVerticalThroughNode, cmd::kAuxVerticalThroughNode},
    {kAuxHorizontalThroughNode, cmd::kAuxHorizontalThroughNode},
    {kAuxCross, cmd::kAuxCross, "blank"},
    {kAuxLine, cmd::kAuxLine},
    {kAuxLineThroughNodes, cmd::kAuxLineThroughNodes},
    {kAuxPerpendicular, cmd::kAuxPerpendicular},
    {kAuxCirclePerpendicular, cmd::kAuxCirclePerpendicular},
    {kAuxParallel, cmd::kAuxParallel},
    {kAuxTangentLine, cmd::kAuxTangentLine},
    {kAuxCommonTangent, cmd::kAuxTangentLine},
    {kAuxCircle, cmd::kAuxCircle, "", true},
    {kAuxDiameterCircle, cmd::kAuxDiameterCircle, "", true},
    {kAuxDiameterCircleOnPoints, cmd::kAuxDiameterCircle, "", true},
    {kAuxThreePointCircle, cmd::kAuxThreePointCircle, "", true},
    {kAuxThreePointCircleOnPoints, cmd::kAuxThreePointCircle, "", true},
    {kAuxCircleToLine, cmd::kAuxCircleToLine},
    {kAuxCircleToTwoLines, cmd::kAuxCircleToLine},
    {kAuxCircleToCircle, cmd::kAuxCircleToCircle},

    {kSelect, cmd::kSelect},
    {kMove, cmd::kMove},
    {kCopy, cmd::kCopy},
    {kSymmetry, cmd::kSymmetry},
    {kEdit, cmd::kEdit},
    {kZoom, cmd::kZoom, "magnifier"},
    {kOuterContour, cmd::kOuterContour, "outer_contour"},
    {kInnerContour, cmd::kInnerContour, "inner_contour"},

    {kNormalForce, cmd::kNormalForce, "normal_force"},
    {kTangentialForce, cmd::kTangentialForce, "tangential_force"},
    {kPointFixing, cmd::kPointFixing, "point_fixing"},
    {kBoundaryFixing, cmd::kBoundaryFixing, "boundary_fixing"},
    {kDistributedLoad, cmd::kDistributedLoad, "pressure"},
    {kBoundaryTemperature, cmd::kBoundaryTemperature, "temperature"},
};

// Steps count up from 0, so -1 cannot be mistaken for a real one.
constexpr int kAnyStep = -1;

// The command of `to` switches to it from `from` at that step.
struct FollowUp {
  ToolState from;
  int step;
  ToolState to;
};

// Rules with the same origin and step are told apart by the command of their target: from
// kPointOnLine at step 1, cmd::kPointOnLine leads to kLineLineCrossing and cmd::kPointOnCircle to
// kLineCircleCrossing. No target is also an origin, so follow-ups do not nest and the editor's
// single previous_state is enough to get back.
constexpr FollowUp kFollowUps[] = {
    {kCircleToLine, 1, kCircleToTwoLines},
    {kAuxCircleToLine, 1, kAuxCircleToTwoLines},
    {kAuxTangentLine, 1, kAuxCommonTangent},
    {kDiameterCircle, 1, kDiameterCircleOnPoints},
    {kAuxDiameterCircle, 1, kAuxDiameterCircleOnPoints},
    {kThreePointCircle, 2, kThreePointCircleOnPoints},
    {kAuxThreePointCircle, 2, kAuxThreePointCircleOnPoints},
    {kPointOnLine, 1, kLineLineCrossing},
    {kPointOnLine, 1, kLineCircleCrossing},
    {kPointOnCircle, 1, kCircleCircleCrossing},
    {kPointOnCircle, 1, kCircleLineCrossing},
    {kAuxLine, 1, kAuxLineThroughNodes},
    {kAuxHorizontal, kAnyStep, kAuxHorizontalThroughNode},
    {kAuxVertical, kAnyStep, kAuxVerticalThroughNode},
};

// A state without a row, such as kSegmentFromNode, gets the row of kNone: command 0, empty cursor
// name, no crosshair. Callers therefore need no check.
const ToolRow& RowOf(ToolState state) {
  const auto* row = std::ranges::find(kTools, state, &ToolRow::state);
  return row == std::end(kTools) ? kTools[0] : *row;
}

}  // namespace

int ToolStateCommand(ToolState state, bool segment_node_snap) {
  // kSegment has two rows and RowOf finds the free-ends one, so the node-snap command has to be
  // chosen here.
  return state == kSegment && segment_node_snap ? cmd::kSegmentNodeSnap : RowOf(state).command;
}

std::optional<ToolState> FirstStateOf(int command) {
  const auto* row = std::ranges::find(kTools, command, &ToolRow::command);
  // Command 0 would otherwise match the kNone row and pass for a tool command.
  if (command == 0 || row == std::end(kTools)) return std::nullopt;
  return row->state;
}

std::optional<ToolState> FollowUpState(int command, ToolState current, int step) {
  // The line through a node ignores the two-node command until it holds its first node.
  if (command == cmd::kAuxLineThroughNodes && current == kAuxLine && step == 0) return current;
  // Giving back the current state makes ActivateTool change nothing, whereas an empty result makes
  // it cancel and restart. Choosing cmd::kDiameterCircle again shows the difference: at step 1 it
  // moves on to kDiameterCircleOnPoints, at step 0 no rule fits and the tool starts afresh.
  for (const FollowUp& rule : kFollowUps) {
    const bool at_step = rule.step == kAnyStep || rule.step == step;
    if (rule.from == current && at_step && ToolStateCommand(rule.to) == command) return rule.to;
  }
  return std::nullopt;
}

// The names are string literals in the table, so the pointer stays valid for the whole run.
const char* ToolCursorName(ToolState state) { return RowOf(state).cursor; }

bool UsesCrosshair(ToolState state) { return RowOf(state).crosshair; }

}  // namespace kalvo
