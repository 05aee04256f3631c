// The steps of which the construction tools are made.
//
// A tool keeps the position of pick i in click i. The moving point of its rubber band is the cursor itself.
#pragma once

#include "core/editor/editor.h"
#include "core/geometry/view/previews.h"

namespace kalvo {

// Each of these takes what is nearest to the cursor as the pick of that index. When there is nothing to
// take, it changes nothing and returns false.
bool TakeNode(Editor& editor, int index);
bool TakePointEntity(Editor& editor, int index, EntityHandle except = {});
bool TakeAuxLine(Editor& editor, int index, EntityHandle except = {});
bool TakeCircle(Editor& editor, int index, EntityHandle except = {});

// The nearest node when snapping, else the cursor's own position with no pick.
bool TakePosition(Editor& editor, int index, bool snap);

EntityHandle HeldEntity(const Editor& editor, int index);
// For a pick taken by TakeAuxLine or TakeCircle.
Line2D HeldLine(const Editor& editor, int index);
Circle2D HeldCircle(const Editor& editor, int index);

// What the cursor chooses on the line or the circle held as the first pick.
Point2D CursorOnLine(const Editor& editor);
Point2D CursorOnCircle(const Editor& editor);
Line2D PerpendicularAtCursor(const Editor& editor);
Line2D ParallelAtCursor(const Editor& editor);
Line2D RadiusAtCursor(const Editor& editor);

// The pen of what will be built with these flags.
RubberBand BandFor(const Editor& editor, Canvas& canvas, EntityFlags flags);

// A click handler that takes the first pick at step 0 and calls `then` at every later step.
ToolHandler PickThen(std::function<bool(Editor&)> take_first, ToolHandler then);
bool TakeFirstNode(Editor& editor);
bool TakeFirstPointEntity(Editor& editor);
bool TakeFirstAuxLine(Editor& editor);
bool TakeFirstCircle(Editor& editor);

// A move handler that shows these measures of the preview from that step on.
ToolHandler ShowReadout(Readout readout, int from_step = 1);

}  // namespace kalvo
