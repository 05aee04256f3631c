// The placement rules of the beam model.
#include "beam/model/beam.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kalvo::beam {
namespace {

using SegmentIterator = BeamList<BeamSegment>::iterator;

// Items and supports follow the same rules; a `Carried` names one of a segment's two lists.
template <typename Record>
using Carried = BeamList<Record> BeamSegment::*;

// The rounding that sums and differences of abscissas leave in a position.
double Tolerance(const Beam& beam) { return LeastSegmentLength(beam.x_left, beam.x_right); }

bool SegmentContains(const Beam& beam, const BeamSegment& segment, double position) {
  const double start = segment.x_start - beam.x_left;
  return position >= start - Tolerance(beam) && position <= start + segment.length + Tolerance(beam);
}

// Keeps the first of the candidates that are equally near.
template <typename Record>
class Nearest {
 public:
  void Offer(Record& candidate, double distance) {
    if (distance >= distance_) return;
    distance_ = distance;
    record_ = &candidate;
  }
  Record* record() const { return record_; }

 private:
  Record* record_ = nullptr;
  double distance_ = std::numeric_limits<double>::infinity();
};

template <typename Record>
auto Locate(BeamList<Record>& list, const Record& element) {
  return std::ranges::find_if(list, [&](const Record& each) { return &each == &element; });
}

template <typename Record>
bool Erase(BeamList<Record>& list, const Record& element) {
  const auto found = Locate(list, element);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

template <typename Record>
bool Add(Beam& beam, Carried<Record> list, const Record& record) {
  for (BeamSegment& segment : beam.segments) {
    if (!SegmentContains(beam, segment, record.position)) continue;
    (segment.*list).push_back(record);
    return true;
  }
  return false;
}

template <typename Record>
bool Move(Beam& beam, Carried<Record> list, const Record& element, const Record& record) {
  for (BeamSegment& segment : beam.segments) {
    const auto found = Locate(segment.*list, element);
    if (found == (segment.*list).end()) continue;
    const double offset = record.position - (segment.x_start - beam.x_left);
    if (record.position == element.position || (offset > 0 && offset < segment.length)) {
      *found = record;
    } else {
      (segment.*list).erase(found);
      Add(beam, list, record);
    }
    return true;
  }
  return false;
}

template <typename Record>
bool Remove(Beam& beam, Carried<Record> list, const Record& element) {
  return std::ranges::any_of(beam.segments,
                             [&](BeamSegment& segment) { return Erase(segment.*list, element); });
}

template <typename Record>
std::vector<Record> Collect(const Beam& beam, Carried<Record> list) {
  std::vector<Record> all;
  for (const BeamSegment& segment : beam.segments) {
    all.insert(all.end(), (segment.*list).begin(), (segment.*list).end());
  }
  return all;
}

// Brings the records back onto the beam, and hands those that have left their segment to the right one.
template <typename Record>
void Reattach(Beam& beam, Carried<Record> list) {
  std::vector<Record> strays;
  for (BeamSegment& segment : beam.segments) {
    for (Record& record : segment.*list) record.position = std::clamp(record.position, 0.0, BeamLength(beam));
    (segment.*list).remove_if([&](const Record& record) {
      if (SegmentContains(beam, segment, record.position)) return false;
      strays.push_back(record);
      return true;
    });
  }
  for (const Record& record : strays) Add(beam, list, record);
}

void TrimLoads(Beam& beam) {
  const double end = BeamLength(beam);
  beam.loads.remove_if(
      [&](const DistributedLoad& load) { return std::min(load.x_from, load.x_to) >= end - Tolerance(beam); });
  for (DistributedLoad& load : beam.loads) {
    load.x_from = std::min(load.x_from, end);
    load.x_to = std::min(load.x_to, end);
  }
}

// Restores the beam's invariants after its chain of segments has changed.
void Settle(Beam& beam) {
  beam.x_left = beam.segments.front().x_start;
  beam.x_right = beam.x_left;
  for (BeamSegment& segment : beam.segments) {
    segment.x_start = beam.x_right;
    beam.x_right += segment.length;
  }
  Reattach(beam, &BeamSegment::items);
  Reattach(beam, &BeamSegment::supports);
  TrimLoads(beam);
}

// Moves segments with their items and supports.
void ShiftSegmentsFrom(Beam& beam, SegmentIterator first, double dx) {
  for (auto segment = first; segment != beam.segments.end(); ++segment) {
    segment->x_start += dx;
    for (BeamItem& item : segment->items) item.position += dx;
    for (BeamSupport& support : segment->supports) support.position += dx;
  }
}

// What lay on the part of a segment that was cut off comes to the segment's new end.
template <typename Record>
void KeepOnSegment(Beam& beam, BeamSegment& segment, Carried<Record> list) {
  const double end = segment.x_start - beam.x_left + segment.length;
  for (Record& record : segment.*list) record.position = std::min(record.position, end);
}

// A change of the chain, in positions from the left end: the material between `at` and `at + removed`
// gives way to `inserted` millimetres of new material.
struct Splice {
  double at = 0;
  double removed = 0;
  double inserted = 0;
};

// Where a point of the old material comes to lie. A point on removed material comes to the joint; a
// point at the joint of an insertion goes with the material on its right unless `stays_left`. A point
// within the rounding of a joint keeps its distance from it, so that the two ends of a short load stay apart.
double Spliced(const Splice& splice, double x, bool stays_left, double tolerance) {
  if (x < splice.at - tolerance) return x;
  if (splice.removed == 0) return x <= splice.at + tolerance && stays_left ? x : x + splice.inserted;
  if (x <= splice.at) return x;
  if (x < splice.at + splice.removed) return splice.at;
  return x - splice.removed;
}

// Each end of a load stays on its material point: a load beyond the change moves with its segments, one
// that spans it stretches or shrinks with it, and one that lay wholly on removed material goes with it.
void SpliceLoads(Beam& beam, const Splice& splice) {
  const double tolerance = Tolerance(beam);
  beam.loads.remove_if([&](const DistributedLoad& load) {
    return splice.removed > 0 && std::min(load.x_from, load.x_to) >= splice.at - tolerance &&
           std::max(load.x_from, load.x_to) <= splice.at + splice.removed + tolerance;
  });
  for (DistributedLoad& load : beam.loads) {
    double& lower = load.x_from <= load.x_to ? load.x_from : load.x_to;
    double& upper = load.x_from <= load.x_to ? load.x_to : load.x_from;
    const bool starts_before = lower < splice.at - tolerance;
    lower = Spliced(splice, lower, false, tolerance);
    upper = Spliced(splice, upper, starts_before, tolerance);
  }
}

// The segment whose start is nearest to x, or the end of the list when the right end is nearer still.
SegmentIterator NearestJoint(Beam& beam, double x) {
  const auto distance = [x](const BeamSegment& segment) { return std::abs(x - segment.x_start); };
  const auto nearest = std::ranges::min_element(beam.segments, {}, distance);
  return distance(*nearest) <= std::abs(x - beam.x_right) ? nearest : beam.segments.end();
}

}  // namespace

bool IsOnBeam(const Beam& beam, double position) {
  return std::ranges::any_of(
      beam.segments, [&](const BeamSegment& segment) { return SegmentContains(beam, segment, position); });
}

double LeastSegmentLength(double x_left, double x_right) {
  return 1e-12 * (std::abs(x_left) + std::abs(x_right));
}

const BeamSegment* ShortestSegment(const Beam& beam) {
  const auto shortest = std::ranges::min_element(beam.segments, {}, &BeamSegment::length);
  return shortest == beam.segments.end() ? nullptr : &*shortest;
}

bool KeepsSegmentLengths(const Beam& beam) {
  const BeamSegment* shortest = ShortestSegment(beam);
  return std::isfinite(beam.x_left) && std::isfinite(beam.x_right) &&
         (!shortest || shortest->length > LeastSegmentLength(beam.x_left, beam.x_right));
}

double LeastSegmentLengthWith(const Beam& beam, const BeamSegment& segment, bool existing, double length) {
  double left = beam.x_left;
  double right = beam.x_right;
  if (existing) {
    right += length - segment.length;
  } else if (!BeamIsDefined(beam)) {
    left = segment.x_start;
    right = segment.x_start + length;
  } else {
    // A new segment goes before the left end or lengthens the beam to the right.
    left = std::max(std::abs(left), std::abs(left - length));
    right = std::max(std::abs(right), std::abs(right + length));
  }
  if (!std::isfinite(left) || !std::isfinite(right)) return HUGE_VAL;
  // Laying the chain out again sums the lengths, which may round the ends a little further out.
  return LeastSegmentLength(left, right) * (1 + 1e-9);
}

SegmentLengthFault CheckSegmentLength(const Beam& beam, const BeamSegment& segment, bool existing,
                                      double length) {
  if (!(length > 0)) return SegmentLengthFault::kNotPositive;
  const double least = LeastSegmentLengthWith(beam, segment, existing, length);
  if (std::isinf(least)) return SegmentLengthFault::kTooLong;
  if (!(length > least)) return SegmentLengthFault::kTooShort;
  // A longer beam may lose one of its other segments, or a short load, in the rounding.
  const bool keeps_others = std::ranges::all_of(beam.segments, [&](const BeamSegment& other) {
    return (existing && &other == &segment) || other.length > least;
  });
  const bool keeps_loads = std::ranges::all_of(
      beam.loads, [&](const DistributedLoad& load) { return std::abs(load.x_to - load.x_from) > least; });
  return keeps_others && keeps_loads ? SegmentLengthFault::kNone : SegmentLengthFault::kTooLong;
}

bool HasLoadSpanOn(const Beam& beam, const DistributedLoad& load) {
  return std::abs(load.x_to - load.x_from) > LeastSegmentLength(beam.x_left, beam.x_right);
}

bool ClearBeam(Beam& beam) {
  const bool had_segments = BeamIsDefined(beam);
  beam.segments.clear();
  beam.loads.clear();
  beam.x_left = beam.x_right = 0;
  beam.clamped_left = beam.clamped_right = false;
  return had_segments;
}

const BeamSegment* FindSegmentAt(const Beam& beam, double x) {
  Nearest<const BeamSegment> nearest;
  for (const BeamSegment& segment : beam.segments) {
    nearest.Offer(segment, std::max({segment.x_start - x, x - (segment.x_start + segment.length), 0.0}));
  }
  return nearest.record();
}

BeamSegment* FindSegmentAt(Beam& beam, double x) {
  return const_cast<BeamSegment*>(FindSegmentAt(std::as_const(beam), x));
}

BeamSegment& InsertSegment(Beam& beam, BeamSegment segment) {
  auto before = beam.segments.end();
  if (BeamIsDefined(beam) && segment.x_start + segment.length <= beam.x_left + Tolerance(beam)) {
    before = beam.segments.begin();
    segment.x_start = beam.x_left - segment.length;
  } else if (BeamIsDefined(beam) && segment.x_start < beam.x_right) {
    before = NearestJoint(beam, segment.x_start + segment.length / 2);
    if (before != beam.segments.end()) segment.x_start = before->x_start;
  }
  // The chain is laid out again from the first start, so only the positions need moving here.
  if (before != beam.segments.end()) {
    SpliceLoads(beam, {.at = before->x_start - beam.x_left, .inserted = segment.length});
    ShiftSegmentsFrom(beam, before, segment.length);
  }
  BeamSegment& inserted = *beam.segments.insert(before, std::move(segment));
  Settle(beam);
  return inserted;
}

void SetSegmentLength(Beam& beam, BeamSegment& segment, double length) {
  const auto found = Locate(beam.segments, segment);
  if (found == beam.segments.end() || length == segment.length) return;
  const double change = length - segment.length;
  const double end = segment.x_start - beam.x_left + segment.length;
  const auto next = std::next(found);
  if (change < 0) {
    SpliceLoads(beam, {.at = end + change, .removed = -change});
  } else if (next != beam.segments.end()) {
    SpliceLoads(beam, {.at = end, .inserted = change});
  }
  ShiftSegmentsFrom(beam, next, change);
  segment.length = length;
  KeepOnSegment(beam, segment, &BeamSegment::items);
  KeepOnSegment(beam, segment, &BeamSegment::supports);
  Settle(beam);
}

bool DeleteSegment(Beam& beam, const BeamSegment& segment) {
  const auto found = Locate(beam.segments, segment);
  if (found != beam.segments.end()) {
    SpliceLoads(beam, {.at = segment.x_start - beam.x_left, .removed = segment.length});
    ShiftSegmentsFrom(beam, std::next(found), -segment.length);
    beam.segments.erase(found);
  }
  if (!BeamIsDefined(beam)) {
    ClearBeam(beam);
    return true;
  }
  Settle(beam);
  return false;
}

bool AddBeamItem(Beam& beam, const BeamItem& item) { return Add(beam, &BeamSegment::items, item); }

bool AddBeamSupport(Beam& beam, const BeamSupport& support) {
  return Add(beam, &BeamSegment::supports, support);
}

void AddDistributedLoad(Beam& beam, const DistributedLoad& load) { beam.loads.push_back(load); }

bool MoveBeamItem(Beam& beam, const BeamItem& item, BeamItem record) {
  return Move(beam, &BeamSegment::items, item, record);
}

bool MoveBeamSupport(Beam& beam, const BeamSupport& support, BeamSupport record) {
  return Move(beam, &BeamSegment::supports, support, record);
}

bool RemoveBeamItem(Beam& beam, const BeamItem& item) { return Remove(beam, &BeamSegment::items, item); }

bool RemoveBeamSupport(Beam& beam, const BeamSupport& support) {
  return Remove(beam, &BeamSegment::supports, support);
}

bool RemoveDistributedLoad(Beam& beam, const DistributedLoad& load) { return Erase(beam.loads, load); }

BeamItem* FindNearestItem(Beam& beam, double position, ItemKind kind) {
  Nearest<BeamItem> nearest;
  for (BeamSegment& segment : beam.segments) {
    for (BeamItem& item : segment.items) {
      if (item.kind == kind) nearest.Offer(item, std::abs(position - item.position));
    }
  }
  return nearest.record();
}

BeamSupport* FindNearestSupport(Beam& beam, double position) {
  Nearest<BeamSupport> nearest;
  for (BeamSegment& segment : beam.segments) {
    for (BeamSupport& support : segment.supports)
      nearest.Offer(support, std::abs(position - support.position));
  }
  return nearest.record();
}

DistributedLoad* FindNearestLoad(Beam& beam, double position, LoadPlane plane) {
  Nearest<DistributedLoad> nearest;
  for (DistributedLoad& load : beam.loads) {
    if (load.plane == plane) nearest.Offer(load, std::abs(position - load.x_from));
  }
  return nearest.record();
}

std::vector<BeamItem> BeamItems(const Beam& beam) { return Collect(beam, &BeamSegment::items); }

std::vector<BeamSupport> BeamSupports(const Beam& beam) { return Collect(beam, &BeamSegment::supports); }

}  // namespace kalvo::beam
