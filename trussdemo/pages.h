// DOLGDEMO: the explanatory pages of the truss program's guided demonstration.
//
// Each painter covers `client` on the caller's canvas, keeps no state, and leaves the canvas's settings
// as it found them.
#pragma once

#include "platform/graphics/canvas.h"

namespace kalvo::truss {

using PagePainter = void(Canvas& canvas, Rect client);

#pragma GCC visibility push(default)
extern "C" {
PagePainter WELCOME_WINDOW_PAINT1;
PagePainter PRESENTS_WINDOW_PAINT;
PagePainter CALC_PARAMS_PAINT;
PagePainter LETUSSEE_PAINT;
PagePainter STRAIGHT_PAINT;
PagePainter FIRSTOFALL_PAINT;
PagePainter LETSSETNODEMODE_PAINT;
PagePainter LETSSETPIVOTMODE_PAINT;
PagePainter LETSSETFIXTUREMODE_PAINT;
PagePainter LETSSETFORCEMODE_PAINT;
PagePainter PERFCALC_PAINT;
PagePainter ABOUTRES_PAINT;
}
#pragma GCC visibility pop

}  // namespace kalvo::truss
