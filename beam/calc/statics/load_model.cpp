#include "beam/calc/statics/load_model.h"

#include <algorithm>
#include <cmath>

namespace kalvo::beam {
namespace {

constexpr double kClampSpan = 0.001;    // of the length
constexpr double kMomentScale = -1000;  // N m to N mm, reversed

// A force at the very right end is half an interval past it, in the last interval's slot.
void AddRadialForce(const BeamItem& item, StaticLoadModel& model) {
  const double interval = std::floor(item.position / model.Step() + 0.001);
  const int slot = static_cast<int>(std::clamp<double>(interval, 0, kIntervals - 1));
  PointLoad& vertical = model.vertical.forces[slot];
  PointLoad& horizontal = model.horizontal.forces[slot];
  vertical.position = horizontal.position = (interval + 0.5) * model.Step();
  vertical.value -= item.vertical;
  horizontal.value += item.horizontal;
}

void AddItem(const BeamItem& item, StaticLoadModel& model) {
  switch (item.kind) {
    case ItemKind::kRadialForce:
      AddRadialForce(item, model);
      break;
    case ItemKind::kAxialForce:
      model.axial_forces.push_back({item.position, item.modulus});
      break;
    case ItemKind::kBendingMoment:
      model.vertical.moments.push_back({item.position, kMomentScale * item.vertical});
      model.horizontal.moments.push_back({item.position, kMomentScale * item.horizontal});
      break;
    case ItemKind::kTorsionMoment:
      model.torsion_moments.push_back({item.position, kMomentScale * item.modulus});
      break;
    case ItemKind::kInertia:
    case ItemKind::kMass:
      break;
  }
}

// Each interval receives the integral of the load over their overlap.
void AddDistributed(const DistributedLoad& load, StaticLoadModel& model) {
  const bool vertical = load.plane == LoadPlane::kVertical;
  std::vector<PointLoad>& forces = (vertical ? model.vertical : model.horizontal).forces;
  for (int i = 0; i < kIntervals; ++i) {
    const double from = std::max(load.x_from, model.GridPoint(i));
    const double to = std::min(load.x_to, model.GridPoint(i + 1));
    if (to <= from) continue;
    const double along = ((from + to) / 2 - load.x_from) / (load.x_to - load.x_from);
    const double force = (load.q_from + (load.q_to - load.q_from) * along) * (to - from);
    forces[i].position = (i + 0.5) * model.Step();
    forces[i].value += vertical ? -force : force;
  }
}

std::vector<double> CollectSupportPositions(const Beam& beam) {
  const double length = BeamLength(beam);
  std::vector<double> positions;
  for (const DistinctSupport& support : DistinctSupports(beam)) positions.push_back(support.position);
  if (beam.clamped_left) positions.push_back(kClampSpan * length);
  if (beam.clamped_right) positions.push_back(length - kClampSpan * length);
  std::ranges::sort(positions);
  const auto repeats = std::ranges::unique(
      positions, [&](double a, double b) { return std::abs(b - a) <= kCoincidence * length; });
  positions.erase(repeats.begin(), repeats.end());
  return positions;
}

}  // namespace

double SumBefore(const std::vector<PointLoad>& loads, double x) {
  double sum = 0;
  for (const PointLoad& load : loads) sum += load.position < x ? load.value : 0;
  return sum;
}

double SumUpTo(const std::vector<PointLoad>& loads, double x) {
  return SumBefore(loads, std::nextafter(x, HUGE_VAL));
}

StaticLoadModel BuildStaticLoads(const Beam& beam) {
  StaticLoadModel model{.length = BeamLength(beam),
                        .material = beam.material,
                        .clamped_left = beam.clamped_left,
                        .clamped_right = beam.clamped_right,
                        .supports = CollectSupportPositions(beam)};
  model.vertical.forces.resize(kIntervals);
  model.horizontal.forces.resize(kIntervals);
  for (const BeamItem& item : BeamItems(beam)) AddItem(item, model);
  for (const DistributedLoad& load : beam.loads) AddDistributed(WithOrderedEnds(load), model);
  for (int i = 0; i < kIntervals; ++i) model.sections[i] = IntervalSection(beam, i);
  return model;
}

}  // namespace kalvo::beam
