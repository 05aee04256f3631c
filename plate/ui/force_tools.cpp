/*
 * Builds the mouse tools for normal and tangential forces and runs their dialogs. A tool calls its
 * edit function, which prepares a fresh force at the cursor and hands EditForce a function that
 * runs the dialog. EditForce decides which force the dialog works on, and whether the list gains
 * or loses one. Dialogs show lengths in the current unit, while forces keep them in millimetres.
 * Entries are checked while the dialog is open, so the reading after kOk can rely on them.
 */
#include "plate/ui/force_tools.h"

#include <cmath>

#include "core/editor/editor.h"
#include "core/geometry/entity/entity.h"
#include "plate/model/task_inputs.h"
#include "plate/ui/help.h"
#include "platform/ui/frame.h"
#include "resources/common/editor_strings.h"
#include "resources/sevrin/dialogs.h"
#include "resources/sevrin/strings.h"

namespace kalvo::plate {
namespace {

using namespace force_dialog;

// Whether the dialog is for a force to be added or for the one nearest to the cursor.
enum class Call { kNew, kNearest };

// Runs a dialog on a force and returns the button that ended it.
using ForceDialog = std::function<int(Force& force)>;

// A new force is a local copy that joins the list only after kOk. An existing one is edited in
// place, so `run` must leave it unchanged unless it returns kOk. When no nearest force is found,
// no dialog opens.
void EditForce(ForceList& forces, const Force& fresh, Call call, const ForceDialog& run) {
  if (call == Call::kNew) {
    Force force = fresh;
    if (run(force) == kOk) forces.push_back(std::move(force));
  } else if (const std::optional<int> nearest = FindNearestForce(forces, fresh.point)) {
    // The reference given to `run` points into the list, so the erasing has to wait until the
    // dialog has ended.
    if (run(forces[*nearest]) == kDelete) forces.erase(forces.begin() + *nearest);
  }
}

// The controls that both dialogs have.
void ShowCommonFields(Dialog& dialog, const Force& force, double mm_per_unit, Call call) {
  SetDlgItemDouble(dialog, kX, force.point.x / mm_per_unit);
  SetDlgItemDouble(dialog, kY, force.point.y / mm_per_unit);
  dialog.LimitText(kDesignation, kForceDesignationSize - 1);
  dialog.LimitText(kIndex, kForceIndexSize - 1);
  dialog.SetText(kDesignation, force.designation);
  dialog.SetText(kIndex, force.index);
  // A new force is not in the list yet, so there is nothing to delete.
  dialog.Enable(kDelete, call == Call::kNearest);
  dialog.OnCommand(kDelete, [&dialog] { dialog.End(kDelete); });
}

// False, after a message, while a coordinate holds no number or lies beyond what a drawing holds.
bool CheckCoordinates(Dialog& dialog, std::initializer_list<int> ids, double mm_per_unit) {
  if (!AllNumbers(dialog, ids)) return false;
  for (const int id : ids) {
    // Written as a negated comparison so that NaN is refused as well. The limit applies to
    // millimetres: an entry of 5 at 10 mm per unit is tested as 50.
    if (!(std::abs(*dialog.Number(id) * mm_per_unit) <= kLargestCoordinate))
      return RefuseEntry(dialog, id, LoadString(kEditorStrings, editor_string::kPointTooFar));
  }
  return true;
}

// Of a field that CheckCoordinates has passed.
double ReadCoordinate(const Dialog& dialog, int id, double mm_per_unit) {
  return dialog.Number(id).value() * mm_per_unit;
}

// Call this only after the dialog has ended with kOk, because value() throws when a field holds no
// number.
void ReadCommonFields(const Dialog& dialog, Force& force, double mm_per_unit) {
  force.point = {ReadCoordinate(dialog, kX, mm_per_unit), ReadCoordinate(dialog, kY, mm_per_unit)};
  force.designation = dialog.Text(kDesignation);
  force.index = dialog.Text(kIndex);
}

// The force is written only after Run returns kOk, so Cancel leaves a listed force as it was.
void EditNormalForce(Editor& editor, Analysis& analysis, Call call) {
  const LengthUnit& unit = LengthUnitAt(editor.view.units_index);
  Force fresh;
  fresh.point = editor.input.cursor;
  EditForce(analysis.loading.normal_forces, fresh, call, [&](Force& force) {
    Dialog dialog(editor.host.EditorFrame(), NormalTemplate(unit.name));
    ConnectHelpTopic(dialog, help_topic::kNormalForce);
    ShowCommonFields(dialog, force, unit.millimetres, call);
    // A new force gets no value here, so the user has to enter one before kOk is accepted.
    if (call == Call::kNearest) SetDlgItemDouble(dialog, kValue, force.max_value);
    dialog.Focus(kValue);
    dialog.OnCommand(kOk, [&dialog, &unit] {
      if (CheckCoordinates(dialog, {kX, kY}, unit.millimetres) && ReadNumber(dialog, kValue)) dialog.End(kOk);
    });
    const int result = dialog.Run();
    if (result != kOk) return result;
    ReadCommonFields(dialog, force, unit.millimetres);
    // The single value entered serves as both modulus and maximum.
    force.modulus = force.max_value = dialog.Number(kValue).value();
    return result;
  });
}

// Empties and greys the pair of fields that the mode does not use.
void ShowInputMode(Dialog& dialog, ForceInputMode mode) {
  const bool by_components = mode == ForceInputMode::kComponents;
  dialog.SetChecked(by_components ? kByComponents : kByModulus);
  for (const int id : {kFx, kFy, kModulus, kAngle}) {
    // A field is used when its kind matches the mode. By components, kFx gives true == true and
    // stays enabled, while kAngle gives false == true and is greyed; by modulus, kAngle gives
    // false == false and is enabled.
    const bool used = (id == kFx || id == kFy) == by_components;
    dialog.Enable(id, used);
    if (!used) dialog.SetText(id, "");
  }
}

// False, after a message and with the force unchanged, while the fields hold no number or give a force of
// zero or of no finite size.
bool ReadVector(Dialog& dialog, Force& force) {
  // Works on a copy, so that a refused entry leaves the caller's force untouched.
  Force entered = force;
  const bool by_components = dialog.IsChecked(kByComponents);
  if (by_components) {
    if (!AllNumbers(dialog, {kFx, kFy})) return false;
    SetForceComponents(entered, {*dialog.Number(kFx), *dialog.Number(kFy)});
  } else {
    if (!AllNumbers(dialog, {kModulus, kAngle})) return false;
    SetForceModulusAndAngle(entered, *dialog.Number(kModulus), DegToRad(*dialog.Number(kAngle)));
  }
  // The check is on the modulus after conversion, so finite components whose modulus overflows are
  // refused too. NaN is not equal to zero and gets the message for a force that is too large.
  if (entered.modulus == 0 || !std::isfinite(entered.modulus)) {
    const int refusal = entered.modulus == 0 ? text::kZeroForce : text::kForceTooLarge;
    return RefuseEntry(dialog, by_components ? kFx : kModulus, LoadString(kStrings, refusal));
  }
  force = entered;
  return true;
}

// Fills all four fields before ShowInputMode empties the unused pair; in the opposite order the
// greyed fields would show numbers. The handlers keep references to the dialog, the force and the
// last mode, which must therefore outlive Run.
void ConnectVector(Dialog& dialog, Force& force, ForceInputMode& last_mode, double mm_per_unit) {
  // A new force shows zeros, so that a force along one axis needs only the other component typed.
  SetDlgItemDouble(dialog, kFx, force.max_components.x);
  SetDlgItemDouble(dialog, kFy, force.max_components.y);
  SetDlgItemDouble(dialog, kModulus, force.modulus);
  SetDlgItemDouble(dialog, kAngle, RadToDeg(force.angle));
  ShowInputMode(dialog, force.input_mode);
  dialog.Focus(force.input_mode == ForceInputMode::kComponents ? kFx : kModulus);
  // The mode is remembered at the click, so it holds for the next new force even if this dialog is
  // cancelled.
  dialog.OnCommand(kByComponents, [&] { ShowInputMode(dialog, last_mode = ForceInputMode::kComponents); });
  dialog.OnCommand(kByModulus, [&] { ShowInputMode(dialog, last_mode = ForceInputMode::kModulusAndAngle); });
  // The scale is copied because this parameter is gone by the time the handler runs.
  dialog.OnCommand(kOk, [&, mm_per_unit] {
    // ReadVector comes last because it changes the force; once it succeeds, the dialog is certain
    // to end with kOk.
    if (CheckCoordinates(dialog, {kX, kY, kZ}, mm_per_unit) && ReadVector(dialog, force)) dialog.End(kOk);
  });
}

void EditTangentialForce(Editor& editor, Analysis& analysis, ForceInputMode& last_mode, Call call) {
  const LengthUnit& unit = LengthUnitAt(editor.view.units_index);
  Force fresh;
  fresh.point = editor.input.cursor;
  fresh.kind = ForceKind::kTangential;
  // Only a new force takes the last mode; an existing one opens in the mode it was entered in.
  fresh.input_mode = last_mode;
  EditForce(analysis.loading.tangential_forces, fresh, call, [&](Force& force) {
    Dialog dialog(editor.host.EditorFrame(), TangentialTemplate(unit.name));
    ConnectHelpTopic(dialog, help_topic::kTangentialForce);
    ShowCommonFields(dialog, force, unit.millimetres, call);
    SetDlgItemDouble(dialog, kZ, force.z / unit.millimetres);
    // The field is greyed for other tasks but still filled, so the check and the reading of kZ
    // work for them too.
    dialog.Enable(kZ, analysis.task == TaskType::kTorsionBending);
    ConnectVector(dialog, force, last_mode, unit.millimetres);
    const int result = dialog.Run();
    if (result != kOk) return result;
    ReadCommonFields(dialog, force, unit.millimetres);
    force.z = ReadCoordinate(dialog, kZ, unit.millimetres);
    return result;
  });
}

}  // namespace

// The tools hold references to both arguments, which must outlive them. `call` is copied, as it is
// a parameter of the outer function that ends before the tool is used.
std::vector<Tool> ForceTools(Analysis& analysis, ForceInputMode& last_mode) {
  const auto normal = [&analysis](Call call) {
    return [&analysis, call](Editor& editor) { EditNormalForce(editor, analysis, call); };
  };
  const auto tangential = [&analysis, &last_mode](Call call) {
    return [&analysis, &last_mode, call](Editor& editor) {
      EditTangentialForce(editor, analysis, last_mode, call);
    };
  };
  return {{.state = ToolState::kNormalForce,
           .release = normal(Call::kNew),
           .right_release = normal(Call::kNearest)},
          {.state = ToolState::kTangentialForce,
           .release = tangential(Call::kNew),
           .right_release = tangential(Call::kNearest)}};
}

}  // namespace kalvo::plate
