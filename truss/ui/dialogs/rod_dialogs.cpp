// The cross-section area and Young's modulus of some rods or of all.
#include <utility>

#include "truss/ui/dialogs/element_dialogs.h"
#include "truss/view/numbers.h"

namespace kalvo::truss {
namespace {

struct ParameterField {
  double RodParameters::*value;
  int edit;
  int decimals;
  int max_characters;
  StringId zero_message;
  StringId negative_message;
};

constexpr ParameterField kArea{&RodParameters::area, kAreaEdit, 1, 10, kZeroArea, kNegativeArea};
constexpr ParameterField kModulus{&RodParameters::modulus, kModulusEdit, 0, 15, kZeroModulus,
                                  kNegativeModulus};

void ShowField(Dialog& dialog, const ParameterField& field, const RodParameters& parameters) {
  dialog.LimitText(field.edit, field.max_characters);
  // Left as shown, the field gives back the value behind its rounded text.
  dialog.SetNumber(field.edit, parameters.*field.value, FixedText(parameters.*field.value, field.decimals));
}

// Nothing, after a message, unless the field holds a positive number that the file holds: a text that spells
// no number is told so, as in every other field, and 0 and negative values have messages of their own.
std::optional<double> ReadField(Dialog& dialog, const ParameterField& field) {
  const std::optional<double> typed = ReadKeptNumber(dialog, field.edit);
  if (!typed) return std::nullopt;
  const double value = *typed;
  if (value > 0) return value;
  ShowMessageById(dialog, value == 0 ? field.zero_message : field.negative_message, kWarningCaption,
                  MessageIcon::kWarning);
  dialog.Focus(field.edit);
  return std::nullopt;
}

void SetParameter(TrussHost& host, TrussRod& rod, const ParameterField& field, double value) {
  if (std::exchange(rod.parameters.*field.value, value) != value) host.HideResults();
}

void ConnectValueForAllRods(Dialog& dialog, TrussHost& host, const ParameterField& field, HelpTopic topic) {
  TrussModel& model = host.workspace.model;
  ShowField(dialog, field, model.default_rod);
  dialog.Focus(field.edit);
  const auto apply = [&] {
    const std::optional<double> value = ReadField(dialog, field);
    if (!value) return false;
    model.default_rod.*field.value = *value;
    for (TrussRod& rod : model.rods) SetParameter(host, rod, field, *value);
    return true;
  };
  dialog.OnCommand(kApplyToAllButton, apply);
  ConnectButtons(dialog, topic, apply);
}

}  // namespace

void PIVOTPARAMWNDPROC(Dialog& dialog, TrussHost& host, const std::vector<int>& rods) {
  const RodParameters& shown = host.workspace.model.rods[rods.front()].parameters;
  ShowField(dialog, kArea, shown);
  ShowField(dialog, kModulus, shown);
  dialog.Focus(kAreaEdit);
  ConnectButtons(dialog, HelpTopic::kRodParameters, [&dialog, &host, rods] {
    const std::optional<double> modulus = ReadField(dialog, kModulus);
    if (!modulus) return false;
    const std::optional<double> area = ReadField(dialog, kArea);
    if (!area) return false;
    for (int index : rods) {
      TrussRod& rod = host.workspace.model.rods[index];
      SetParameter(host, rod, kArea, *area);
      SetParameter(host, rod, kModulus, *modulus);
    }
    return true;
  });
}

void SAMECROSSSECTIONWNDPROC(Dialog& dialog, TrussHost& host) {
  ConnectValueForAllRods(dialog, host, kArea, HelpTopic::kSameSection);
}

void SAMEYOUNGMODULUSWNDPROC(Dialog& dialog, TrussHost& host) {
  ConnectValueForAllRods(dialog, host, kModulus, HelpTopic::kSameModulus);
}

}  // namespace kalvo::truss
