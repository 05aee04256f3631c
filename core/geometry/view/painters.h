// Paints entities so that the pen tells their state: solid for the drawing proper, dashed for auxiliary
// ones, and a colour each for marked, selected, ordinary and auxiliary. The canvas keeps its state.
#pragma once

#include "core/geometry/entity/drawing.h"
#include "core/geometry/view/editor_colors.h"
#include "core/geometry/view/view_transform.h"

namespace kalvo {

class Canvas;

// An auxiliary line runs across the whole window.
void DrawEntity(Canvas& canvas, const ViewTransform& view, const EditorColors& colors, const Entity& entity);

// In the order of the list.
void DrawEntityList(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                    const Drawing& drawing, const HandleList& list);

// The drawing's auxiliary list, which belongs under its main list.
void DrawAuxEntityList(Canvas& canvas, const ViewTransform& view, const EditorColors& colors,
                       const Drawing& drawing);

}  // namespace kalvo
