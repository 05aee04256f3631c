// The face of the main window: three panels that list the kind of bearing, its geometry, and the operating
// conditions beside the oil.
#pragma once

#include "bearing/model/document.h"
#include "platform/graphics/canvas.h"

namespace kalvo::bearing {

// The strip at the top of the client area that the panels leave free.
inline constexpr int kToolBarHeight = 39;

void DrawPanels(Canvas& canvas, Size client, const Document& document);

}  // namespace kalvo::bearing
