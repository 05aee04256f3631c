// The stress at a point of a cross-section under its six resultants.
#pragma once

#include "core/analysis/section/resultants.h"
#include "core/analysis/section/section_properties.h"

namespace kalvo {

// Where, along a line, the normal stress reaches a magnitude.
struct LevelCrossings {
  double tension = 0;
  double compression = 0;
};

// In MPa. The normal stress is sigma = N/A + Mu v/Iu - Mv u/Iv, the shear forces are spread evenly as Q/A,
// and the equivalent stress is sqrt(sigma^2 + 3 tau^2). Points are relative to the centroid.
class SectionStress {
 public:
  SectionStress(const SectionProperties& section, const Resultants& forces);

  // With the torsion shear that the stress function gives at the point.
  double TorsionBendingEquivalentStress(Point2D point, Point2D torsion_shear) const;
  // With the torsion shear of a round shaft, |Mz|/Ip (y, -x).
  double ClosedFormEquivalentStress(Point2D point) const;
  double NormalStress(Point2D point) const;

  // Where the equivalent stress without torsion equals the level: the u on a line of constant v, and the v
  // on a line of constant u. A level below the shear alone gives the neutral line. The stress must vary
  // along the line.
  LevelCrossings StressLevelCrossingsU(double v, double level) const;
  LevelCrossings StressLevelCrossingsV(double u, double level) const;

  // Of the normal stress, in principal axes and in the axes of the drawing.
  Point2D PrincipalGradient() const { return principal_gradient_; }
  Point2D Gradient() const { return gradient_; }

 private:
  LevelCrossings Crossings(double stress_at_zero, double slope, double level) const;

  double axial_;
  Point2D shear_;
  double twist_;
  Point2D principal_gradient_;
  Point2D gradient_;
};

}  // namespace kalvo
