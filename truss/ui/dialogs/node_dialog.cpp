// Moving a node by its coordinates.
#include "platform/system/text.h"
#include "truss/ui/dialogs/element_dialogs.h"
#include "truss/view/numbers.h"
#include "truss/view/picking.h"

namespace kalvo::truss {
namespace {

// Ties an edit field to the member of Position it stands for, so that x and y share one code path
// for showing and reading.
struct CoordinateField {
  int edit;
  double Position::*coordinate;
};

constexpr CoordinateField kFields[] = {{kNodeXEdit, &Position::x}, {kNodeYEdit, &Position::y}};

// Serves both to fill a field and, on OK, to tell whether it was edited. Both calls must therefore
// format alike and see the same node position, origin and unit.
std::string ShownText(const Workspace& workspace, int node, const CoordinateField& field) {
  const double offset = PositionOf(workspace.model.nodes[node]).*field.coordinate -
                        workspace.CoordinateOrigin().*field.coordinate;
  return FixedText(offset / workspace.view.UnitFactor(), 4);
}

// A coordinate left as it was shown keeps the digits that were not shown. Nothing, after a message, while a
// field holds no number or one that the file cannot hold.
std::optional<Position> TypedPosition(Dialog& dialog, const Workspace& workspace, int node) {
  // Starting from the stored position lets a field that is skipped below keep its full value.
  Position position = PositionOf(workspace.model.nodes[node]);
  for (const CoordinateField& field : kFields) {
    // With a factor of 1 and an origin of 0, a stored 12.345678 is shown as 12.3457. Reading that
    // text back would move the node, so an equal text is not read at all.
    if (dialog.Text(field.edit) == ShownText(workspace, node, field)) continue;
    const std::optional<double> offset = ReadKeptNumber(dialog, field.edit, workspace.view.UnitFactor());
    if (!offset) return std::nullopt;
    // The typed value is an offset already converted to model units, so the origin is added back
    // to undo the subtraction in ShownText.
    position.*field.coordinate = FitToArchive(workspace.CoordinateOrigin().*field.coordinate + *offset);
  }
  return position;
}

void MoveNode(TrussHost& host, int index, Position target) {
  Workspace& workspace = host.workspace;
  TrussNode& node = workspace.model.nodes[index];
  // The search takes the view as well as the model, and expects the target in logical coordinates.
  const auto occupant = FindNodeAt(workspace.model, workspace.view, workspace.view.ModelToLogical(target));
  // Finding no node counts as finding the moved node itself, so either lets the move go on.
  // Another node at the target stops it, and an unchanged position returns early so that the
  // results stay shown.
  if (occupant.value_or(index) != index || (node.x == target.x && node.y == target.y)) return;
  node.x = target.x;
  node.y = target.y;
  host.HideResults();
}

}  // namespace

void NODESWNDPROC(Dialog& dialog, TrussHost& host, int node) {
  const Workspace& workspace = host.workspace;
  const char* kind = workspace.input.SelectedNode() ? "Относительная координата" : "Абсолютная координата";
  dialog.SetText(kCoordinateLabel, Format("%s [%s]", kind, LengthUnitAt(workspace.view.unit).name));
  for (const CoordinateField& field : kFields) {
    dialog.LimitText(field.edit, 15);
    dialog.SetText(field.edit, ShownText(workspace, node, field));
  }
  dialog.Focus(kNodeXEdit);
  // The node index is copied because the handler outlives this call's parameters; the dialog and
  // the host are referred to.
  ConnectButtons(dialog, HelpTopic::kNode, [&dialog, &host, node] {
    const std::optional<Position> target = TypedPosition(dialog, host.workspace, node);
    if (target) MoveNode(host, node, *target);
    // A refused entry gives false, and the node has not been touched by then.
    return target.has_value();
  });
}

}  // namespace kalvo::truss
