// The beam in the dimensionless form of the vibration equations: it runs from 0 to 1 over the grid
// lines 0..100, and its sections are measured by that of the first interval (I0, A0).
#pragma once

#include <array>
#include <vector>

#include "beam/calc/beam_layout.h"
#include "beam/calc/results.h"
#include "beam/model/calc_type.h"

namespace kalvo::beam {

inline constexpr int kGridLines = kIntervals + 1;

// What sits on a grid line. Times the fourth power of the frequency parameter, these are the jumps of
// the shear force per unit deflection and of the bending moment per unit slope.
struct LumpedMass {
  double mass = 0;     // m / (rho A0 L)
  double inertia = 0;  // J / (rho A0 L^3), J being diametral
};

struct GridSupport {
  SupportKind kind = SupportKind::kRigid;
  int line = 0;           // 0 or 100 for the one that holds an end; no two share a line
  double compliance = 0;  // E I0 / (L^3 k); 0 unless elastic
};

struct VibrationModel {
  double length = 0;
  Material material;
  double i0 = 0;  // Iu + Iv for bending, the torsion constant for torsion
  double a0 = 0;
  std::array<SectionValues, kGridLines> rows;  // of the interval that starts at each line
  std::array<LumpedMass, kGridLines> lumped;
  std::vector<GridSupport> supports;  // from left to right

  // The support of an end, or null when that end is free.
  const GridSupport* LeftSupport() const;
  const GridSupport* RightSupport() const;

  // I0 / (A0 L^2).
  double RotaryInertiaFactor() const { return i0 / (a0 * length * length); }
  // In rad/s: (lambda / L)^2 sqrt(E I0 / (rho A0)).
  double Frequency(double lambda) const;
};

// `kind` is one of the three vibration bits. Whatever is within a hundredth of the length from an end
// belongs to that end; the rest moves to its nearest grid line. The beam must have a segment and at most
// kMaxSupports supports.
VibrationModel BuildVibrationModel(const Beam& beam, CalcType kind);

}  // namespace kalvo::beam
