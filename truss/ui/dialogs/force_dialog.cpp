// Entering the force at a node, by its projections or by its modulus and angle.
#include <cmath>
#include <memory>
#include <numbers>

#include "truss/ui/dialogs/element_dialogs.h"
#include "truss/view/numbers.h"

namespace kalvo::truss {
namespace {

constexpr double kNewtonsPerKilonewton = 1000;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Forces in the dialog are in kN.
void ShowProjections(Dialog& dialog, Position force) {
  dialog.SetText(kForceXEdit, FixedText(force.x, 3));
  dialog.SetText(kForceYEdit, FixedText(force.y, 3));
}

void ShowModulusAndAngle(Dialog& dialog, Position force, int angle_decimals) {
  dialog.SetText(kForceModulusEdit, FixedText(std::hypot(force.x, force.y), 3));
  dialog.SetText(kForceAngleEdit,
                 FixedText(VectorAngle(force.x, force.y) / kRadiansPerDegree, angle_decimals));
}

bool IsKeptForce(Dialog& dialog, int id) {
  return ReadKeptNumber(dialog, id, kNewtonsPerKilonewton).has_value();
}

// Nothing, after a message, while a field of the kind holds no number, or a force that the file cannot hold.
std::optional<Position> TypedForce(Dialog& dialog, ForceInputKind kind) {
  if (kind == ForceInputKind::kProjections) {
    if (!IsKeptForce(dialog, kForceXEdit) || !IsKeptForce(dialog, kForceYEdit)) return std::nullopt;
    return Position{*dialog.Number(kForceXEdit), *dialog.Number(kForceYEdit)};
  }
  if (!IsKeptForce(dialog, kForceModulusEdit) || !ReadNumber(dialog, kForceAngleEdit)) return std::nullopt;
  const double modulus = *dialog.Number(kForceModulusEdit);
  const double angle = *dialog.Number(kForceAngleEdit) * kRadiansPerDegree;
  return Position{modulus * std::cos(angle), modulus * std::sin(angle)};
}

void EnableFields(Dialog& dialog, ForceInputKind kind) {
  const bool projections = kind == ForceInputKind::kProjections;
  for (int edit : {kForceXEdit, kForceYEdit}) dialog.Enable(edit, projections);
  for (int edit : {kForceModulusEdit, kForceAngleEdit}) dialog.Enable(edit, !projections);
}

// A kind whose fields hold no number is kept.
void SwitchKind(Dialog& dialog, ForceInputKind& kind, ForceInputKind chosen) {
  if (chosen == kind) return;
  const std::optional<Position> force = TypedForce(dialog, kind);
  if (!force)
    return dialog.SetChecked(kind == ForceInputKind::kProjections ? kProjectionsRadio : kModulusRadio);
  if (chosen == ForceInputKind::kProjections) {
    ShowProjections(dialog, *force);
  } else {
    ShowModulusAndAngle(dialog, *force, 3);
  }
  kind = chosen;
  EnableFields(dialog, kind);
}

void ApplyForceEdit(TrussHost& host, int node, double fx, double fy) {
  TrussModel& model = host.workspace.model;
  const std::optional<int> index = FindForceOfNode(model, node);
  if (fx == 0 && fy == 0) {
    if (!index) return;
    DeleteForce(model, *index);
  } else if (!index) {
    AddForce(model, node, fx, fy);
  } else {
    TrussForce& force = model.forces[*index];
    if (force.fx == fx && force.fy == fy) return;
    force = {node, fx, fy};
  }
  host.HideResults();
}

}  // namespace

void FORCEWNDPROC(Dialog& dialog, TrussHost& host, int node) {
  const auto kind = std::make_shared<ForceInputKind>(host.workspace.force_input_kind);
  const bool projections = *kind == ForceInputKind::kProjections;
  const TrussForce stored = ForceAt(host.workspace.model, node);
  const Position shown{stored.fx / kNewtonsPerKilonewton, stored.fy / kNewtonsPerKilonewton};
  for (int edit : {kForceXEdit, kForceYEdit, kForceModulusEdit, kForceAngleEdit}) dialog.LimitText(edit, 10);
  ShowProjections(dialog, shown);
  ShowModulusAndAngle(dialog, shown, 2);
  EnableFields(dialog, *kind);
  dialog.SetChecked(projections ? kProjectionsRadio : kModulusRadio);
  dialog.Focus(projections ? kForceXEdit : kForceModulusEdit);

  dialog.OnCommand(kProjectionsRadio,
                   [&dialog, kind] { SwitchKind(dialog, *kind, ForceInputKind::kProjections); });
  dialog.OnCommand(kModulusRadio,
                   [&dialog, kind] { SwitchKind(dialog, *kind, ForceInputKind::kModulusAndAngle); });
  ConnectButtons(dialog, HelpTopic::kForce, [&dialog, &host, node, kind] {
    const std::optional<Position> force = TypedForce(dialog, *kind);
    if (!force) return false;
    host.workspace.force_input_kind = *kind;
    ApplyForceEdit(host, node, FitToArchive(force->x * kNewtonsPerKilonewton),
                   FitToArchive(force->y * kNewtonsPerKilonewton));
    return true;
  });
}

}  // namespace kalvo::truss
