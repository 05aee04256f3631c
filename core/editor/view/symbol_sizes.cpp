/*
 * Sizes grow with the zoom but are capped by fractions of the extent.
 */
#include "core/editor/view/symbol_sizes.h"

#include <algorithm>

namespace kalvo {

void UpdateSymbolSizes(SymbolSizes& sizes, double extent, double zoom) {
  sizes.point_fixing_size = 4 * zoom;
  if (extent == 0) return;
  sizes.load_arrow_length = std::min(extent / 15, 25 * zoom);
  sizes.fixing_tick_length = std::min(extent / 40, 3 * zoom);
  // At zoom 1 and extent 30 the tick is 0.75, raised here to 1.
  if (sizes.fixing_tick_length < zoom && extent >= 15 * zoom) sizes.fixing_tick_length = zoom;
  if (extent < 20 * zoom) sizes.point_fixing_size = extent / 5;
}

}  // namespace kalvo
