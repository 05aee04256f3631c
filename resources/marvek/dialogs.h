// The dialogs in which a beam is described, and their controls.
#pragma once

#include "platform/ui/dialog_template.h"

namespace kalvo::beam {

namespace control {
// Shared by the dialogs that end with EditButtons. Numbers may be reused between dialogs but must
// differ within one.
inline constexpr int kDelete = 7771;
inline constexpr int kPosition = 1081;

// The two ways of entering a directed value; the four fields after them are laid out together, two
// for each way.
inline constexpr int kByComponents = 166;
inline constexpr int kByModulus = 167;
inline constexpr int kModulus = 168;
inline constexpr int kAngle = 169;
inline constexpr int kVertical = 170;
inline constexpr int kHorizontal = 171;
// The single number of a scalar dialog, in the unit that its caption names.
inline constexpr int kValue = 1082;
inline constexpr int kIndex = 1084;
inline constexpr int kName = 3008;

inline constexpr int kVerticalPlane = 106;
inline constexpr int kHorizontalPlane = 107;
inline constexpr int kLeftBound = 1099;
inline constexpr int kRightBound = 1100;
inline constexpr int kLeftIntensity = 1101;
inline constexpr int kRightIntensity = 1102;

inline constexpr int kSupportType = 176;
inline constexpr int kStiffness = 178;

inline constexpr int kScaleH = 109;
inline constexpr int kScaleV = 110;
inline constexpr int kSetSection = 112;
inline constexpr int kSectionParameters = 113;
inline constexpr int kLength = 132;
inline constexpr int kPreview = 133;

// The three kinds of vibration have the numbers 1214 to 1216, the same as the mode buttons in
// result_control, so the number alone does not tell which dialog it came from.
inline constexpr int kStatic = 102;
inline constexpr int kVerticalBending = 1214;
inline constexpr int kHorizontalBending = 1215;
inline constexpr int kTorsion = 1216;

inline constexpr int kAnimation = 6000;
}  // namespace control

// One for each kind of point item.
DialogTemplate RadialForceDialog();
DialogTemplate AxialForceDialog();
DialogTemplate BendingMomentDialog();
DialogTemplate TorsionMomentDialog();
DialogTemplate InertiaDialog();
DialogTemplate MassDialog();

DialogTemplate LoadDialog();
DialogTemplate SupportDialog();
DialogTemplate SegmentDialog();
DialogTemplate CalcTypeDialog();
DialogTemplate AboutDialog();

// In the order of SupportType.
inline constexpr struct {
  // The position in the array stands for the type: 0 is the fixed hinge and 3 the elastic support.
  // An entry inserted in the middle would shift the types after it.
  const char* name;
  // The whole path, unlike the short names that WithPicture completes.
  const char* picture;
} kSupportChoices[] = {
    {"Неподвижный шарнир", "marvek/pictures/support_hinge"},
    {"Подвижный шарнир", "marvek/pictures/support_roller"},
    {"Стержень", "marvek/pictures/support_link"},
    {"Упругая опора", "marvek/pictures/support_elastic"},
};

}  // namespace kalvo::beam
