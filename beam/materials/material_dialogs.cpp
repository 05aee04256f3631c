// Filling, checking and reading the material and section parameters dialogs.
#include "beam/materials/material_dialogs.h"

#include <charconv>
#include <iterator>
#include <numbers>

#include "beam/materials/db_dialogs.h"
#include "platform/system/text.h"
#include "platform/ui/dialog.h"
#include "resources/marvek/material_dialogs.h"
#include "resources/marvek/program_files.h"
#include "resources/marvek/strings.h"

namespace kalvo::beam {
namespace {

// The ranges are the model's, to which a beam file is held as well.
struct MaterialField {
  int control;
  // Its value member points to the Material member that the control edits, so filling and storing
  // go through the range.
  MaterialRange range;
  // Where the same quantity stands in a database record.
  MaterialProperty property;
  int refusal;  // a format of the range's two ends
};

// This table drives filling, checking, storing and taking over from the database, so a new row
// here joins all four. The order is also the order of checking: the first bad entry is the one
// refused.
constexpr MaterialField kMaterialFields[] = {
    {kStrengthEdit, kStrengthRange, kUltimateStrength, text::kStrengthRange},
    {kYoungEdit, kYoungRange, kYoung, text::kYoungRange},
    {kPoissonEdit, kPoissonRange, kPoisson, text::kPoissonRange},
    {kDensityEdit, kDensityRange, kDensity, text::kDensityRange}};

void RefuseOutOfRange(Dialog& dialog, const MaterialField& field) {
  // The string must take two floating-point values, the lowest first.
  const std::string format = MarvekString(field.refusal);
  RefuseEntry(dialog, field.control, Format(format.c_str(), field.range.lowest, field.range.highest));
}

// The database keeps floats; a field shows, and gives, the shortest decimal that reads back as the float.
double StoredDecimal(float value) {
  // Enough for the shortest form of any float.
  char text[32];
  const auto [end, error] = std::to_chars(std::begin(text), std::end(text), value);
  // A float 0.3 widened directly would be 0.30000001192..., but by way of the text "0.3" it
  // becomes the double 0.3. to_chars writes no terminating zero, so the view has to stop at end.
  return ParseNumber(std::string_view(text, end)).value_or(value);
}

void TakeFromDatabase(Dialog& dialog, MaterialDatabase& database) {
  // Built anew at each press, so it reads the database as it is then.
  MaterialSource source(database);
  // No record template is passed, so this browser only chooses. A true result also means that the
  // source has a row, which the use of Current() below depends on.
  if (!source.IsValid() || !RunDbBrowseDialog(dialog, source,
                                              {.browse = SelectMaterialTemplate(),
                                               .help_file = &kMarvekHelpFile,
                                               .browse_help = kMaterialHelpContext}))
    return;
  for (const MaterialField& field : kMaterialFields) {
    // Only the controls change here. The values still go through the range check at OK, like typed
    // ones.
    SetDlgItemDouble(dialog, field.control, StoredDecimal(source.Current()->properties[field.property]));
  }
}

void MATERIAL_DLGPROC(Dialog& dialog, MaterialDatabase& database, Material& material) {
  for (const MaterialField& field : kMaterialFields)
    SetDlgItemDouble(dialog, field.control, material.*field.range.value);
  dialog.OnCommand(kDatabaseButton, [&] { TakeFromDatabase(dialog, database); });
  dialog.OnCommand(kHelp, [&] { ShowHelpTopic(dialog, kMarvekHelpFile, kMaterialHelpContext); });
  dialog.OnCommand(kOk, [&] {
    // Everything is checked before anything is stored: a good strength followed by a bad Poisson's
    // ratio leaves the whole material as it was, and the dialog open.
    for (const MaterialField& field : kMaterialFields) {
      const std::optional<double> value = ReadNumber(dialog, field.control);
      if (!value) return;
      if (!field.range.Admits(*value)) {
        RefuseOutOfRange(dialog, field);
        return;
      }
    }
    // value() relies on the loop above having read a number from each of these controls.
    for (const MaterialField& field : kMaterialFields)
      material.*field.range.value = dialog.Number(field.control).value();
    dialog.End(kOk);
  });
}

void SECTIONPARAMDLGPROC(Dialog& dialog, const SegmentSection& section) {
  // One degree in radians. Dividing by it turns an angle into degrees, so pi/6 shows as 30.00;
  // multiplying turns a stiffness per radian into one per degree, so 1000 shows as 17.453.
  constexpr double kDegree = std::numbers::pi / 180;
  const SectionProperties& properties = section.properties;
  dialog.SetText(kAreaValue, Format("%.2f", properties.area));
  dialog.SetText(kCentroidXValue, Format("%.2f", properties.xc));
  dialog.SetText(kCentroidYValue, Format("%.2f", properties.yc));
  dialog.SetText(kInertiaXValue, Format("%.1f", properties.ix));
  dialog.SetText(kInertiaYValue, Format("%.1f", properties.iy));
  dialog.SetText(kAxesAngleValue, Format("%.2f", properties.alpha / kDegree));
  const double stiffness = section.torsional_stiffness;
  // Exactly 0 stands for a stiffness that is not defined, and is shown as such.
  dialog.SetText(kStiffnessValue, stiffness == 0 ? "n/def" : Format("%.5g", stiffness * kDegree));
  dialog.OnCommand(kHelp, [&] { ShowHelpTopic(dialog, kMarvekHelpFile, kSectionHelpContext); });
}

}  // namespace

void RunMaterialDialog(Owner owner, MaterialDatabase& database, Material& material) {
  RunDialog(owner, MaterialTemplate(), [&](Dialog& dialog) { MATERIAL_DLGPROC(dialog, database, material); });
}

void ShowSectionParameters(Owner owner, const SegmentSection& section) {
  RunDialog(owner, SectionParametersTemplate(),
            [&](Dialog& dialog) { SECTIONPARAMDLGPROC(dialog, section); });
}

}  // namespace kalvo::beam
