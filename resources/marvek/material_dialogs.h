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

const DialogTemplate& MaterialTemplate();
const DialogTemplate& SelectMaterialTemplate();
const DialogTemplate& SectionParametersTemplate();

}  // namespace kalvo::beam
