// The rules by which a constructed entity follows its parents.
#pragma once

#include <array>

#include "core/geometry/entity/entity.h"

namespace kalvo {

enum class EditResult { kNoSolution = -1, kWrongType = 0, kApplied = 1 };

// One parent across an edit; the two are the same entity when it does not change, null for an empty role.
struct ParentChange {
  const Entity* before = nullptr;
  const Entity* after = nullptr;
  // For a line tangent to a circle: that circle before and after the edit.
  const Entity* touched_before = nullptr;
  const Entity* touched_after = nullptr;
};

using ParentChanges = std::array<ParentChange, kRoleCount>;

// Rebuilds the shape of `entity`, a clone of the dependant, so that it keeps what its construction promised.
// On failure the shape is unspecified.
EditResult RecomputeEntity(Entity& entity, const ParentChanges& parents);

}  // namespace kalvo
