// The links that each construction code has.
#include "core/geometry/entity/construction_code.h"

namespace kalvo {

// The role count also tells AddLinked how many living parents an entity needs before it may carry
// the code.
LinkLayout LinkLayoutOf(ConstructionCode code) {
  using enum ConstructionCode;
  switch (code) {
    case kParallelToLine:
    case kPerpendicularToLine:
    case kLineTangentToCircle:
    case kCircleTangentToLine:
    case kCircleTangentToCircle:
    case kLineThroughCentre:
    case kCircleAroundPoint:
    case kCircleFromDiameterEnd:
    case kPointOnLine:
    case kPointOnCircle:
      return {.roles = 1, .slots = 1};
    case kAuxCrossPoint:
    case kLineTangentToTwoCircles:
    case kCircleTangentToTwoLines:
    case kCircleOnDiameter:
    case kPointAtLinesCrossing:
    case kPointAtCirclesCrossing:
    case kPointAtLineCircleCrossing:
      return {.roles = 2, .slots = 2};
    // Two roles but three slots: the unused third slot gives it the same width as the three-point
    // circle.
    case kCircleThroughTwoPoints:
      return {.roles = 2, .slots = 3};
    case kCircleThroughThreePoints:
      return {.roles = 3, .slots = 3};
    // Each node takes a pair of slots, so one role fills slots 0 and 1.
    case kLineThroughNode:
    case kSegmentFromNode:
    case kHorizontalThroughNode:
    case kVerticalThroughNode:
      return {.roles = 1, .nodes = true, .slots = 2};
    case kSegmentBetweenNodes:
    // Has both roles although one is empty, since the linked node may be at either end.
    case kArcWithOneNode:
    case kArcBetweenNodes:
    case kLineThroughTwoNodes:
      return {.roles = 2, .nodes = true, .slots = 4};
    // Free entities, plain horizontal and vertical lines and unknown numbers have no links.
    default:
      return {};
  }
}

}  // namespace kalvo
