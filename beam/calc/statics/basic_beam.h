// The statically determinate system of the force method: the beam on its two outermost supports.
#pragma once

#include "beam/calc/statics/load_model.h"

namespace kalvo::beam {

class BasicBeam {
 public:
  explicit BasicBeam(const StaticLoadModel& model)
      : model_(model), a_(model.supports.front()), b_(model.supports.back()) {}

  // The reactions of the left and the right support, in the sense of the loads.
  std::array<PointLoad, 2> BasicBeamReactions(const PlaneLoads& loads) const;

  // The bending moment at the grid points: the moment of all that acts at or to the left of each.
  Diagram BasicBeamMoments(const PlaneLoads& loads) const;

  // The same under a unit force at c: (x - c)+ - (1 - r) (x - a)+ - r (x - b)+ with r = (c - a) / (b - a).
  Diagram UnitLoadMoment(double c) const;

 private:
  const StaticLoadModel& model_;
  double a_;
  double b_;
};

}  // namespace kalvo::beam
