// The scheme of a beam, for the screen and for paper.
#pragma once

#include "beam/model/beam.h"
#include "beam/model/beam_palette.h"
#include "core/geometry/view/view_transform.h"
#include "platform/graphics/canvas.h"

namespace kalvo::beam {

// The canvas must carry the view's mapping. Symbols, pens and labels are sized in millimetres of the
// view's client area (client_width_mm), so they look the same at any zoom and resolution.
void DrawBeam(Canvas& canvas, const ViewTransform& view, const Beam& beam, const BeamPalette& palette);

}  // namespace kalvo::beam
