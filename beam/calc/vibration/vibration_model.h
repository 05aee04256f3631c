// The beam in the dimensionless form of the vibration equations: it runs from 0 to 1, and its sections
// are measured by that of the first of its 100 intervals (I0, A0).
#pragma once

#include <vector>

#include "beam/calc/beam_layout.h"
#include "beam/calc/results.h"
#include "beam/model/calc_type.h"

namespace kalvo::beam {

inline constexpr int kGridLines = kIntervals + 1;

// Times the fourth power of the frequency parameter, the jumps of the shear force per unit deflection
// and of the bending moment per unit slope.
struct LumpedMass {
  double mass = 0;     // m / (rho A0 L)
  double inertia = 0;  // J / (rho A0 L^3), J being diametral
};

// A point where the integration stops: a grid line, where the mode shapes are recorded, or the true
// place of a mass, a disc, a support or a change of section. The grid lines cut the beam into pieces of
// a hundredth at most, and no piece crosses a change of section.
struct Station {
  double xi = 0;
  int line = -1;  // the grid line here, or -1
  LumpedMass lumped;
  SectionValues section;  // of the piece up to the next station
};

struct VibrationSupport {
  SupportKind kind = SupportKind::kRigid;
  int station = 0;        // the first or the last for one that holds an end; no two share a station
  double compliance = 0;  // E I0 / (L^3 k); 0 unless elastic
};

struct VibrationModel {
  double length = 0;
  Material material;
  double i0 = 0;  // Iu + Iv for bending, the torsion constant for torsion
  double a0 = 0;
  std::vector<Station> stations;           // from 0 to 1
  std::vector<double> steps;               // the length of the piece from each station to the next
  std::vector<VibrationSupport> supports;  // from left to right

  int LastStation() const { return static_cast<int>(stations.size()) - 1; }
  // The support of an end, or null when that end is free.
  const VibrationSupport* LeftSupport() const;
  const VibrationSupport* RightSupport() const;

  // I0 / (A0 L^2).
  double RotaryInertiaFactor() const { return i0 / (a0 * length * length); }
  // In rad/s: (lambda / L)^2 sqrt(E I0 / (rho A0)).
  double Frequency(double lambda) const;
};

// `kind` is one of the three vibration bits. The beam must have a segment.
VibrationModel BuildVibrationModel(const Beam& beam, CalcType kind);

}  // namespace kalvo::beam
