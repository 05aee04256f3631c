// The colours of the result maps.
#pragma once

#include <optional>

#include "platform/graphics/types.h"

namespace kalvo {

// Each 0..1.
struct RgbShares {
  double red = 0;
  double green = 0;
  double blue = 0;
};

// The wheel starts at magenta: red lies at hue 60, green at 180, blue at 300. Nothing when the hue is
// outside 0..360 or the saturation or the value outside 0..1.
std::optional<RgbShares> HsvToRgb(double hue, double saturation, double value);

// The continuous scale, from blue-violet at 0 through blue, green and red to magenta at 1. Shares
// outside 0..1 are clamped, and NaN counts as 1.
Color ValueToColour(double share);

// The stepped scale, from dark blue at 0 to magenta at 8 and 9. Other steps are clamped.
Color ScaleStepColour(int step);

}  // namespace kalvo
