// What the material, material selection and section parameters dialogs show.
#pragma once

#include "platform/ui/dialog_template.h"

namespace kalvo::beam {

inline constexpr int kMaterialHelpContext = 3002;
inline constexpr int kSectionHelpContext = 3001;

enum MaterialControl {
  kDatabaseButton = 105,
  kDensityEdit = 3045,
  kStrengthEdit = 5001,
  kYoungEdit = 5002,
  kPoissonEdit = 5003,
};

enum SectionParameterControl {
  kAreaValue = 181,
  kCentroidXValue = 182,
  kCentroidYValue = 183,
  kAxesAngleValue = 184,
  kStiffnessValue = 185,
  kInertiaXValue = 188,
  kInertiaYValue = 189,
};

// The controls of the database dialogs. A browse template has the two lists and the grid's area; its other
// controls are optional.
enum DbControl {
  kDbCounter = 3000,
  kDbEdit = 3001,
  kDbAdd = 3002,
  kDbDelete = 3003,
  kDbHelp = 3004,
  kDbGridFrame = 3005,
  kTypeCombo = 3006,
  kGroupCombo = 3043
};

// The edit controls that a record template may have, by column.
inline constexpr int kColumnControls[] = {3044, 3045, 3046, 3047, 3048, 3049, 3050, 3051, 3053, 3052};

const DialogTemplate& MaterialTemplate();
const DialogTemplate& SelectMaterialTemplate();
const DialogTemplate& SectionParametersTemplate();

}  // namespace kalvo::beam
