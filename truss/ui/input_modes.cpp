// The click of every input mode.
#include "truss/ui/input_modes.h"

#include <algorithm>
#include <utility>

#include "platform/ui/application.h"
#include "truss/ui/dialogs/element_dialogs.h"
#include "truss/view/picking.h"

namespace kalvo::truss {
namespace {

// Turns a click at the workspace's cursor into a change of the truss, or into a dialog about what
// lies there. The table kModes ties each mode to its function, which InfoOf hands out. The
// functions look for their target around the logical cursor, and those that change the model
// themselves then call HideResults, because the old results no longer fit it. Node and rod clicks
// share the picked node, which lives in the workspace between clicks.
std::optional<int> NodeAtCursor(const Workspace& workspace) {
  return FindNodeAt(workspace.model, workspace.view, workspace.LogicalCursor());
}

// Only kNoRoom leaves the results standing. Any other outcome but kAdded beeps and still hides
// them.
void ReportAddition(TrussHost& host, Addition addition) {
  if (addition != Addition::kAdded) Beep();
  if (addition == Addition::kNoRoom) {
    ShowMessageById(host.MainWindow(), kOutOfMemory, kWarningCaption, MessageIcon::kError);
  } else {
    host.HideResults();
  }
}

// A click on an empty place adds a node without picking it. A click on a node picks it, and a
// second click on the same node drops it again.
void NodeClick(TrussHost& host) {
  InputState& input = host.workspace.input;
  const std::optional<int> node = NodeAtCursor(host.workspace);
  if (!node) {
    ReportAddition(host, AddNode(host.workspace.model, input.cursor.x, input.cursor.y));
  } else if (node == input.picked_node) {
    input.picked_node.reset();
  } else {
    input.picked_node = node;
  }
}

// Takes two clicks: node 2 and then node 5 add the rod 2-5. A click beside the nodes changes
// nothing, so a first end already picked stays picked.
void RodClick(TrussHost& host) {
  TrussModel& model = host.workspace.model;
  std::optional<int>& pending_end = host.workspace.input.picked_node;
  const std::optional<int> node = NodeAtCursor(host.workspace);
  if (!node) return;
  if (!pending_end) {
    pending_end = node;
    return;
  }
  // The pick is cleared before the checks, so the second click ends the rod even when it hits the
  // same node or an existing rod. The next rod starts afresh.
  const int first = *std::exchange(pending_end, std::nullopt);
  if (first != *node && !FindRod(model, first, *node)) ReportAddition(host, AddRod(model, first, *node));
}

template <SupportKind kKind>
void SupportClick(TrussHost& host) {
  TrussModel& model = host.workspace.model;
  const std::optional<int> node = NodeAtCursor(host.workspace);
  if (!node) return;
  if (const std::optional<int> support = FindSupportOfNode(model, *node)) {
    // The new kind is written and the old one compared in one step. If they are equal the truss
    // has not changed, and the results may stay open.
    if (std::exchange(model.supports[*support].kind, kKind) == kKind) return;
  } else {
    AddSupport(model, *node, kKind);
  }
  host.HideResults();
}

void ForceClick(TrussHost& host) {
  if (const std::optional<int> node = NodeAtCursor(host.workspace)) {
    host.OpenDialog(ForceDlg(), [&](Dialog& dialog) { FORCEWNDPROC(dialog, host, *node); });
  }
}

void RodParametersClick(TrussHost& host) {
  const Workspace& workspace = host.workspace;
  // Every rod in the box goes to one dialog, so a click near a joint can concern several rods.
  const std::vector<int> rods =
      RodsInBox(workspace.model, workspace.view, workspace.LogicalCursor(), kRodPickBox);
  if (rods.empty()) return;
  host.OpenDialog(PivotsParamDlg(), [&](Dialog& dialog) { PIVOTPARAMWNDPROC(dialog, host, rods); });
}

// Offers to delete only the support of each of the nodes; tells whether the last answer was Yes.
bool DeleteSupportsOnly(TrussHost& host, const std::vector<int>& nodes) {
  bool agreed = false;
  for (int node : nodes) {
    // Looked up afresh for each node, so that a support deleted in an earlier round cannot leave a
    // stale number. Nodes without a support ask nothing; if none has one, the answer stays false
    // and DeleteAt goes on to the nodes and rods.
    const std::optional<int> support = FindSupportOfNode(host.workspace.model, node);
    if (!support) continue;
    agreed = ShowMessageById(host.MainWindow(), kDeleteSupportOnly, kWarningCaption, MessageIcon::kQuestion,
                             MessageButtons::kYesNo);
    if (agreed && DeleteSupport(host.workspace.model, *support)) host.HideResults();
  }
  return agreed;
}

void DeleteAt(TrussHost& host) {
  TrussModel& model = host.workspace.model;
  const Position at = host.workspace.LogicalCursor();
  const std::vector<int> nodes = NodesInBox(model, host.workspace.view, at, kDeleteBox);
  const std::vector<int> rods = RodsInBox(model, host.workspace.view, at, kDeleteBox);
  if ((nodes.empty() && rods.empty()) || DeleteSupportsOnly(host, nodes)) return;
  // From the last, so that the numbers still to come stay valid.
  std::for_each(rods.rbegin(), rods.rend(), [&](int rod) { DeleteRod(model, rod); });
  // Of nodes 2 and 5, 5 goes first and 2 keeps its number. Both lists must therefore be in
  // ascending order.
  std::for_each(nodes.rbegin(), nodes.rend(), [&](int node) { DeleteNode(model, node); });
  host.HideResults();
}

// InfoOf dereferences what it finds without a check, so every InputMode needs a row here.
constexpr ModeInfo kModes[] = {
    {InputMode::kFixedX, "Закрепить узел горизонтально", "dolgar/cursors/fixed_x",
     SupportClick<SupportKind::kFixedX>},
    {InputMode::kFixedY, "Закрепить узел вертикально", "dolgar/cursors/fixed_y",
     SupportClick<SupportKind::kFixedY>},
    {InputMode::kFixedXY, "Закрепить узел полностью", "dolgar/cursors/fixed_xy",
     SupportClick<SupportKind::kFixedXY>},
    {InputMode::kNodes, "Введите узел", "dolgar/cursors/node", NodeClick},
    {InputMode::kRods, "Введите стержень: ", "dolgar/cursors/rod", RodClick},
    {InputMode::kForces, "Введите силу", "dolgar/cursors/force", ForceClick},
    {InputMode::kDelete, "Режим удаления", "dolgar/cursors/delete", DeleteAt},
    {InputMode::kRodParameters, "Режим параметров стержней", "dolgar/cursors/rod_parameters",
     RodParametersClick},
};

}  // namespace

std::span<const ModeInfo> InputModes() { return kModes; }

const ModeInfo& InfoOf(InputMode mode) { return *std::ranges::find(kModes, mode, &ModeInfo::mode); }

void EditNodeAtCursor(TrussHost& host) {
  if (const std::optional<int> node = NodeAtCursor(host.workspace)) {
    host.OpenDialog(NodesDlg(), [&](Dialog& dialog) { NODESWNDPROC(dialog, host, *node); });
  }
}

}  // namespace kalvo::truss
