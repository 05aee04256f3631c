#include "beam/calc/statics/basic_beam.h"

#include <algorithm>

namespace kalvo::beam {
namespace {

double MomentOf(const PointLoad& force, double x) { return force.value * std::max(x - force.position, 0.0); }

}  // namespace

std::array<PointLoad, 2> BasicBeam::BasicBeamReactions(const PlaneLoads& loads) const {
  double total = 0;
  double moment_about_a = 0;
  for (const PointLoad& force : loads.forces) {
    total += force.value;
    moment_about_a += (a_ - force.position) * force.value;
  }
  for (const PointLoad& moment : loads.moments) moment_about_a += moment.value;
  const double right = moment_about_a / (b_ - a_);
  return {PointLoad{a_, -total - right}, PointLoad{b_, right}};
}

Diagram BasicBeam::BasicBeamMoments(const PlaneLoads& loads) const {
  const auto [left, right] = BasicBeamReactions(loads);
  Diagram moments{};
  for (int k = 0; k < kIntervals; ++k) {
    const double x = model_.GridPoint(k);
    for (const PointLoad& force : loads.forces) moments[k] += MomentOf(force, x);
    for (const PointLoad& moment : loads.moments) moments[k] += moment.position <= x ? moment.value : 0;
    moments[k] += MomentOf(left, x) + MomentOf(right, x);
  }
  return moments;
}

Diagram BasicBeam::UnitLoadMoment(double c) const { return BasicBeamMoments({.forces = {{c, 1}}}); }

}  // namespace kalvo::beam
