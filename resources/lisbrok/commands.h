// The commands of the bearing program, its menu, keys and tool bars.
#pragma once

#include <vector>

#include "platform/controls/tool_bar.h"
#include "platform/ui/menu.h"

namespace kalvo::bearing {

enum Command {
  kSaveCommand = 1,
  kLoadCommand = 2,
  kPrintCommand = 3,
  kPrinterSetupCommand = 4,
  kExitCommand = 5,
  kKindCommand = 6,
  kGeometryCommand = 7,
  kCalculateCommand = 8,
  kResultsCommand = 9,
  kHelpCommand = 10,
  kAboutCommand = 12,
  kConditionsCommand = 20,
  kOilCommand = 21,
};

// Of the viscosity graph.
enum GraphCommand { kAcceptGraph = 810, kScaleGraph = 811, kGridGraph = 812, kClearGraph = 813 };

Menu LisbrokMenu();
std::vector<Accelerator> LisbrokAccel();
ToolRows MainTools();
ToolRows GraphTools();

}  // namespace kalvo::bearing
