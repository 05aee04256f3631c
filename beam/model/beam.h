// A straight beam or shaft: a contiguous chain of segments with what they carry.
//
// Abscissas (x, x_start, x_left, x_right) are world millimetres of the editor's drawing. Positions of
// items, supports and loads are measured from x_left.
#pragma once

#include <list>
#include <vector>

#include "beam/model/records.h"
#include "beam/model/segment_section.h"

namespace kalvo::beam {

// An element keeps its address for as long as it stays in its list.
template <typename Record>
using BeamList = std::list<Record>;

struct BeamSegment {
  double x_start = 0;
  double length = 0;
  double size = 0;     // the height at which it is drawn
  double scale_h = 1;  // taper: the section's scale at the right end
  double scale_v = 1;
  SegmentSection section{};
  BeamList<BeamItem> items{};
  BeamList<BeamSupport> supports{};
};

// Change the lists through the functions below: they keep the segments contiguous and every item and
// support in a segment that contains its position.
struct Beam {
  double x_left = 0;
  double x_right = 0;
  double axis_y = 0;
  BeamList<BeamSegment> segments;  // from left to right
  BeamList<DistributedLoad> loads;
  Material material;
  bool clamped_left = false;
  bool clamped_right = false;
};

inline bool BeamIsDefined(const Beam& beam) { return !beam.segments.empty(); }
inline double BeamLength(const Beam& beam) { return beam.x_right - beam.x_left; }

// Whether a position lies on the beam, its ends included to within rounding.
bool IsOnBeam(const Beam& beam, double position);

// A segment must be longer than this on a beam that reaches from x_left to x_right. A shorter length is lost
// in the rounding of the abscissas (1e-300 added to 30 gives 30), and positions on it cannot be told apart.
double LeastSegmentLength(double x_left, double x_right);
// Whether both ends are numbers and every segment is longer than the least length: what the segment dialog
// lets a beam become, and so what a stored beam must keep.
bool KeepsSegmentLengths(const Beam& beam);
// The least length of the beam once `segment`, one of its own or a new one (which starts at its x_start on an
// empty beam), has `length`, wherever it is put; infinity when an end would lie beyond the largest number.
double LeastSegmentLengthWith(const Beam& beam, const BeamSegment& segment, bool existing, double length);

// What the load dialog asks of a load's ends on this beam: that they lie further apart than the least length
// of a segment, so that no later shift of the abscissas rounds them together.
bool HasLoadSpanOn(const Beam& beam, const DistributedLoad& load);

// What the segment dialog makes of a length for `segment`, as above: taken, or why not. Too long is also a
// length that would leave another segment, or the span of a load, below the new least length.
enum class SegmentLengthFault { kNone, kNotPositive, kTooShort, kTooLong };
SegmentLengthFault CheckSegmentLength(const Beam& beam, const BeamSegment& segment, bool existing,
                                      double length);
// The shortest of the segments, null when there are none.
const BeamSegment* ShortestSegment(const Beam& beam);

// Keeps only the material and axis_y. Returns whether there were segments.
bool ClearBeam(Beam& beam);

// The segment that contains the abscissa (the left one at a joint), else the nearest; null when empty.
const BeamSegment* FindSegmentAt(const Beam& beam, double x);
BeamSegment* FindSegmentAt(Beam& beam, double x);

// Puts the segment at the joint or end nearest to where its x_start and length place it. Items, supports
// and loads stay on their points of the segments that were there.
BeamSegment& InsertSegment(Beam& beam, BeamSegment segment);

// The following segments move with what they carry. What lay on a part that is cut off comes to the
// segment's new end; loads are cut there, and those that lay wholly on it are removed.
void SetSegmentLength(Beam& beam, BeamSegment& segment, double length);

// Removes the segment with its items, supports and the loads that lie wholly on it, and closes the gap.
// Returns whether the beam is empty.
bool DeleteSegment(Beam& beam, const BeamSegment& segment);

// False, adding nothing, when the position is not on the beam.
bool AddBeamItem(Beam& beam, const BeamItem& item);
bool AddBeamSupport(Beam& beam, const BeamSupport& support);
void AddDistributedLoad(Beam& beam, const DistributedLoad& load);

// These take the very element that a search returned; false when the beam does not hold it. Moving
// replaces it by `record`, and drops it when the new position is not on the beam.
bool MoveBeamItem(Beam& beam, const BeamItem& item, BeamItem record);
bool MoveBeamSupport(Beam& beam, const BeamSupport& support, BeamSupport record);
bool RemoveBeamItem(Beam& beam, const BeamItem& item);
bool RemoveBeamSupport(Beam& beam, const BeamSupport& support);
bool RemoveDistributedLoad(Beam& beam, const DistributedLoad& load);

// The nearest to a position, the first one on a tie; null when there is none. Loads are measured by
// their left bound.
BeamItem* FindNearestItem(Beam& beam, double position, ItemKind kind);
BeamSupport* FindNearestSupport(Beam& beam, double position);
DistributedLoad* FindNearestLoad(Beam& beam, double position, LoadPlane plane);

// Copies of all items or supports, segment by segment, in the order in which they were added.
std::vector<BeamItem> BeamItems(const Beam& beam);
std::vector<BeamSupport> BeamSupports(const Beam& beam);

}  // namespace kalvo::beam
