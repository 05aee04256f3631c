// What the edit tool makes of an entity at the cursor's position.
#pragma once

#include "core/editor/editor.h"

namespace kalvo {

// The edit tool's steps. Those before kChooseHandle mean what they mean to the tool that built the entity.
namespace edit_step {
inline constexpr int kChooseHandle = 3;
inline constexpr int kMoveStart = 4;  // of a segment or an arc; the rim of a circle
inline constexpr int kMoveEnd = 5;
inline constexpr int kMoveCentre = 6;
}  // namespace edit_step

struct Draft {
  Entity entity;
  int error = 0;          // the editor's string that says why the new shape is refused
  bool reversed = false;  // an arc whose ends have changed places
};

// The state whose rules serve the entity: kNone for one that is changed by its handles, and kEdit for one
// whose construction leaves nothing free.
ToolState EditKindOfCode(const Entity& entity);

// The entity under the edit tool as it would become.
Draft RebuildEditedEntity(const Editor& editor);

// For an arc one of whose ends is being moved: the other end.
Point2D KeptArcEnd(const ArcShape& arc, int step);

}  // namespace kalvo
