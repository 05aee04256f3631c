// How far the construction under way has got, and what it holds.
#pragma once

#include <array>

#include "core/editor/tool_state.h"
#include "core/geometry/entity/construction_code.h"
#include "core/geometry/entity/handle.h"

namespace kalvo {

// A tool keeps all its state here or in the click buffer, so that ending a construction is one assignment.
struct ToolContext {
  int step = 0;           // 0: nothing taken
  int arc_direction = 0;  // 0 not chosen yet, +1 clockwise, -1 counter-clockwise
  // The entities held, each with its node or piece; see HoldPick.
  std::array<Link, 3> picks = {};

  // The entities being moved or copied.
  HandleList work_list = {};

  // The edit tool's entity and the state whose rules serve it; kNone goes by the entity's type.
  Link edit_entity = {};
  ToolState edit_kind = ToolState::kNone;
};

}  // namespace kalvo
