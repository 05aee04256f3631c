// The topics of the bearing program's help file.
#pragma once

#include "platform/ui/dialog.h"
#include "platform/ui/help.h"

namespace kalvo::bearing {

// Names the help topics by number and opens them directly or from a dialog's Help command. The
// numbers are passed on unchanged, so they must agree with the help file.
enum class HelpTopic {
  kContents = 256,
  kKind = 4896,
  kGeometry = 4897,
  kClearance = 4898,
  kConditions = 4899,
  kOil = 4900,
  kContactAngle = 4902,
  kGraphScale = 4903,
  kGraphGrid = 4904,
  kResults = 4912,
  kSamples = 4928,
  kHistogram = 4944,
  kAbout = 5136,
};

inline void ShowHelp(Owner owner, HelpTopic topic) {
  ShowHelpTopic(owner, {"lisbrok.hlp"}, static_cast<int>(topic));
}

// The handler keeps a reference to the dialog but its own copy of the topic.
inline void ConnectHelp(Dialog& dialog, HelpTopic topic) {
  dialog.OnCommand(kHelp, [&dialog, topic] { ShowHelp(dialog, topic); });
}

}  // namespace kalvo::bearing
