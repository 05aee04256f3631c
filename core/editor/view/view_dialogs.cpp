/*
 * Each dialog starts from the current values, and the view or the area is changed only after the
 * user confirms.
 */
#include "core/editor/view/view_dialogs.h"

namespace kalvo {

void OpenUnitsDialog(RuledView& area, const HelpHandler& help) {
  ViewTransform& view = area.view();
  int units = view.units_index;
  if (!AskUnits(area.window(), units, help)) return;
  SetUnitsIndex(view, units);
  UpdateViewExtents(view);
  area.Refresh();
}

bool OpenScaleDialog(RuledView& area, const HelpHandler& help) {
  ViewTransform& view = area.view();
  double zoom = view.zoom_x;
  if (!AskScale(area.window(), zoom, help)) return false;
  // One scale serves both axes, so unequal zooms become equal here.
  SetViewZoom(view, zoom, zoom);
  ResetViewWindow(view);
  area.Refresh();
  return true;
}

void OpenGridDialog(RuledView& area, GridSettings& grid, const HelpHandler& help) {
  // The dialog edits the type as a number; the grid's own type is replaced only on confirmation.
  int type = static_cast<int>(grid.type);
  if (!AskGrid(area.window(), grid.step, type, area.view().units_index, help)) return;
  grid.type = GridTypeOf(type);
  area.Refresh();
}

void OpenCursorStepDialog(RuledView& area, double& cursor_step, const HelpHandler& help) {
  // The area snaps with its own copy of the step.
  if (AskCursorStep(area.window(), cursor_step, area.view().units_index, help))
    area.cursor_step = cursor_step;
}

}  // namespace kalvo
