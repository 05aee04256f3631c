// The plate program's dialogs and the ids of their controls.
#pragma once

#include "platform/ui/dialog_template.h"

namespace kalvo::plate {

namespace task_dialog {
// The template uses 101 to 103; 100 itself belongs to no radio button.
inline constexpr int kTaskBase = 100;  // plus the task type
DialogTemplate Template();
}  // namespace task_dialog

namespace parameter_dialog {
// 184 is also results_dialog::kAngle. Ids need to differ only within one dialog, so use them with
// the namespace of the dialog that is open.
inline constexpr int kYieldStrength = 184;
inline constexpr int kUltimateStrength = 186;
inline constexpr int kYoung = 201;
inline constexpr int kPoisson = 202;
inline constexpr int kThickness = 203;
DialogTemplate MaterialTemplate();
DialogTemplate PlateTemplate();
}  // namespace parameter_dialog

namespace force_dialog {
// Both force dialogs share these ids, but kZ and those from kByComponents to kAngle exist only in
// the tangential one, and kValue only in the normal one.
inline constexpr int kX = 150;
inline constexpr int kY = 151;
inline constexpr int kZ = 152;
inline constexpr int kValue = 153;
inline constexpr int kDesignation = 154;
inline constexpr int kIndex = 155;
inline constexpr int kDelete = 156;
inline constexpr int kByComponents = 157;
inline constexpr int kByModulus = 158;
inline constexpr int kFx = 159;
inline constexpr int kFy = 160;
inline constexpr int kModulus = 161;
inline constexpr int kAngle = 162;
// The unit is the length unit named in the labels of the place fields.
DialogTemplate NormalTemplate(const char* unit);
DialogTemplate TangentialTemplate(const char* unit);
}  // namespace force_dialog

namespace results_dialog {
inline constexpr int kShowMap = 180;
inline constexpr int kArea = 181;
inline constexpr int kCentroidX = 182;
inline constexpr int kCentroidY = 183;
inline constexpr int kAngle = 184;
inline constexpr int kMaxStress = 185;
// This control and kStrengthSafety are in the section summary only; PlateTemplate has neither.
inline constexpr int kYieldSafety = 187;
inline constexpr int kMomentX = 188;
inline constexpr int kMomentY = 189;
inline constexpr int kStrengthSafety = 192;
DialogTemplate SectionTemplate();
DialogTemplate PlateTemplate();
}  // namespace results_dialog

DialogTemplate AboutDialog();
DialogTemplate PrintCancelDialog();

}  // namespace kalvo::plate
