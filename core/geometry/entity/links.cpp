// Cutting and copying the links between entities and their parents.
#include "core/geometry/entity/links.h"

#include <map>
#include <set>

namespace kalvo {
namespace {

using enum ConstructionCode;

// Both codes fix a slope besides the node, and that slope outlives the node; other codes say
// nothing more once their last parent is gone.
ConstructionCode CodeWithoutParents(ConstructionCode code) {
  if (code == kHorizontalThroughNode) return kHorizontalLine;
  return code == kVerticalThroughNode ? kVerticalLine : kFree;
}

// Expects that exactly one link is left. `parent_is_line` matters just for a line and circle
// crossing, where the code alone does not tell which of the two parents stayed. The default serves
// circles that are down to a single point.
ConstructionCode CodeWithOneParent(ConstructionCode code, bool parent_is_line) {
  switch (code) {
    case kAuxCrossPoint:
    case kPointAtLinesCrossing:
      return kPointOnLine;
    case kPointAtCirclesCrossing:
      return kPointOnCircle;
    case kPointAtLineCircleCrossing:
      return parent_is_line ? kPointOnLine : kPointOnCircle;
    case kLineTangentToTwoCircles:
      return kLineTangentToCircle;
    case kCircleTangentToTwoLines:
      return kCircleTangentToLine;
    case kSegmentBetweenNodes:
    case kLineThroughTwoNodes:
      return kSegmentFromNode;
    case kArcWithOneNode:
    case kArcBetweenNodes:
      return kArcWithOneNode;
    default:
      return kCircleFromDiameterEnd;
  }
}

// Detaches the entity, in role order, from each parent for which the predicate holds.
template <class Predicate>
void DetachWhere(Drawing& drawing, EntityHandle entity, Predicate cut) {
  // The parents come as a copy, so the repacking of links inside DetachFromParent does not disturb
  // the loop. A parent that fills two roles loses both on the first visit, and the second visit
  // finds no role and changes nothing.
  for (const EntityHandle parent : GetEntityParents(drawing[entity])) {
    if (parent && cut(parent)) DetachFromParent(drawing, entity, parent);
  }
}

}  // namespace

std::array<EntityHandle, kRoleCount> GetEntityParents(const Entity& entity) {
  return {entity.links[0].entity, entity.links[1].entity, entity.links[2].entity};
}

void SetEntityParent(Entity& entity, EntityHandle parent, int role) {
  // The layout is read from the entity's current code, so a new code has to be set before its
  // parents are stored.
  const int roles = LinkLayoutOf(entity.code).roles;
  if (roles == 1) role = 0;
  if (role >= 0 && role < roles) entity.links[role].entity = parent;
}

int GetParentRole(const Entity& entity, EntityHandle candidate) {
  // Testing the candidate in the condition keeps a default handle from matching an empty role.
  for (int role = 0; candidate && role < kRoleCount; ++role) {
    if (entity.links[role].entity == candidate) return role;
  }
  return -1;
}

ConstructionCode DetachFromParent(Drawing& drawing, EntityHandle handle, EntityHandle parent) {
  Entity& entity = drawing[handle];
  // Taken before the links change, because the turning round at the end depends on which end was
  // lost.
  const int role = GetParentRole(entity, parent);
  if (role < 0) return entity.code;

  // The links that stay move up without gaps: parents A, B, C less B become A, C in roles 0 and 1.
  Links packed = {};
  int remaining = 0;
  for (Link& link : entity.links) {
    if (link.entity == parent) link = {};
    if (link) packed[remaining++] = link;
  }
  if (remaining == 0) {
    entity.code = CodeWithoutParents(entity.code);
  } else if (remaining == 1) {
    entity.code = CodeWithOneParent(entity.code, drawing.ShapeOf<Line2D>(packed[0].entity) != nullptr);
  } else {
    entity.code = kCircleThroughTwoPoints;
  }
  // An arc's roles are its ends, so its remaining node stays in its role.
  if (entity.code != kArcWithOneNode) entity.links = packed;

  // A segment with one node keeps it in role 0, which moves p1. With p1 on A and p2 on B, cutting
  // A packs B into role 0, so the points swap to bring p1 to B. Dependants that named end 1 then
  // have to name end 0.
  Line2D* line = entity.As<Line2D>();
  if (line && entity.code == kSegmentFromNode && role == 0) {
    std::swap(line->p1, line->p2);
    SwapDependantEnds(drawing, handle);
  }
  return entity.code;
}

void DetachFromAll(Drawing& drawing, EntityHandle parent) {
  for (const EntityHandle entity : drawing.AllEntities()) DetachFromParent(drawing, entity, parent);
}

void DetachSetFromOutside(Drawing& drawing, const HandleList& set) {
  const std::set<EntityHandle> members(set.begin(), set.end());
  for (const EntityHandle entity : drawing.AllEntities()) {
    const bool inside = members.contains(entity);
    // True when exactly one side of the link is a member. For the set {A, B}, the links A to X and
    // Y to B are cut, while A to B and Y to X stay.
    DetachWhere(drawing, entity, [&](EntityHandle parent) { return members.contains(parent) != inside; });
  }
}

void SwapDependantEnds(Drawing& drawing, EntityHandle parent) {
  for (const EntityHandle handle : drawing.AllEntities()) {
    Entity& entity = drawing[handle];
    for (Link& link : entity.links) {
      // The end index is flipped just for codes whose links name nodes. An entity tied to both
      // ends has both links flipped.
      if (link.entity == parent && LinkLayoutOf(entity.code).nodes) link.end = link.end == 0 ? 1 : 0;
    }
  }
}

HandleList DuplicateEntities(Drawing& drawing, const HandleList& source) {
  HandleList copies;
  std::map<EntityHandle, EntityHandle> copy_of;
  for (const EntityHandle handle : source) {
    Entity copy = CloneEntity(drawing[handle]);
    ClearEntityMarks(copy);
    copy_of[handle] = copies.emplace_back(drawing.Add(std::move(copy)));
  }
  // Detaching shifts roles and turns lines round, so every link inside the set is rebound before it.
  for (const EntityHandle copy : copies) {
    for (Link& link : drawing[copy].links) {
      // Runs after all copies exist, since a child may stand before its parent in the source.
      // Links to parents outside the source still name them here, until the next step cuts them.
      if (const auto found = copy_of.find(link.entity); found != copy_of.end()) link.entity = found->second;
    }
  }
  DetachSetFromOutside(drawing, copies);
  return copies;
}

}  // namespace kalvo
