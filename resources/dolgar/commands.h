// The commands of the truss program, and the menu, keys and toolbar that send them.
#pragma once

#include <vector>

#include "platform/controls/tool_bar.h"
#include "platform/ui/menu.h"

namespace kalvo::truss {

enum Command {
  kZoomOut = 5,
  kZoomIn = 6,
  kLoad = 201,
  kSave = 202,
  kPrint = 203,
  kPrinterSetup = 204,
  kExit = 205,
  kNew = 206,
  kUnits = 401,
  kScale = 402,
  kGrid = 404,
  kHelpIndex = 501,
  kDemo = 502,
  kAbout = 504,
  kCalculate = 601,
  kHidePopup = 602,  // in the context menu of a result window
  kFixedXMode = 701,
  kFixedYMode = 702,
  kFixedXYMode = 703,
  kNodeMode = 704,
  kRodMode = 705,
  kForceMode = 706,
  kDeleteMode = 707,
  kShowStresses = 708,
  kHideStresses = 709,
  kShowColorRange = 710,
  kHideColorRange = 711,
  kSameSection = 713,
  kSameModulus = 715,
  kRodParametersMode = 716,
  kResultsMode = 750,
  kShowDisplacements = 751,
  kHideDisplacements = 752,
};

Menu TrussMenu();
std::vector<Accelerator> TrussAccelerators();
ToolRows TrussToolBar();

}  // namespace kalvo::truss
