/*
 * Changes the drawing in one go, first letting CancelToolByState drop marks, picks and work list,
 * because these refer to entities that the change may remove. Showing or hiding the surface
 * touches no entity, so it leaves the construction running.
 */
#include "core/editor/drawing_commands.h"

#include "core/geometry/entity/deletion.h"
#include "resources/common/editor_commands.h"

namespace kalvo {

bool ExecuteDrawingCommand(Editor& editor, int command) {
  switch (command) {
    case cmd::kDelete:
      CancelToolByState(editor);
      if (DeleteSelectedEntities(editor.drawing).surface_cleared) ClearSurfaceAndLoads(editor);
      return true;
    case cmd::kDeleteAllMain:
      CancelToolByState(editor);
      ClearSurfaceAndLoads(editor);
      editor.drawing.DeleteAllMainEntities();
      return true;
    case cmd::kDeleteAllAux:
      CancelToolByState(editor);
      editor.drawing.DeleteAllAuxEntities();
      return true;
    case cmd::kShowSurface:
    case cmd::kHideSurface:
      // Without a surface the show command leaves the flag false, yet still counts as handled.
      editor.surface_shown = command == cmd::kShowSurface && editor.drawing.surface.exists();
      return true;
    default:
      return false;
  }
}

void ReplaceDrawing(Editor& editor, Drawing drawing) {
  CancelToolByState(editor);
  ClearSurfaceAndLoads(editor);
  editor.drawing = std::move(drawing);
  // A file may have been saved while a tool held some of its entities.
  EndConstruction(editor);
  // ClearSurfaceAndLoads may just have written a notice, which would describe the drawing now
  // gone.
  editor.notice.clear();
}

}  // namespace kalvo
