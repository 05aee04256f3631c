// Adds free points at typed coordinates.
#include "core/editor/tools/coordinates_dialog.h"

#include <optional>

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
  // The point that "Добавить" added last: Ok with the same fields closes without adding it again.
  std::optional<Point2D> just_added;
  // False, with nothing added, while a field holds no number or a point that the geometry cannot hold;
  // the dialog stays open to mend it.
  const auto add_point = [&](bool again) {
    if (!AllNumbers(dialog, {kX, kY})) return false;
    const Point2D point = Point2D{*dialog.Number(kX), *dialog.Number(kY)} * unit.millimetres;
    if (!(std::abs(point.x) <= kLargestCoordinate && std::abs(point.y) <= kLargestCoordinate)) {
      editor.host.ShowError(LoadString(kEditorStrings, editor_string::kPointTooFar));
      return false;
    }
    if (!again && just_added == point) return true;
    editor.drawing.Add(NewPointEntity(point));
    just_added = point;
    on_added();
    return true;
  };
  dialog.OnCommand(kAdd, [&] { add_point(true); });
  dialog.OnCommand(kOk, [&] {
    if (add_point(false)) dialog.End(kOk);
  });
  dialog.Run();
}

}  // namespace kalvo
