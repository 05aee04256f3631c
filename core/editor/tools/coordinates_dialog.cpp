// Adds free points at typed coordinates.
#include "core/editor/tools/coordinates_dialog.h"

#include "core/editor/editor.h"
#include "platform/controls/option_dialogs.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"
#include "resources/common/coordinates_dialog.h"

namespace kalvo {

void ShowCoordDialog(Editor& editor, const std::function<void()>& on_added) {
  using namespace coordinates_dialog;
  const LengthUnit& unit = LengthUnitAt(editor.view.units_index);
  Dialog dialog(editor.host.EditorFrame(), Template(unit.name));
  ConnectHelp(dialog, HostHelp(editor.host, editor_help::kCoordinates));
  // False, with nothing added, while a field holds no number.
  const auto add_point = [&] {
    if (!AllNumbers(dialog, {kX, kY})) return false;
    const Point2D point = Point2D{*dialog.Number(kX), *dialog.Number(kY)} * unit.millimetres;
    if (std::isfinite(point.x) && std::isfinite(point.y)) {
      editor.drawing.Add(NewPointEntity(point));
      on_added();
    }
    return true;
  };
  dialog.OnCommand(kAdd, add_point);
  dialog.OnCommand(kOk, [&] {
    if (add_point()) dialog.End(kOk);
  });
  dialog.Run();
}

}  // namespace kalvo
