// The numbers of the bearing program's texts.
#pragma once

#include <string>

namespace kalvo::bearing {

enum class Str {
  // Range messages
  kAnd = 371,
  kNotUsed = 372,
  kMustLieMasculine = 374,
  kMustLieFeminine = 375,
  kMustLieNeuter = 376,

  // Names of the inputs
  kShaftDiameter = 401,
  kContactLength = 402,
  kShaftRoughness = 403,
  kBoreRoughness = 404,
  kShaftNonCylindricity = 405,
  kBoreNonCylindricity = 406,
  kInnerDiameter = 407,
  kOuterDiameter = 408,
  kGrooveWidth = 409,
  kNonPerpendicularityA = 410,
  kNonPerpendicularityB = 411,
  kSupportRoughness = 412,
  kForce = 414,
  kSpeed = 415,
  kOilTemperature = 416,
  kOilPressure = 417,
  kContactAngle = 418,
  kAmbientTemperature = 421,
  kHousingArea = 422,
  kYoungModulus = 423,
  kThermalConductivity = 424,
  kFriction = 425,
  kFilmThickness = 426,
  kAxialForce = 428,
  kSurfaces = 430,
  kAllowableLoad = 432,
  kIncline = 433,
  kHeatCapacity = 434,
  kDensity = 435,
  kViscosity1 = 436,
  kViscosity2 = 437,
  kTemperature1 = 438,
  kTemperature2 = 439,
  kChosenBrand = 440,
  kClearance = 460,
  kUndefined = 500,

  // Names of the results
  kMinFilm = 441,
  kCriticalFilm = 442,
  kRecommendedClearance = 444,
  kMaxTemperature = 445,
  kMeanTemperature = 446,
  kFrictionPower = 447,
  kRealFriction = 448,
  kRelativeClearance = 449,
  kLinerDiameter = 450,
  kMeanPressure = 451,
  kOilFlow = 453,
  kSlopeAngle = 454,
  kInclinedAngle = 455,
  kHorizontalAngle = 456,

  // Units that follow the name of an input
  kInNewtons = 480,
  kInMillimetres = 481,
  kInSquareMetres = 482,
  kInRpm = 483,
  kInDegrees = 484,
  kInHeatCapacityUnits = 485,
  kInPascals = 486,
  kInDensityUnits = 488,
  kInPascalSeconds = 489,
  kInMicrometres = 490,
  kDimensionless = 491,
  kInMegapascals = 777,
  kInConductivityUnits = 778,

  // Units that follow the value of a result
  kMillimetres = 492,
  kDegrees = 493,
  kKilowatts = 494,
  kFlowUnits = 495,
  kMegapascals = 496,
  kMicrometres = 498,

  // Files
  kNotOurFile = 509,
  kNoKindCaption = 510,
  kNoKindText = 511,
  kNoInputCaption = 512,
  kNoInputText = 513,
  kOpenTitle = 517,
  kSaveTitle = 518,
  kLoadErrorCaption = 700,
  kDamagedFile = 701,
  kDiskFailureCaption = 702,
  kDiskFull = 703,
  kCannotWrite = 704,

  // Refused input
  kBadParameterCaption = 516,
  kOuterNotAboveInner = 710,
  kViscosityMustFall = 711,
  kTemperatureMustRise = 712,
  kMissingParameterCaption = 713,
  kNoBrand = 714,
  kBadGridStep = 715,

  // Calculation
  kClearanceSpread = 519,
  kAxialRunout = 520,
  kNotCalculated = 601,
  kDone = 603,
  kWarningCaption = 720,
  kRadialOilTooHot = 721,
  kThrustOilTooHot = 722,
  kFilmTooThin = 723,
  kCannotWorkCaption = 724,
  kAxialForceTooLarge = 725,
  kNoFiniteResult = 726,
  kHeatUnbalanced = 729,
  kShorterThanDesignTables = 727,
  kLongerThanDesignTables = 728,

  // Kinds of bearing
  kRadialBearing = 540,
  kOfFluidFriction = 541,
  kOfSemiFluidFriction = 543,
  kThrustBearing = 544,

  // Panels of the main window
  kKindTitle = 730,
  kGeometryTitle = 731,
  kConditionsTitle = 732,
  kOilTitle = 733,
  kNoData = 734,
  kChooseKind = 735,

  // Why a file that is not damaged is not loaded; the value as the file holds it and the rule follow.
  kInFile = 736,

  // Viscosity graph
  kCurveMustFall = 550,
  kViscosityNearZero = 551,
  kViscosityReadout = 560,
  kTemperatureReadout = 561,
};

std::string Text(Str id);

// The name of the oil at a position in the list of brands.
std::string BrandName(int position);

}  // namespace kalvo::bearing
