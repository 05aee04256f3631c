// How an entity was built, and the links to the entities it was built from.
#pragma once

#include <array>

#include "core/geometry/entity/handle.h"

namespace kalvo {

// The numbers are stored in files. Any other value behaves like kFree.
enum class ConstructionCode {
  kFree = 0,
  kParallelToLine = 1,
  kPerpendicularToLine = 2,
  kHorizontalLine = 3,
  kVerticalLine = 4,
  kAuxCrossPoint = 5,
  kLineTangentToCircle = 6,
  kLineTangentToTwoCircles = 7,
  kCircleTangentToLine = 8,
  kCircleTangentToTwoLines = 9,
  kCircleTangentToCircle = 10,
  kLineThroughNode = 11,
  kLineThroughCentre = 12,
  kCircleAroundPoint = 13,
  kCircleFromDiameterEnd = 14,
  kCircleOnDiameter = 15,
  kPointOnLine = 16,
  kPointAtLinesCrossing = 17,
  kPointOnCircle = 18,
  kPointAtCirclesCrossing = 19,
  kPointAtLineCircleCrossing = 20,  // the line and the circle in the order they were picked
  kSegmentFromNode = 21,            // the linked end is the first
  kSegmentBetweenNodes = 22,
  kArcWithOneNode = 23,  // role 0 holds the start, role 1 the end; the free end's link is empty
  kArcBetweenNodes = 24,
  kLineThroughTwoNodes = 25,
  kHorizontalThroughNode = 26,
  kVerticalThroughNode = 27,
  kCircleThroughTwoPoints = 28,
  kCircleThroughThreePoints = 29,
};

// A parent. When it is used as a node, `end` names its point as GetEntityEndPoint reads it.
struct Link {
  EntityHandle entity;
  int end = 0;

  explicit operator bool() const { return static_cast<bool>(entity); }
  bool operator==(const Link&) const = default;
};

inline constexpr int kRoleCount = 3;

// Parents by role; the roles that a code does not use are empty.
using Links = std::array<Link, kRoleCount>;

// What a code links to, and how a file lays the links out: role r is slot r, or, for nodes, the
// slots 2r (parent) and 2r + 1 (end index). Slots beyond the roles hold 0.
struct LinkLayout {
  int roles = 0;
  bool nodes = false;
  int slots = 0;
};

LinkLayout LinkLayoutOf(ConstructionCode code);

}  // namespace kalvo
