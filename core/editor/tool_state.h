// The tools of the editor, and what the commands that choose them lead to.
#pragma once

#include <optional>

namespace kalvo {

// A follow-up is entered by choosing a command while the tool named beside it holds its first picks.
enum class ToolState {
  kNone = 0,
  kPoint = 1,
  kSegment = 2,
  kCircle = 4,
  kThreePointCircle = 5,
  kDiameterCircle = 6,
  kRectangle = 7,
  kArc = 9,
  kSelect = 11,
  kMove = 12,
  kCopy = 13,
  kAuxVertical = 15,
  kAuxHorizontal = 16,
  kAuxCircle = 17,
  kAuxDiameterCircle = 18,
  kAuxThreePointCircle = 19,
  kAuxLine = 20,
  kHalfDiagonalRectangle = 21,
  kSymmetry = 22,
  kZoom = 23,
  kEdit = 24,
  kAuxPerpendicular = 25,
  kAuxCirclePerpendicular = 26,
  kAuxCross = 27,
  kAuxCircleToLine = 28,
  kAuxCircleToTwoLines = 29,  // follows kAuxCircleToLine
  kAuxTangentLine = 30,
  kAuxCommonTangent = 31,  // follows kAuxTangentLine
  kAuxCircleToCircle = 32,
  kCircleToCircle = 33,
  kAuxParallel = 34,
  kFillet = 35,
  kChamfer = 36,
  kCircleToLine = 37,
  kCircleToTwoLines = 38,           // follows kCircleToLine
  kDiameterCircleOnPoints = 39,     // follows kDiameterCircle
  kAuxDiameterCircleOnPoints = 40,  // follows kAuxDiameterCircle
  kPointOnLine = 41,
  kLineLineCrossing = 42,  // follows kPointOnLine
  kPointOnCircle = 43,
  kCircleCircleCrossing = 44,  // follows kPointOnCircle
  kLineCircleCrossing = 45,    // follows kPointOnLine
  kCircleLineCrossing = 46,    // follows kPointOnCircle
  kSegmentFromNode = 47,       // no command enters these two: they are kinds of the edit tool
  kSegmentToNode = 48,
  kArcByEnds = 49,
  kOuterContour = 51,
  kInnerContour = 52,
  kAuxLineThroughNodes = 53,  // a tool of its own that also follows kAuxLine
  kNormalForce = 55,
  kAuxHorizontalThroughNode = 56,  // likewise kAuxHorizontal
  kAuxVerticalThroughNode = 57,    // likewise kAuxVertical
  kTangentialForce = 58,
  kThreePointCircleOnPoints = 59,     // follows kThreePointCircle
  kAuxThreePointCircleOnPoints = 60,  // follows kAuxThreePointCircle
  kPointFixing = 61,
  kDistributedLoad = 62,
  kBoundaryFixing = 63,
  kBoundaryTemperature = 64,
};

// The command that is checked while the state is active; 0 when it has none.
int ToolStateCommand(ToolState state, bool segment_node_snap = false);

// The tool that a command starts; nothing for a command that is no tool's.
std::optional<ToolState> FirstStateOf(int command);

// The state that the command switches a running construction to, keeping its step and its picks; nothing
// when the command starts its tool afresh.
std::optional<ToolState> FollowUpState(int command, ToolState current, int step);

// The name of the state's cursor picture, empty for the arrow.
const char* ToolCursorName(ToolState state);

// Whether the crosshair option puts the full-window crosshair in the place of that cursor.
bool UsesCrosshair(ToolState state);

}  // namespace kalvo
