// Clipping and hit tests.
#include "truss/view/picking.h"

#include <algorithm>
#include <cmath>

namespace kalvo::truss {
namespace {

// Cuts segments to a square and finds the nodes and rods near a point, working in logical
// coordinates. ClipSegment and SegmentMeetsBox both rest on ClipToSquare: the first returns what
// is left of the segment, the second only whether anything is left. The searches go through the
// model in index order and return indices, which hold only as long as its nodes and rods keep
// their places.
constexpr double kDrawableReach = 65536;

// Cuts the segment to low <= along <= high, one end at a time. A cut end gets the limit itself as that
// coordinate, so the result is inside however far away the ends were.
bool ClipToStrip(Segment& segment, double Position::*along, double Position::*across, double low,
                 double high) {
  // Both ends are copied first, so the second cut still measures along the original line after the
  // first has moved an end.
  const auto [from, to] = segment;
  // Also guards the division below: if both ends share the same coordinate and pass this test,
  // clamping changes neither and no cut is made.
  if (std::max(from.*along, to.*along) < low || std::min(from.*along, to.*along) > high) return false;
  for (Position* end : {&segment.from, &segment.to}) {
    const double limit = std::clamp(end->*along, low, high);
    if (limit == end->*along) continue;
    const Position& other = end == &segment.from ? to : from;
    // Cutting (0, 0) to (10, 20) at x = 5 goes halfway and ends at (5, 10).
    end->*across =
        std::lerp(other.*across, end->*across, (limit - other.*along) / (end->*along - other.*along));
    end->*along = limit;
  }
  return true;
}

std::optional<Segment> ClipToSquare(Segment segment, Position centre, double half) {
  if (!ClipToStrip(segment, &Position::x, &Position::y, centre.x - half, centre.x + half))
    return std::nullopt;
  // Works on what the cut in x has left, so a segment that only passes a corner on the outside is
  // rejected here.
  if (!ClipToStrip(segment, &Position::y, &Position::x, centre.y - half, centre.y + half))
    return std::nullopt;
  return segment;
}

}  // namespace

double Segment::Length() const { return std::hypot(to.x - from.x, to.y - from.y); }

Segment LogicalSegment(const TrussModel& model, const TrussView& view, const TrussRod& rod) {
  return {view.LogicalOf(model.nodes[rod.first]), view.LogicalOf(model.nodes[rod.second])};
}

bool IsDrawable(Position point) {
  return std::abs(point.x) <= kDrawableReach && std::abs(point.y) <= kDrawableReach;
}

std::optional<Segment> ClipSegment(const Segment& segment) {
  return ClipToSquare(segment, {}, kDrawableReach);
}

bool SegmentMeetsBox(const Segment& segment, Position centre, int box) {
  return ClipToSquare(segment, centre, box / 2.0).has_value();
}

std::optional<int> FindNodeAt(const TrussModel& model, const TrussView& view, Position at) {
  for (int i = 0; i < model.NodeCount(); ++i) {
    // The first node in index order within the radius wins, even if a later one is nearer.
    if (Segment{at, view.LogicalOf(model.nodes[i])}.Length() <= kPickRadius) return i;
  }
  return std::nullopt;
}

std::vector<int> NodesInBox(const TrussModel& model, const TrussView& view, Position centre, int box) {
  // Whole division and strict comparisons: a box of 5 gives 2, and a node exactly 2 away is left
  // out.
  const int half = box / 2;
  std::vector<int> found;
  for (int i = 0; i < model.NodeCount(); ++i) {
    const Position node = view.LogicalOf(model.nodes[i]);
    if (std::abs(node.x - centre.x) < half && std::abs(node.y - centre.y) < half) found.push_back(i);
  }
  return found;
}

std::vector<int> RodsInBox(const TrussModel& model, const TrussView& view, Position centre, int box) {
  std::vector<int> found;
  for (int i = 0; i < model.RodCount(); ++i) {
    // A rod with both ends outside is still found if it crosses the box.
    if (SegmentMeetsBox(LogicalSegment(model, view, model.rods[i]), centre, box)) found.push_back(i);
  }
  return found;
}

}  // namespace kalvo::truss
