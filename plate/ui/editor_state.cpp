/*
 * Carries the view and its settings between the editor, the settings file and the stored view of
 * an archive. Steps from either source pass through SetSteps, which keeps the present step when
 * the new one is unusable. A stored view holds steps as the editor does, while the settings file
 * gives them in display units.
 */
#include "plate/ui/editor_state.h"

#include <cmath>

#include "platform/system/settings.h"

namespace kalvo::plate {
namespace {

// isnormal also turns away infinity, NaN and subnormal numbers, so 1e-310 gives the fallback.
double PositiveOr(double value, double fallback) {
  return value > 0 && std::isnormal(value) ? value : fallback;
}

void SetSteps(EditorSettings& settings, double grid_step, double cursor_step) {
  settings.grid.step = PositiveOr(grid_step, settings.grid.step);
  settings.cursor_step = PositiveOr(cursor_step, settings.cursor_step);
}

}  // namespace

void ReadEditorSettings(Editor& editor) {
  constexpr std::string_view kSection = "editor";
  const Settings file(kSettingsFile);
  ViewTransform& view = editor.view;
  const double zoom = PositiveOr(file.Number(kSection, "scale", 0), 1);
  SetViewState(view, file.Integer(kSection, "units", 0), zoom, zoom, {view.world.x0, view.world.y0});
  editor.settings.grid.type = GridTypeOf(file.Integer(kSection, "gridtype", 1));
  // A missing key gives 0, which leaves the step as it was. With 25.4 mm per unit, a step of 2
  // becomes 50.8.
  SetSteps(editor.settings, file.Number(kSection, "gridstep", 0) * view.mm_per_unit,
           file.Number(kSection, "crstep", 0) * view.mm_per_unit);
  LoadEditorColors(kColorStore, editor.colors);
}

StoredView StoreView(const Editor& editor) {
  const ViewTransform& view = editor.view;
  return {.surface_shown = editor.surface_shown,
          .grid_step = editor.settings.grid.step,
          .cursor_step = editor.settings.cursor_step,
          .units = view.units_index,
          .zoom_x = view.zoom_x,
          .zoom_y = view.zoom_y,
          .origin = {view.world.x0, view.world.y0}};
}

void RestoreView(Editor& editor, const StoredView& stored) {
  // The drawing must already be the restored one, since its surface decides this.
  editor.surface_shown = stored.surface_shown && editor.drawing.surface.exists();
  SetSteps(editor.settings, stored.grid_step, stored.cursor_step);
  SetViewState(editor.view, stored.units, stored.zoom_x, stored.zoom_x, stored.origin);
}

}  // namespace kalvo::plate
