/*
 * Fits the menus, the toolbar and the active tool to the chosen task. A table says which commands
 * each task offers, and ApplyTaskType renames the items that differ between tasks before it
 * enables or greys the rows. Last, it ends a tool whose command has just become unavailable.
 */
#include "plate/ui/task_commands.h"

#include "resources/sevrin/menus.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {
namespace {

struct Availability {
  int command;
  bool torsion;
  bool plane_stress;
  bool heat;

  // False for TaskType::kNone whatever the flags, so without a task every command in the table is
  // greyed.
  bool In(TaskType task) const {
    return (task == TaskType::kTorsionBending && torsion) ||
           (task == TaskType::kPlaneStress && plane_stress) || (task == TaskType::kHeat && heat);
  }
};

// Flags stand in the order torsion, plane stress, heat: kPointFixing with false, true, false is
// offered for plane stress alone. A command without a row is not enabled or greyed by this table.
constexpr Availability kTaskCommands[] = {
    {cmd::kEditPalette, true, true, true},       {cmd::kAuxPalette, true, true, true},
    {cmd::kDrawPalette, true, true, true},       {cmd::kContourPalette, true, true, true},
    {command::kForcePalette, true, true, true},  {command::kCalculate, true, true, true},
    {command::kResults, true, true, true},       {command::kParameters, true, true, false},
    {cmd::kNormalForce, true, false, false},     {cmd::kTangentialForce, true, true, false},
    {cmd::kPointFixing, false, true, false},     {cmd::kBoundaryFixing, false, true, false},
    {cmd::kDistributedLoad, false, true, false}, {cmd::kBoundaryTemperature, false, false, true},
};

// Heat puts the temperature command where the force palette and the distributed load stand; the
// other tasks put those back.
void RenameCommands(Frame& frame, ToolBar& toolbar, TaskType task) {
  if (task == TaskType::kHeat) {
    toolbar.ReplaceButton(command::kForcePalette, TemperatureButton());
    frame.ReplaceItem(cmd::kDistributedLoad, cmd::kBoundaryTemperature, TemperatureButton().text);
    // The parameters button keeps its former name, which does no harm as the table greys it for
    // heat.
    return;
  }
  toolbar.ReplaceButton(cmd::kBoundaryTemperature, ForcePaletteButton());
  frame.ReplaceItem(cmd::kBoundaryTemperature, cmd::kDistributedLoad,
                    LoadString(kStrings, text::kDistributedLoad));
  const ToolButton parameters = ParametersButton(task == TaskType::kTorsionBending ? text::kMaterialParameters
                                                                                   : text::kPlateParameters);
  toolbar.ReplaceButton(command::kParameters, parameters);
  frame.ReplaceItem(command::kParameters, command::kParameters, parameters.text);
}

}  // namespace

void ApplyTaskType(Editor& editor, CommandBars& bars, TaskType task) {
  Frame& frame = editor.host.EditorFrame();
  const bool chosen = task != TaskType::kNone;
  bars.CloseToolPalette();
  // A check mark would stay behind on an item that changes its command.
  bars.SetChecked({});
  if (chosen) RenameCommands(frame, bars.toolbar(), task);
  for (int position = kFirstTaskMenu; position <= kLastTaskMenu; ++position)
    frame.EnableTopItem(position, chosen);
  // Follows the renaming, so that the commands just put in place get their state as well.
  for (const Availability& row : kTaskCommands) bars.EnableCommand(row.command, row.In(task));

  CancelToolByState(editor);
  // Reads the state after the cancelling above. A normal force tool ends on a change from torsion
  // to plane stress, where its command is greyed. Without a task only the zoom tool goes on.
  const bool offered =
      chosen ? bars.IsEnabled(ToolStateCommand(editor.state)) : editor.state == ToolState::kZoom;
  if (!offered) EndTool(editor);
}

}  // namespace kalvo::plate
