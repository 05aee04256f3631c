/*
 * Keeps the active tool, the entity marks and the held picks consistent with each other. A tool
 * command either keeps the construction, by switching the segment snap or entering a follow-up, or
 * goes through CancelToolByState and starts afresh. While a follow-up is active, previous_state
 * names the tool to go back to.
 */
#include "core/editor/editor.h"

#include <utility>

#include "platform/system/text.h"
#include "resources/common/editor_commands.h"
#include "resources/common/editor_strings.h"

namespace kalvo {
namespace {

void SetMark(Drawing& drawing, Link pick, bool on) {
  if (Entity* entity = drawing.Find(pick.entity)) SetEntityMark(*entity, pick.end, on);
}

// The two segment commands differ only in the snap, so choosing the other one keeps the chain.
bool SwitchSegmentSnap(Editor& editor, int command) {
  const bool snap = command == cmd::kSegmentNodeSnap;
  // The exchange runs first, so the snap is stored even when another tool is active. Repeating the
  // current segment command gives false, and ActivateTool then restarts the tool.
  return std::exchange(editor.node_snap.segment, snap) != snap && editor.state == ToolState::kSegment;
}

}  // namespace

void HoldPick(Editor& editor, int index, Link pick) {
  SetMark(editor.drawing, std::exchange(editor.context.picks.at(index), pick), false);
  // The entity just let go may be held as another pick too.
  for (const Link& held : editor.context.picks) SetMark(editor.drawing, held, true);
}

void ReleasePick(Editor& editor, int index) { HoldPick(editor, index, {}); }

void EndConstruction(Editor& editor) {
  // Goes through all entities, not just the picks, since those in the work list or in a drawing
  // just loaded may carry marks too.
  for (const EntityHandle handle : editor.drawing.AllEntities()) ClearEntityMarks(editor.drawing[handle]);
  editor.context = {};
  editor.readout = kNoReadout;
}

void ReturnToOrigin(Editor& editor) {
  // Without this test a tool that is no follow-up would have its state overwritten with kNone.
  if (editor.previous_state == ToolState::kNone) return;
  editor.state = std::exchange(editor.previous_state, ToolState::kNone);
}

void CancelToolByState(Editor& editor) {
  EndConstruction(editor);
  ReturnToOrigin(editor);
}

void EndTool(Editor& editor) {
  CancelToolByState(editor);
  editor.state = ToolState::kNone;
}

bool ActivateTool(Editor& editor, int command) {
  const std::optional<ToolState> first = FirstStateOf(command);
  if (!first) return false;
  if (first == ToolState::kSegment && SwitchSegmentSnap(editor, command)) return true;

  const std::optional<ToolState> follow_up = FollowUpState(command, editor.state, editor.context.step);
  if (!follow_up) {
    CancelToolByState(editor);
    // Must come after the cancel, which may itself write the state when it leaves a follow-up.
    editor.state = *first;
  } else if (follow_up != editor.state) {
    editor.previous_state = std::exchange(editor.state, *follow_up);
  }
  return true;
}

void ClearSurfaceAndLoads(Editor& editor) {
  const bool loads = editor.host.ClearLoads();
  // Read before ClearSurface, which is about to drop the contours. If there were neither contours
  // nor loads, an earlier notice stays.
  const bool marks = !editor.drawing.surface.outer.empty() || !editor.drawing.surface.inner.empty();
  editor.surface_shown = false;
  ClearSurface(editor.drawing.surface);
  if (marks || loads) {
    editor.notice = LoadString(
        kEditorStrings, loads ? editor_string::kContoursAndLoadsCleared : editor_string::kContoursCleared);
  }
}

std::string FormatMeasureText(const StatusMeasure& measure, Readout readout, double mm_per_unit) {
  std::string text;
  if (readout & (kShowLength | kShowRadius)) {
    // When both flags are set the letter is R. A length of 125 mm at 10 mm per unit gives " L=
    // 12.5 ".
    text = Format(" %c= %.3g ", readout & kShowRadius ? 'R' : 'L', measure.value / mm_per_unit);
  }
  if (readout & kShowStartAngle) text += Format(" sA= %.2f ", measure.start_angle);
  if (readout & kShowAngle) text += Format(" A= %.2f ", measure.angle);
  return text;
}

}  // namespace kalvo
