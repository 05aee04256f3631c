// An edit of one entity that carries all its dependants along or is refused as a whole.
#pragma once

#include "core/geometry/entity/drawing.h"
#include "core/geometry/entity/recompute.h"

namespace kalvo {

// The entity followed by its direct and indirect dependants, each once, depth first.
HandleList CollectDependants(const Drawing& drawing, EntityHandle entity);

// Gives the entity the state of `edited` (a CloneEntity of it with a new shape) and recomputes its
// dependants. Any result but kApplied is that of the first rule that failed and leaves the drawing as it
// was. The surface is the caller's to drop.
EditResult ApplyEntityEdit(Drawing& drawing, EntityHandle entity, const Entity& edited);

// The same for an arc whose ends change places in the edit: its nodes and its dependants stay with the
// ends they were on.
EditResult ApplyReversingArcEdit(Drawing& drawing, EntityHandle arc, Entity edited);

// Whether the entity and its parents have the types that its construction requires. Only a damaged file
// can break this.
bool HasSoundConstruction(const Drawing& drawing, const Entity& entity);

}  // namespace kalvo
