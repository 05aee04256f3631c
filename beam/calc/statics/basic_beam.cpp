/*
 * Puts loads into equilibrium on the basic beam and gives the bending moments and shear that
 * follow. Held adds the reactions to a set of loads, and LoadMomentAt and BasicBeamMoments need
 * that completed set, because they sum only what acts up to x. The moments of unit loads come in
 * closed form instead, with their reactions already worked in.
 */
#include "beam/calc/statics/basic_beam.h"

#include <algorithm>

namespace kalvo::beam {

PlaneLoads BasicBeam::BasicBeamReactions(const PlaneLoads& loads) const {
  double total = 0;
  double moment_about_a = 0;
  for (const PointLoad& force : loads.forces) {
    total += force.value;
    moment_about_a += (a_ - force.position) * force.value;
  }
  for (const LinearLoad& load : loads.spread) {
    const double resultant = load.ForceBefore(load.to);
    total += resultant;
    // The moment about the load's own end is carried over to a by the resultant times the distance
    // between them.
    moment_about_a += (a_ - load.to) * resultant + load.MomentAbout(load.to);
  }
  for (const PointLoad& moment : loads.moments) moment_about_a += moment.value;
  if (a_ == b_) return {.forces = {{a_, -total}}, .moments = {{a_, -moment_about_a}}};
  // The moment about b must vanish: a force of 10 at 3 on supports at 0 and 10 has the moment -30
  // about a, so the right support gives -3 and the left one -7.
  const double right = moment_about_a / (b_ - a_);
  return {.forces = {{a_, -total - right}, {b_, right}}};
}

double BasicBeam::UnitLoadMoment(double c, double x) const {
  // Products of distances leave no large terms to cancel: c = 4 on supports at 0 and 10 gives -6 *
  // 2 / 10 = -1.2 at x = 2.
  if (a_ < c && c < b_) {
    if (x <= a_ || x >= b_) return 0;
    return x <= c ? -(b_ - c) * (x - a_) / (b_ - a_) : -(c - a_) * (b_ - x) / (b_ - a_);
  }
  const double load = std::max(x - c, 0.0);
  // A single clamp holds the force by a reaction of -1 and a couple of c - a.
  if (a_ == b_) return x >= a_ ? load - (x - a_) + (c - a_) : load;
  const double r = (c - a_) / (b_ - a_);
  return load - (1 - r) * std::max(x - a_, 0.0) - r * std::max(x - b_, 0.0);
}

double BasicBeam::UnitCoupleMoment(double c, double x) const {
  const double load = x > c ? -1 : 0;
  if (a_ == b_) return x >= a_ ? load + 1 : load;
  return load + (std::max(x - a_, 0.0) - std::max(x - b_, 0.0)) / (b_ - a_);
}

double BasicBeam::EndCoupleMoment(bool left, double x) const {
  // The couple at b brings the diagram back to 0 there, so b is excluded, while at a the left
  // couple already counts in full.
  if (x < a_ || x >= b_) return 0;
  return left ? (b_ - x) / (b_ - a_) : -(x - a_) / (b_ - a_);
}

void Append(PlaneLoads& to, const PlaneLoads& loads) {
  to.forces.insert(to.forces.end(), loads.forces.begin(), loads.forces.end());
  to.spread.insert(to.spread.end(), loads.spread.begin(), loads.spread.end());
  to.moments.insert(to.moments.end(), loads.moments.begin(), loads.moments.end());
}

PlaneLoads BasicBeam::Held(PlaneLoads loads) const {
  Append(loads, BasicBeamReactions(loads));
  return loads;
}

double LoadMomentAt(const PlaneLoads& held, double x) {
  double moment = 0;
  for (const PointLoad& force : held.forces) moment += force.value * std::max(x - force.position, 0.0);
  for (const LinearLoad& load : held.spread) moment += load.MomentAbout(x);
  for (const PointLoad& couple : held.moments) moment += couple.position <= x ? couple.value : 0;
  return moment;
}

double ShearBefore(const PlaneLoads& loads, double x) {
  double shear = SumBefore(loads.forces, x);
  for (const LinearLoad& load : loads.spread) shear += load.ForceBefore(x);
  return shear;
}

Diagram BasicBeamMoments(const StaticLoadModel& model, const PlaneLoads& held) {
  Diagram moments{};
  for (int k = 0; k < kIntervals; ++k) moments[k] = LoadMomentAt(held, model.GridPoint(k));
  return moments;
}

}  // namespace kalvo::beam
