// The dialogs of the truss program, the ids of their controls and their help topics.
#pragma once

#include "platform/ui/dialog_template.h"

namespace kalvo::truss {

// Scoped, because names such as kUnits, kScale, kGrid and kDemo are also plain enumerators of
// Command in the same namespace and would clash with it.
enum class HelpTopic {
  kContents = 1,
  kNode = 1792,
  kUnits = 1793,
  kScale = 1794,
  kGrid = 1795,
  kForce = 1796,
  kRodParameters = 1797,
  kSameModulus = 1798,
  kSameSection = 1799,
  kResultsMode = 1800,
  kDemo = 1801,
};

// Follows directly on the unit radios, which take 1001 to 1006. A seventh unit would get this id.
inline constexpr int kHelpButton = 1007;

// The radio buttons follow each other in the order of kLengthUnits.
inline constexpr int kFirstUnitRadio = 1001;
DialogTemplate UnitsDlg();

inline constexpr int kScaleEdit = 1300;
DialogTemplate ScaleDlg();

// Counts on from the label: the edit is 802 and the check 803.
enum GridControl { kGridStepLabel = 801, kGridStepEdit, kShowGridCheck };
DialogTemplate GridDlg();

enum ForceControl {
  kForceXEdit = 1102,
  kForceYEdit = 1104,
  kForceModulusEdit = 1106,
  kForceAngleEdit = 1108,
  kProjectionsRadio = 1109,
  kModulusRadio = 1110,
};
DialogTemplate ForceDlg();

enum NodeControl { kCoordinateLabel = 901, kNodeXEdit, kNodeYEdit };
DialogTemplate NodesDlg();

// Shared by the three rod dialogs below. The modulus edit is 951 and the apply button 952.
enum RodControl { kAreaEdit = 950, kModulusEdit, kApplyToAllButton };
DialogTemplate PivotsParamDlg();
DialogTemplate CrossSectionDlg();
DialogTemplate YoungModulusDlg();

// Ids have to be unique within one dialog only: 215 is also kRodTableRadio of the print dialog.
// The names, being unscoped, must differ across the namespace.
enum ResultsModeControl {
  kStressesCheck = 215,
  kColorRangeCheck = 1250,
  kStressesInWindowRadio = 1252,
  kStressesOnRodsRadio = 1253,
  kDisplacementsCheck = 1254,
  kOptimalScaleRadio = 1255,
  kFitWholeRadio = 1256,
};
DialogTemplate ResultsModeDlg();

enum PrintControl {
  kSelectAllButton = 210,
  kSelectNoneButton = 211,
  kPrintParametersCheck = 213,
  kPrintDisplacementsCheck = 214,
  kRodTableRadio = 215,
  kValuesOnRodsRadio = 216,
  kTableStressCheck = 217,
  kTableLoadCheck = 218,
  kRodsStressRadio = 219,
  kRodsLoadRadio = 220,
};
DialogTemplate PrintSelectionDlg();
DialogTemplate CancelDlg();

inline constexpr int kAboutPicture = 100;
DialogTemplate AboutDlg();

// The buttons count on from 124, so previous is 125, cancel 126 and help 127. A new enumerator
// among them would renumber those after it.
enum DemoControl { kAutoItem = 13, kNextButton = 124, kPreviousButton, kDemoCancelButton, kDemoHelpButton };
DialogTemplate DemoUserDlg();

}  // namespace kalvo::truss
