// The beam reduced to the grid of the static calculation. Units: mm and N.
#pragma once

#include <vector>

#include "beam/calc/beam_layout.h"
#include "beam/calc/results.h"

namespace kalvo::beam {

struct PointLoad {
  double position = 0;  // from the left end
  double value = 0;
};

// The sum of the loads strictly to the left of x, and of those at x as well.
double SumBefore(const std::vector<PointLoad>& loads, double x);
double SumUpTo(const std::vector<PointLoad>& loads, double x);

// A load spread linearly over from..to, in N/mm.
struct LinearLoad {
  double from = 0;
  double to = 0;
  double q_from = 0;
  double q_to = 0;

  // The resultant of the part before x, and its moment about x.
  double ForceBefore(double x) const;
  double MomentAbout(double x) const;
};

struct PlaneLoads {
  std::vector<PointLoad> forces;
  std::vector<LinearLoad> spread;
  std::vector<PointLoad> moments;
};

// A stretch of one section: the beam is cut at the grid points and at the joints, and each piece has the
// section of its middle.
struct SectionPiece {
  double from = 0;
  double to = 0;
  SectionValues section;
};

// The loads carry the signs of the force method: against what the user entered, all moments and the
// vertical forces are reversed.
struct StaticLoadModel {
  double length = 0;
  Material material;
  bool clamped_left = false;
  bool clamped_right = false;
  // Ascending and distinct, all of them rigid; a clamp is the support at its end.
  std::vector<double> supports;
  PlaneLoads vertical;
  PlaneLoads horizontal;
  std::vector<PointLoad> torsion_moments;
  std::vector<PointLoad> axial_forces;
  std::vector<SectionPiece> pieces;  // from the left end to the right one

  double Step() const { return length / kIntervals; }
  double GridPoint(int k) const { return k * length / kIntervals; }
};

// The beam must have a segment.
StaticLoadModel BuildStaticLoads(const Beam& beam);

}  // namespace kalvo::beam
