// What the dialogs of items, loads and supports show, check and store.
#include "beam/app/dialogs/part_dialogs.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "beam/app/dialogs/messages.h"
#include "platform/system/text.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/dialogs.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

using namespace control;

// The dialog of each kind of point item, what it offers for a new item, and why it refuses a value.
struct ItemDialog {
  // Key of the search in EditPointItem, which takes the first match, so a second row for a kind
  // would have no effect.
  ItemKind kind;
  // A pointer to the function, so that the template is made only when the dialog opens.
  DialogTemplate (*layout)();
  int help_context;
  const char* name;
  const char* index;
  int refusal;
};

// EditPointItem uses the result of its search without a check, so a kind that can be edited needs
// a row here.
constexpr ItemDialog kItemDialogs[] = {
    {ItemKind::kRadialForce, RadialForceDialog, help::kRadialForce, "F", "r", text::kZeroForce},
    {ItemKind::kAxialForce, AxialForceDialog, help::kAxialForce, "F", "a", text::kZeroForce},
    {ItemKind::kBendingMoment, BendingMomentDialog, help::kBendingMoment, "M", "b", text::kZeroMoment},
    {ItemKind::kTorsionMoment, TorsionMomentDialog, help::kTorsionMoment, "M", "t", text::kZeroMoment},
    {ItemKind::kInertia, InertiaDialog, help::kInertia, "J", "", text::kInertiaNotPositive},
    {ItemKind::kMass, MassDialog, help::kMass, "M", "", text::kMassNotPositive},
};

// Delete ends the dialog with an answer of its own and stores nothing. It is disabled for a new
// part, which is not on the beam yet.
void ConnectButtons(Dialog& dialog, bool existing, int help_context) {
  dialog.Enable(kDelete, existing);
  dialog.OnCommand(kDelete, [&dialog] { dialog.End(kDelete); });
  ConnectHelp(dialog, HelpOn(help_context));
}

// False, after a message, for a position that is no number or off the beam.
bool ReadPosition(Dialog& dialog, int id, const Beam& beam, double& position) {
  const std::optional<double> typed = ReadNumber(dialog, id);
  if (!typed) return false;
  const double entered = *typed;
  if (!IsOnBeam(beam, entered)) {
    ShowError(dialog, MarvekString(text::kOutsideBeam));
    dialog.Focus(id);
    return false;
  }
  // Written only after both checks, so a refused entry leaves the old position.
  position = entered;
  return true;
}

// `field` shows the value, which `refusal` says the item cannot have. Two projections near the largest
// number have a modulus beyond it.
void FinishItem(Dialog& dialog, BeamItem& item, int field, std::string_view refusal) {
  if (!HasItemValue(item)) {
    // Here the usual refusal would mislead, as the value is not zero: two projections of 1.5e308
    // give a modulus of about 2.1e308, above the largest double of about 1.8e308.
    RefuseEntry(dialog, field, std::isfinite(item.modulus) ? refusal : MarvekString(text::kForceTooLarge));
    return;
  }
  // Name and index are taken last, so a refused value leaves them as they were in the item.
  item.name = FirstCharacters(dialog.Text(kName), kMaxItemNameLength);
  item.index = FirstCharacters(dialog.Text(kIndex), kMaxItemNameLength);
  dialog.End(kOk);
}

constexpr std::initializer_list<int> kDirectionFields = {kVertical, kHorizontal, kModulus, kAngle};

// Takes whichever of the two forms the user has changed. They are shown in step, so it is one at most.
// False, after a message, while a field holds no number.
bool ReadDirection(Dialog& dialog, BeamItem& item) {
  // Covers all four fields, the two disabled ones too, so that the four optionals below hold a
  // value.
  if (!AllNumbers(dialog, kDirectionFields)) return false;
  const double vertical = *dialog.Number(kVertical);
  const double horizontal = *dialog.Number(kHorizontal);
  const double modulus = *dialog.Number(kModulus);
  const double angle = *dialog.Number(kAngle);
  // The item holds what the fields last showed, so a difference means an edit. With 3 and 4 stored
  // and a modulus of 5, typing 6 as the modulus leaves the components equal and takes the second
  // branch. If both forms differed, the components would win.
  if (vertical != item.vertical || horizontal != item.horizontal) {
    SetItemComponents(item, vertical, horizontal);
  } else if (modulus != item.modulus || angle != item.angle) {
    SetItemModulusAndAngle(item, modulus, angle);
  }
  return true;
}

void ShowDirection(Dialog& dialog, const BeamItem& item) {
  SetDlgItemDouble(dialog, kVertical, item.vertical);
  SetDlgItemDouble(dialog, kHorizontal, item.horizontal);
  SetDlgItemDouble(dialog, kModulus, item.modulus);
  SetDlgItemDouble(dialog, kAngle, item.angle);
  // Reads the button, which therefore has to be set before the call. One pair is opened for typing
  // and the other locked, which keeps the user to one form at a time.
  const bool by_components = dialog.IsChecked(kByComponents);
  for (int id : {kVertical, kHorizontal}) dialog.Enable(id, by_components);
  for (int id : {kModulus, kAngle}) dialog.Enable(id, !by_components);
}

void TWOPROECTIONSDLGPROC(Dialog& dialog, const Beam& beam, BeamItem& item, std::string refusal) {
  dialog.SetChecked(kByComponents);
  ShowDirection(dialog, item);
  // The form that the fields show, which a refused switch keeps.
  const auto by_components = std::make_shared<bool>(true);
  // Runs on either switch and again on OK: it takes the edited form into the item and then shows
  // both forms afresh. While a field holds no number, the button goes back to the form still in
  // force. The handlers hold copies of this closure, and the shared pointer lets them all see one
  // flag.
  const auto convert = [&dialog, &item, by_components] {
    if (!ReadDirection(dialog, item)) {
      dialog.SetChecked(*by_components ? kByComponents : kByModulus);
      return false;
    }
    ShowDirection(dialog, item);
    *by_components = dialog.IsChecked(kByComponents);
    return true;
  };
  dialog.OnCommand(kByComponents, convert);
  dialog.OnCommand(kByModulus, convert);
  dialog.OnCommand(kOk, [&, convert, refusal] {
    // The order matters: convert brings the item up to date with the fields before FinishItem
    // judges its value.
    if (!ReadPosition(dialog, kPosition, beam, item.position) || !convert()) return;
    // A refusal goes to the first field of the pair that is open for typing.
    FinishItem(dialog, item, dialog.IsChecked(kByComponents) ? kVertical : kModulus, refusal);
  });
}

void ONEPROECTIONSDLGPROC(Dialog& dialog, const Beam& beam, BeamItem& item, std::string refusal) {
  SetDlgItemDouble(dialog, kValue, item.modulus);
  dialog.OnCommand(kOk, [&, refusal] {
    if (!ReadPosition(dialog, kPosition, beam, item.position)) return;
    const std::optional<double> modulus = ReadNumber(dialog, kValue);
    if (!modulus) return;
    // Only the modulus is stored, as this dialog has no direction; the angle and the two
    // components stay as they were.
    item.modulus = *modulus;
    FinishItem(dialog, item, kValue, refusal);
  });
}

void DISTRIBUTEDFORCEDLGPROC(Dialog& dialog, const Beam& beam, DistributedLoad& load) {
  SetDlgItemDouble(dialog, kLeftBound, load.x_from);
  SetDlgItemDouble(dialog, kRightBound, load.x_to);
  SetDlgItemDouble(dialog, kLeftIntensity, load.q_from);
  SetDlgItemDouble(dialog, kRightIntensity, load.q_to);
  dialog.SetChecked(load.plane == LoadPlane::kVertical ? kVerticalPlane : kHorizontalPlane);
  // Two zero intensities mark a new load. A load that rises from 0 to 5 has one zero end and still
  // counts as existing.
  ConnectButtons(dialog, load.q_from != 0 || load.q_to != 0, help::kDistributedLoad);
  dialog.OnCommand(kOk, [&] {
    if (!AllNumbers(dialog, {kLeftIntensity, kRightIntensity})) return;
    load.q_from = *dialog.Number(kLeftIntensity);
    load.q_to = *dialog.Number(kRightIntensity);
    if (!HasLoadIntensity(load)) {
      RefuseEntry(dialog, kLeftIntensity, MarvekString(text::kZeroLoad));
      return;
    }
    if (!ReadPosition(dialog, kLeftBound, beam, load.x_from)) return;
    if (!ReadPosition(dialog, kRightBound, beam, load.x_to)) return;
    if (!HasLoadSpanOn(beam, load)) return ShowError(dialog, MarvekString(text::kEqualBounds));
    load.plane = dialog.IsChecked(kVerticalPlane) ? LoadPlane::kVertical : LoadPlane::kHorizontal;
    // Comes after the checks, so those see the bounds in the order in which they were typed.
    load = WithOrderedEnds(load);
    dialog.End(kOk);
  });
}

void FillSupportTypes(Dialog& dialog) {
  std::vector<std::string> names;
  std::vector<Picture> pictures;
  // One loop fills both lists, so a name and its picture share a row. FNBASEDLG turns the row into
  // a type, so the choices must stand in the order of the SupportType values, from 1 up.
  for (const auto& choice : kSupportChoices) {
    names.emplace_back(choice.name);
    pictures.emplace_back(choice.picture);
  }
  dialog.SetItems(kSupportType, names);
  dialog.SetItemPictures(kSupportType, pictures);
}

void FNBASEDLG(Dialog& dialog, const Beam& beam, BeamSupport& support) {
  const bool existing = support.type != SupportType::kNone;
  FillSupportTypes(dialog);
  // Rows count from 0 and types from 1: type 3 selects row 2, and take_type adds the 1 again. A
  // new support starts on the first row.
  dialog.Select(kSupportType, existing ? static_cast<int>(support.type) - 1 : 0);
  SetDlgItemDouble(dialog, kPosition, support.position);
  SetDlgItemDouble(dialog, kStiffness, support.stiffness);
  ConnectButtons(dialog, existing, help::kSupport);
  const auto take_type = [&] {
    support.type = static_cast<SupportType>(dialog.Selection(kSupportType) + 1);
    dialog.Enable(kStiffness, support.type == SupportType::kElastic);
  };
  // Called once by hand, because a new support still has the type kNone, and the stiffness field
  // must suit the selected type from the start.
  take_type();
  dialog.OnCommand(kSupportType, take_type);
  dialog.OnCommand(kOk, [&] {
    if (!ReadPosition(dialog, kPosition, beam, support.position)) return;
    // Read for every type, even while the field is disabled, so it must hold a number in any case.
    const std::optional<double> stiffness = ReadNumber(dialog, kStiffness);
    if (!stiffness) return;
    support.stiffness = *stiffness;
    if (!HasSupportStiffness(support)) {
      RefuseEntry(dialog, kStiffness, MarvekString(text::kStiffnessNotPositive));
      return;
    }
    dialog.End(kOk);
  });
}

}  // namespace

int EditPointItem(Owner owner, const Beam& beam, BeamItem& item) {
  const ItemDialog& resource = *std::ranges::find(kItemDialogs, item.kind, &ItemDialog::kind);
  // A modulus of zero marks a new item, which is offered the letters of the table. An existing one
  // keeps its own, even if they are empty.
  const bool existing = item.modulus != 0;
  return RunDialog(owner, resource.layout(), [&](Dialog& dialog) {
    SetDlgItemDouble(dialog, kPosition, item.position);
    dialog.SetText(kName, existing ? item.name : resource.name);
    dialog.SetText(kIndex, existing ? item.index : resource.index);
    for (int id : {kName, kIndex}) dialog.LimitText(id, kMaxItemNameLength);
    ConnectButtons(dialog, existing, resource.help_context);
    (dialog.Has(kByComponents) ? TWOPROECTIONSDLGPROC : ONEPROECTIONSDLGPROC)(dialog, beam, item,
                                                                              MarvekString(resource.refusal));
  });
}

int EditBeamLoad(Owner owner, const Beam& beam, DistributedLoad& load) {
  return RunDialog(owner, LoadDialog(), [&](Dialog& dialog) { DISTRIBUTEDFORCEDLGPROC(dialog, beam, load); });
}

int EditSupport(Owner owner, const Beam& beam, BeamSupport& support) {
  return RunDialog(owner, SupportDialog(), [&](Dialog& dialog) { FNBASEDLG(dialog, beam, support); });
}

}  // namespace kalvo::beam
