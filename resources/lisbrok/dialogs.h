// The dialogs of the bearing program and the ids of their controls.
#pragma once

#include "platform/ui/dialog_template.h"

namespace kalvo::bearing {

enum ControlId {
  kFluidRadio = 30,
  kSemiFluidRadio = 31,
  kThrustRadio = 32,
  // The edits of a dialog count up from here in the order of the record's table of fields.
  kFirstEdit = 40,
  kGridStepXEdit = 40,
  kGridStepYEdit = 41,
  kArrayButton = 110,
  kHistogramButton = 111,
  kSampleList = 201,
  kSampleMean = 202,
  kSampleVariance = 203,
  kSampleDeviation = 204,
  kDrawingArea = 300,
  kSecondDrawingArea = 301,
  kGraphButton = 473,
  kPointsGroup = 475,
  kMoreButton = 476,
  kBrandCombo = 477,
  kTwoPointsRadio = 478,
  kBrandRadio = 480,
  kWorkingZoneRadio = 491,
  kNonWorkingZoneRadio = 492,
  kZoneGroup = 493,
  kOutsideTablesNote = 494,  // a warning below the results, empty and hidden when there is none
};

enum ResultId {
  kFluidFilmValue = 477,
  kClearanceValue = 478,
  kMaxTemperatureValue = 479,
  kMeanTemperatureValue = 480,
  kMeanPressureValue = 481,
  kFrictionPowerValue = 482,
  kOilFlowValue = 483,
  kSlopeValue = 484,
  kThrustFilmValue = 485,
  kHorizontalAngleValue = 486,
  kInclinedAngleValue = 487,
  kFrictionValue = 488,
  kRelativeClearanceValue = 489,
  kLinerDiameterValue = 490,
  kCriticalFilmValue = 491,
};

// One line of the scale dialog: a button for each axis of the plane.
struct ScaleChoice {
  const char* label;
  double factor;
  int x_button;
  int y_button;
};
inline constexpr ScaleChoice kScaleChoices[] = {{"1 : 1", 1, 52, 60},   {"1 : 2", 0.5, 53, 61},
                                                {"1 : 5", 0.2, 54, 62}, {"1 : 10", 0.1, 55, 63},
                                                {"2 : 1", 2, 66, 64},   {"5 : 1", 5, 57, 65}};

// The width of the shadow of a picture in a result dialog.
inline constexpr int kPictureShadow = 4;

DialogTemplate SelectTypeDlg();
DialogTemplate LiquidGeometryDlg();
DialogTemplate SemiLiquidGeometryDlg();
DialogTemplate ThrustGeometryDlg();
DialogTemplate GeometryAddDlg();
DialogTemplate LiquidCondsDlg();
DialogTemplate SemiLiquidCondsDlg();
DialogTemplate ThrustCondsDlg();
DialogTemplate LiquidAddDlg();
DialogTemplate LiquidOilDlg();

DialogTemplate OilGraphDlg();
DialogTemplate ScaleDlg();
DialogTemplate GridDlg();

DialogTemplate ProgressDlg();
DialogTemplate LResultsDlg();
DialogTemplate SResultsDlg();
DialogTemplate TResultsDlg();
DialogTemplate ArrayDlg();
DialogTemplate ClearVariationDlg();

DialogTemplate CancelDlg();
DialogTemplate AboutDlg();

}  // namespace kalvo::bearing
