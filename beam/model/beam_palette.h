// The colours in which a beam is drawn.
#pragma once

#include "platform/graphics/types.h"

namespace kalvo::beam {

inline constexpr int kBuiltInPaletteCount = 4;

struct BeamPalette {
  int number = 0;  // of the built-in palette that it started from
  Color background;
  Color rubber;  // drawn in XOR
  Color text;
  Color text_background;
  Color segment_filling;
  Color segment_border;
  Color axial_line;
  Color grid;
  Color force;
  Color bases;

  bool operator==(const BeamPalette&) const = default;
};

// A number that names no built-in palette gives the first.
BeamPalette BuiltInBeamPalette(int number);

}  // namespace kalvo::beam
