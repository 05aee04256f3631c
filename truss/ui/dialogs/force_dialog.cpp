// Entering the force at a node, by its projections or by its modulus and angle.
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <string>

#include "truss/ui/dialogs/element_dialogs.h"
#include "truss/view/numbers.h"

namespace kalvo::truss {
namespace {

constexpr double kNewtonsPerKilonewton = 1000;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

constexpr int kForceEdits[] = {kForceXEdit, kForceYEdit, kForceModulusEdit, kForceAngleEdit};

// The force in N that the fields stand for, and their texts as the dialog wrote them: while both fields of a
// kind keep those texts, the force is this one, and not one that goes through its modulus and angle.
struct ShownForce {
  Position newtons;
  std::string texts[std::size(kForceEdits)];

  void Remember(Dialog& dialog, Position force) {
    newtons = force;
    for (std::size_t i = 0; i < std::size(kForceEdits); ++i) texts[i] = dialog.Text(kForceEdits[i]);
  }
  bool Unchanged(Dialog& dialog, ForceInputKind kind) const {
    const std::size_t first = kind == ForceInputKind::kProjections ? 0 : 2;
    return dialog.Text(kForceEdits[first]) == texts[first] &&
           dialog.Text(kForceEdits[first + 1]) == texts[first + 1];
  }
};

// Forces in the dialog are in kN. A field left as shown gives back the number behind its rounded text.
void ShowNumber(Dialog& dialog, int id, double value, int decimals) {
  dialog.SetNumber(id, value, FixedText(value, decimals));
}

void ShowProjections(Dialog& dialog, Position force) {
  ShowNumber(dialog, kForceXEdit, force.x / kNewtonsPerKilonewton, 3);
  ShowNumber(dialog, kForceYEdit, force.y / kNewtonsPerKilonewton, 3);
}

void ShowModulusAndAngle(Dialog& dialog, Position force, int angle_decimals) {
  ShowNumber(dialog, kForceModulusEdit, std::hypot(force.x, force.y) / kNewtonsPerKilonewton, 3);
  ShowNumber(dialog, kForceAngleEdit, VectorAngle(force.x, force.y) / kRadiansPerDegree, angle_decimals);
}

bool IsKeptForce(Dialog& dialog, int id) {
  return ReadKeptNumber(dialog, id, kNewtonsPerKilonewton).has_value();
}

// The force in N. Nothing, after a message, while a field of the kind holds no number, or a force that the
// file cannot hold.
std::optional<Position> TypedForce(Dialog& dialog, ForceInputKind kind, const ShownForce& shown) {
  if (shown.Unchanged(dialog, kind)) return shown.newtons;
  if (kind == ForceInputKind::kProjections) {
    if (!IsKeptForce(dialog, kForceXEdit) || !IsKeptForce(dialog, kForceYEdit)) return std::nullopt;
    return Position{*dialog.Number(kForceXEdit) * kNewtonsPerKilonewton,
                    *dialog.Number(kForceYEdit) * kNewtonsPerKilonewton};
  }
  if (!IsKeptForce(dialog, kForceModulusEdit) || !ReadNumber(dialog, kForceAngleEdit)) return std::nullopt;
  const double modulus = *dialog.Number(kForceModulusEdit) * kNewtonsPerKilonewton;
  const double angle = *dialog.Number(kForceAngleEdit) * kRadiansPerDegree;
  return Position{modulus * std::cos(angle), modulus * std::sin(angle)};
}

void EnableFields(Dialog& dialog, ForceInputKind kind) {
  const bool projections = kind == ForceInputKind::kProjections;
  for (int edit : {kForceXEdit, kForceYEdit}) dialog.Enable(edit, projections);
  for (int edit : {kForceModulusEdit, kForceAngleEdit}) dialog.Enable(edit, !projections);
}

// A kind whose fields hold no number is kept.
void SwitchKind(Dialog& dialog, ForceInputKind& kind, ForceInputKind chosen, ShownForce& shown) {
  if (chosen == kind) return;
  const std::optional<Position> force = TypedForce(dialog, kind, shown);
  if (!force)
    return dialog.SetChecked(kind == ForceInputKind::kProjections ? kProjectionsRadio : kModulusRadio);
  if (chosen == ForceInputKind::kProjections) {
    ShowProjections(dialog, *force);
  } else {
    ShowModulusAndAngle(dialog, *force, 3);
  }
  shown.Remember(dialog, *force);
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
  const auto shown = std::make_shared<ShownForce>();
  const bool projections = *kind == ForceInputKind::kProjections;
  const TrussForce stored = ForceAt(host.workspace.model, node);
  const Position force{stored.fx, stored.fy};
  for (int edit : kForceEdits) dialog.LimitText(edit, 10);
  ShowProjections(dialog, force);
  ShowModulusAndAngle(dialog, force, 2);
  shown->Remember(dialog, force);
  EnableFields(dialog, *kind);
  dialog.SetChecked(projections ? kProjectionsRadio : kModulusRadio);
  dialog.Focus(projections ? kForceXEdit : kForceModulusEdit);

  dialog.OnCommand(kProjectionsRadio, [&dialog, kind, shown] {
    SwitchKind(dialog, *kind, ForceInputKind::kProjections, *shown);
  });
  dialog.OnCommand(kModulusRadio, [&dialog, kind, shown] {
    SwitchKind(dialog, *kind, ForceInputKind::kModulusAndAngle, *shown);
  });
  ConnectButtons(dialog, HelpTopic::kForce, [&dialog, &host, node, kind, shown] {
    const std::optional<Position> force = TypedForce(dialog, *kind, *shown);
    if (!force) return false;
    host.workspace.force_input_kind = *kind;
    ApplyForceEdit(host, node, FitToArchive(force->x), FitToArchive(force->y));
    return true;
  });
}

}  // namespace kalvo::truss
