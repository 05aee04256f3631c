// The sizes at which loads and fixings are drawn.
#pragma once

namespace kalvo {

// In world millimetres.
struct SymbolSizes {
  double load_arrow_length = 8;
  double fixing_tick_length = 3;
  double point_fixing_size = 4;
};

// Keeps the symbols legible on screen yet small beside the surface. `extent` is the larger side of the
// surface's box, 0 when there is none; `zoom` is in world millimetres to a millimetre of screen.
void UpdateSymbolSizes(SymbolSizes& sizes, double extent, double zoom);

}  // namespace kalvo
