// What lies under a point of the edit view. Everything here is in logical units.
#pragma once

#include <optional>
#include <vector>

#include "truss/view/truss_view.h"

namespace kalvo::truss {

inline constexpr int kPickRadius = 34;  // also the radius of a node's circle
inline constexpr int kDeleteBox = 15 * kLogicalPerPixel;
inline constexpr int kRodPickBox = 11 * kLogicalPerPixel;

struct Segment {
  Position from;
  Position to;

  Position Middle() const { return {(from.x + to.x) / 2, (from.y + to.y) / 2}; }
  double Length() const;
};

Segment LogicalSegment(const TrussModel& model, const TrussView& view, const TrussRod& rod);

// Whether the point lies in the square that reaches well beyond every scroll position. Nothing
// outside it is drawn, so coordinates that get to a canvas fit its integers.
bool IsDrawable(Position point);

// The part of the segment inside that square, if any.
std::optional<Segment> ClipSegment(const Segment& segment);

// Whether the segment has a point in the square of the given side around the centre.
bool SegmentMeetsBox(const Segment& segment, Position centre, int box);

// The first node within the pick radius.
std::optional<int> FindNodeAt(const TrussModel& model, const TrussView& view, Position at);

// The nodes strictly inside, and the rods that meet, the square of the given side; in index order.
std::vector<int> NodesInBox(const TrussModel& model, const TrussView& view, Position centre, int box);
std::vector<int> RodsInBox(const TrussModel& model, const TrussView& view, Position centre, int box);

}  // namespace kalvo::truss
