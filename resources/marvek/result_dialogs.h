// The dialogs that show the results of a beam.
#pragma once

#include "platform/ui/dialog_template.h"

namespace kalvo::beam {

namespace result_control {
inline constexpr int kReactions = 1200;  // a diagram's button is this plus the diagram's number
inline constexpr int kAxialForceDiagram = 1201;
inline constexpr int kVerticalMomentDiagram = 1202;
inline constexpr int kHorizontalMomentDiagram = 1203;
inline constexpr int kVerticalDeflectionDiagram = 1204;
inline constexpr int kHorizontalDeflectionDiagram = 1205;
inline constexpr int kVerticalSlopeDiagram = 1206;
inline constexpr int kHorizontalSlopeDiagram = 1207;
inline constexpr int kVerticalShearDiagram = 1208;
inline constexpr int kHorizontalShearDiagram = 1209;
inline constexpr int kTorsionMomentDiagram = 1210;
inline constexpr int kTwistDiagram = 1211;
inline constexpr int kStressDiagram = 1212;
inline constexpr int kAxialDeformationDiagram = 1213;
inline constexpr int kVerticalModes = 1214;
inline constexpr int kHorizontalModes = 1215;
inline constexpr int kTorsionModes = 1216;
inline constexpr int kShowAll = 1220;
inline constexpr int kResultsHelp = 1222;
inline constexpr int kRowCounter = 3000;
inline constexpr int kShowMode = 3001;
inline constexpr int kFrequencyHelp = 3004;
inline constexpr int kGridFrame = 3005;
}  // namespace result_control

// The topics of marvek.hlp that the dialogs' Help buttons open.
namespace result_help {
inline constexpr int kResults = 3020;
inline constexpr int kReactions = 3022;
inline constexpr int kFrequencies = 3023;
}  // namespace result_help

DialogTemplate ResultsDialogTemplate();
DialogTemplate ReactionTableTemplate();
DialogTemplate FrequencyTableTemplate();

// Shown while the report is printed.
DialogTemplate PrintCancelTemplate();

}  // namespace kalvo::beam
