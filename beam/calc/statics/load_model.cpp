/*
 * Turns the beam into the loads, supports and section pieces that the static calculation works on,
 * and supplies the sums over those loads. BuildStaticLoads fixes the length first, because the
 * section pieces are cut by it, and sorts items and distributed loads into bending planes, torsion
 * and axial force. Sign and unit changes happen while the loads are added, so the sums below take
 * the values as they stand.
 */
#include "beam/calc/statics/load_model.h"

#include <algorithm>
#include <cmath>

namespace kalvo::beam {
namespace {

constexpr double kMomentScale = -1000;  // N m to N mm, reversed

// The vertical forces are reversed.
void AddItem(const BeamItem& item, StaticLoadModel& model) {
  // A bending moment of 2 N m is stored as -2000 N mm, whereas axial and horizontal forces keep
  // their sign. Inertias and masses add no static load.
  switch (item.kind) {
    case ItemKind::kRadialForce:
      if (item.vertical != 0) model.vertical.forces.push_back({item.position, -item.vertical});
      if (item.horizontal != 0) model.horizontal.forces.push_back({item.position, item.horizontal});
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

void AddDistributed(const DistributedLoad& load, StaticLoadModel& model) {
  // An empty stretch has to go, since ForceBefore and MomentAbout divide by its length.
  if (load.x_to <= load.x_from) return;
  const bool vertical = load.plane == LoadPlane::kVertical;
  const double sign = vertical ? -1 : 1;
  (vertical ? model.vertical : model.horizontal)
      .spread.push_back({load.x_from, load.x_to, sign * load.q_from, sign * load.q_to});
}

// The order is taken over as delivered; BasicBeam relies on it when it takes the first and last
// support as the outermost.
std::vector<double> CollectSupportPositions(const Beam& beam) {
  std::vector<double> positions;
  for (const DistinctSupport& support : DistinctSupports(beam)) positions.push_back(support.position);
  return positions;
}

std::vector<SectionPiece> SectionPieces(const Beam& beam, double length) {
  std::vector<double> cuts;
  // The same expression as in GridPoint, so that each grid point falls exactly on a cut.
  for (int k = 0; k <= kIntervals; ++k) cuts.push_back(k * length / kIntervals);
  for (const BeamSegment& segment : beam.segments) {
    const double joint = segment.x_start - beam.x_left;
    // A joint at 101 on a beam of 250 with 100 intervals splits the piece 100..102.5 in two, whose
    // sections are read at 100.5 and 101.75. Joints at the ends need no cut of their own.
    if (joint > 0 && joint < length) cuts.push_back(joint);
  }
  std::ranges::sort(cuts);
  cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
  std::vector<SectionPiece> pieces;
  for (std::size_t j = 0; j + 1 < cuts.size(); ++j)
    pieces.push_back({cuts[j], cuts[j + 1], SectionAt(beam, (cuts[j] + cuts[j + 1]) / 2)});
  return pieces;
}

}  // namespace

double LinearLoad::ForceBefore(double x) const {
  if (x <= from) return 0;
  const double slope = (q_to - q_from) / (to - from);
  // Past the end of the load u stays at its full length, so the force stops growing.
  const double u = std::min(x, to) - from;
  return q_from * u + slope * u * u / 2;
}

double LinearLoad::MomentAbout(double x) const {
  if (x <= from) return 0;
  const double slope = (q_to - q_from) / (to - from);
  const double u = std::min(x, to) - from;
  // The lever is not cut off at the end of the load as u is: a uniform load of 2 over 0..10 has at
  // x = 15 the moment 2 * (15 * 10 - 50) = 200, its resultant 20 times the 10 from its middle.
  const double lever = x - from;
  return q_from * (lever * u - u * u / 2) + slope * (lever * u * u / 2 - u * u * u / 3);
}

double SumBefore(const std::vector<PointLoad>& loads, double x) {
  double sum = 0;
  for (const PointLoad& load : loads) sum += load.position < x ? load.value : 0;
  return sum;
}

double SumUpTo(const std::vector<PointLoad>& loads, double x) {
  // No double lies between x and its successor, so being below the successor means being at or
  // below x.
  return SumBefore(loads, std::nextafter(x, HUGE_VAL));
}

StaticLoadModel BuildStaticLoads(const Beam& beam) {
  StaticLoadModel model{.length = BeamLength(beam),
                        .material = beam.material,
                        .clamped_left = beam.clamped_left,
                        .clamped_right = beam.clamped_right,
                        .supports = CollectSupportPositions(beam)};
  for (const BeamItem& item : BeamItems(beam)) AddItem(item, model);
  for (const DistributedLoad& load : beam.loads) AddDistributed(WithOrderedEnds(load), model);
  model.pieces = SectionPieces(beam, model.length);
  return model;
}

}  // namespace kalvo::beam
