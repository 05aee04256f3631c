/*
 * Scales a segment's section values to a place along its taper, and merges supports and clamped
 * ends that coincide into one sorted list.
 */
#include "beam/calc/beam_layout.h"

#include <algorithm>
#include <cmath>

#include "beam/calc/results.h"

namespace kalvo::beam {

SectionValues SectionAt(const Beam& beam, double along) {
  const BeamSegment& segment = *FindSegmentAt(beam, beam.x_left + along);
  const double taper = (along - (segment.x_start - beam.x_left)) / segment.length;
  const double kv = 1 + (segment.scale_v - 1) * taper;
  const double kh = 1 + (segment.scale_h - 1) * taper;
  const SectionProperties& section = segment.section.properties;
  // A second moment grows with the cube of the size in its own direction and linearly with the
  // other. Halfway along a segment with `scale_v` 2 and `scale_h` 1, kv is 1.5 and kh is 1: iu
  // grows 3.375 times, iv 1.5 times.
  return {.iu = section.iu * kv * kv * kv * kh,
          .iv = section.iv * kh * kh * kh * kv,
          .area = section.area,
          .torsion_constant = segment.section.torsional_stiffness / ShearModulus(beam.material)};
}

SectionValues IntervalSection(const Beam& beam, int interval) {
  return SectionAt(beam, (interval + 0.5) * (BeamLength(beam) / kIntervals));
}

std::vector<DistinctSupport> DistinctSupports(const Beam& beam) {
  const double length = BeamLength(beam);
  std::vector<DistinctSupport> distinct;
  // The clamps go in first, so a support at a clamped end merges into the clamp; the sort below
  // then restores the order.
  if (beam.clamped_left) distinct.push_back({SupportKind::kClamped, 0});
  if (beam.clamped_right) distinct.push_back({SupportKind::kClamped, length});
  for (const BeamSupport& support : BeamSupports(beam)) {
    const SupportKind kind =
        support.type == SupportType::kElastic ? SupportKind::kElastic : SupportKind::kRigid;
    const auto same = std::ranges::find_if(distinct, [&](const DistinctSupport& other) {
      return std::abs(other.position - support.position) <= kCoincidence * length;
    });
    if (same == distinct.end()) {
      distinct.push_back({kind, support.position, support.stiffness});
    } else {
      // Relies on SupportKind running from the most to the least yielding.
      same->kind = std::max(same->kind, kind);
      same->stiffness += support.stiffness;
    }
  }
  std::ranges::sort(distinct, {}, &DistinctSupport::position);
  return distinct;
}

}  // namespace kalvo::beam
