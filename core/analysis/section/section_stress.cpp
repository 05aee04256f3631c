// The stress formulas of a bar in tension, shear, bending and torsion.
#include "core/analysis/section/section_stress.h"

#include <algorithm>

namespace kalvo {

// The constructor reduces the six resultants to a uniform axial and shear stress, a twist factor
// and the gradient of the normal stress, and the queries evaluate these at a point or along a
// line. The gradient is kept in two frames: points come in drawing axes, level crossings in
// principal ones.
SectionStress::SectionStress(const SectionProperties& section, const Resultants& forces)
    : axial_(forces.n / section.area),
      shear_(Point2D{forces.qx, forces.qy} / section.area),
      twist_(std::abs(forces.mz) / section.ip) {
  const Point2D moment = RotateToAxes(section.alpha, {forces.mx, forces.my});
  principal_gradient_ = {-moment.y / section.iv, moment.x / section.iu};
  gradient_ = RotateToAxes(-section.alpha, principal_gradient_);
}

double SectionStress::NormalStress(Point2D point) const { return axial_ + Dot2(gradient_, point); }

double SectionStress::TorsionBendingEquivalentStress(Point2D point, Point2D torsion_shear) const {
  const double sigma = NormalStress(point);
  // The shears add as vectors before they are squared, so opposed ones cancel.
  const Point2D tau = torsion_shear + shear_;
  return std::sqrt(sigma * sigma + 3 * Dot2(tau, tau));
}

double SectionStress::ClosedFormEquivalentStress(Point2D point) const {
  return TorsionBendingEquivalentStress(point, twist_ * Point2D{point.y, -point.x});
}

LevelCrossings SectionStress::StressLevelCrossingsU(double v, double level) const {
  return Crossings(axial_ + principal_gradient_.y * v, principal_gradient_.x, level);
}

LevelCrossings SectionStress::StressLevelCrossingsV(double u, double level) const {
  return Crossings(axial_ + principal_gradient_.x * u, principal_gradient_.y, level);
}

LevelCrossings SectionStress::Crossings(double stress_at_zero, double slope, double level) const {
  // A level of 100 with a shear of 30 leaves sqrt(10000 - 2700), about 85.4, for the normal
  // stress; the clamp keeps the root real.
  const double sigma = std::sqrt(std::max(0.0, level * level - 3 * Dot2(shear_, shear_)));
  return {(sigma - stress_at_zero) / slope, (-sigma - stress_at_zero) / slope};
}

}  // namespace kalvo
