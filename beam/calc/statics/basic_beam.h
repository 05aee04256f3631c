// The statically determinate system of the force method: the beam simply supported on its two outermost
// supports, or clamped at its only one.
#pragma once

#include "beam/calc/statics/load_model.h"

namespace kalvo::beam {

class BasicBeam {
 public:
  explicit BasicBeam(const StaticLoadModel& model) : a_(model.supports.front()), b_(model.supports.back()) {}

  // What the supports apply to hold the loads: a force at each, and the couple of a single clamp.
  PlaneLoads BasicBeamReactions(const PlaneLoads& loads) const;

  // The loads together with their reactions.
  PlaneLoads Held(PlaneLoads loads) const;

  // The moment at x of a unit force at c, and its derivative by c: the moment of a couple of -1 at c,
  // whose Mohr integral gives the slope where the force's gives the deflection. Between the supports
  // they keep their precision when c is near one.
  double UnitLoadMoment(double c, double x) const;
  double UnitCoupleMoment(double c, double x) const;

  // The moment at x of a unit couple at the left or the right support.
  double EndCoupleMoment(bool left, double x) const;

 private:
  double a_;
  double b_;
};

void Append(PlaneLoads& to, const PlaneLoads& loads);

// The bending moment at x of loads in equilibrium: the moment of all that acts at or to the left of x.
double LoadMomentAt(const PlaneLoads& held, double x);

// The same at the grid points.
Diagram BasicBeamMoments(const StaticLoadModel& model, const PlaneLoads& held);

// The sum of the forces strictly to the left of x.
double ShearBefore(const PlaneLoads& loads, double x);

}  // namespace kalvo::beam
