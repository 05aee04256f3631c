// The dialogs that show the results of a beam.
#pragma once

#include "platform/ui/dialog_template.h"

namespace kalvo::beam {

namespace result_control {
inline constexpr int kReactions = 1200;  // a diagram's button is this plus the diagram's type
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
