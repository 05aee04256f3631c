// The beam as all its calculations see it: section values along the axis, and its distinct supports.
#pragma once

#include <vector>

#include "beam/model/beam.h"

namespace kalvo::beam {

// Supports nearer to each other than this fraction of the beam's length are one support.
inline constexpr double kCoincidence = 1e-9;

// MPa.
inline double ShearModulus(const Material& material) { return material.young / (2 * (1 + material.poisson)); }

struct SectionValues {
  double iu = 0;                // mm^4, resists bending in the vertical plane
  double iv = 0;                // mm^4, in the horizontal plane
  double area = 0;              // mm^2
  double torsion_constant = 0;  // mm^4: the torsional stiffness over the shear modulus

  double SecondMoment(LoadPlane plane) const { return plane == LoadPlane::kVertical ? iu : iv; }
};

// The section at `along` mm from the left end. Taper scales the second moments only; past the right end
// the last segment's taper goes on.
SectionValues SectionAt(const Beam& beam, double along);

// The section at the middle of an interval.
SectionValues IntervalSection(const Beam& beam, int interval);

// From the most to the least yielding.
enum class SupportKind { kElastic, kRigid, kClamped };

struct DistinctSupport {
  SupportKind kind = SupportKind::kRigid;
  double position = 0;   // mm from the left end
  double stiffness = 0;  // N/mm, of an elastic one
};

// The supports and clamped ends from left to right. Of coincident ones the stiffest kind stays, and
// springs add up.
std::vector<DistinctSupport> DistinctSupports(const Beam& beam);

}  // namespace kalvo::beam
