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
  kCrossingSection = 576,   // of one segment, as all three below
  kHoleTooSmall = 577,      // the mesh does not follow a hole of the section
  kSectionNotSolved = 578,  // the section's torsion has no solution
  kSectionTooLarge = 579,   // its integrals are beyond every number
  kTouchingSection = 580,   // of one segment: a contour touches itself or another one
};

// A refusal with the segment that it names, numbered from 0 as in the report.
struct CalcOutcome {
  CalcError error = CalcError::kNone;
  int segment = 0;
  double start = 0;  // of the segment, mm from the left end

  CalcOutcome(CalcError error = CalcError::kNone) : error(error) {}
  CalcOutcome(CalcError error, int segment, double start) : error(error), segment(segment), start(start) {}
  operator CalcError() const { return error; }
};

}  // namespace kalvo::beam
