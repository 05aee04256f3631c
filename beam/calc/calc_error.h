// Why a beam could not be calculated.
#pragma once

namespace kalvo::beam {

// The values are the numbers of the messages in the string table.
enum class CalcError {
  kNone = 0,
  kNoSection = 216,
  kZeroArea = 224,
  kTooFewSupports = 507,
  kNoBeam = 522,
  kNoLoad = 523,
  kTooManyItems = 570,
  kNoTorsionalStiffness = 571,
  kSupportsTooClose = 572,
  kOutOfRange = 573,  // a result is not a finite number
  kTorquesNotHeld = 574,
  kAxialForcesNotHeld = 575,
};

}  // namespace kalvo::beam
