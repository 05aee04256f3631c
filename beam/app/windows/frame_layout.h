// What the main window and the section editor do alike when their size changes.
#pragma once

#include "core/geometry/view/view_transform.h"
#include "platform/ui/frame.h"

namespace kalvo::beam {

// The user's resizing returns the view to its origin and to millimetres. A frame that is only finding its
// first size keeps what it was opened with.
inline void ResetViewOnResize(const Frame& frame, ViewTransform& view) {
  if (frame.IsVisible() && !frame.IsAppearing()) SetViewState(view, 0, view.zoom_x, view.zoom_y, {});
}

}  // namespace kalvo::beam
