// The outlines of the selection that follow the mouse while it is moved or copied.
#pragma once

#include "core/editor/editor.h"

namespace kalvo {

// Draws the entities in XOR as they would lie after a shift by the offset.
void DrawRubberCopies(const Editor& editor, Canvas& canvas, const HandleList& entities, Point2D offset);

}  // namespace kalvo
