// Cutting and copying the links between entities and their parents.
#pragma once

#include <array>

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// The parents by role; roles without one name no entity.
std::array<EntityHandle, kRoleCount> GetEntityParents(const Entity& entity);

// Stores the parent of a role and keeps its end index. A code with one parent takes any role as its
// only one; other roles that the code does not have are ignored.
void SetEntityParent(Entity& entity, EntityHandle parent, int role);

// The first role whose parent is the candidate, -1 when there is none.
int GetParentRole(const Entity& entity, EntityHandle candidate);

// Cuts the link from `entity` to `parent` and downgrades the construction to what the remaining parents
// still define; returns the resulting code. A line that loses the node of its first end is turned end for
// end, and the entities that hang on its ends keep their points.
ConstructionCode DetachFromParent(Drawing& drawing, EntityHandle entity, EntityHandle parent);

// Detaches every entity of the drawing from `parent`.
void DetachFromAll(Drawing& drawing, EntityHandle parent);

// Cuts, both ways, every link between a member of the set and an entity outside it.
void DetachSetFromOutside(Drawing& drawing, const HandleList& set);

// After the two ends of a line or arc have changed places: makes its dependants name the other end.
void SwapDependantEnds(Drawing& drawing, EntityHandle parent);

// Adds an unselected copy of each source entity to the drawing and returns the copies in the same order.
// They keep the constructions among themselves and are free of everything else.
HandleList DuplicateEntities(Drawing& drawing, const HandleList& source);

}  // namespace kalvo
