// Looking entities up in the contours of a surface.
#include "core/geometry/contour/surface.h"

namespace kalvo {

int FindContourWithItem(const std::vector<Contour>& contours, EntityHandle entity) {
  for (int i = 0; i < std::ssize(contours); ++i) {
    if (ListIndexOf(contours[i], entity) >= 0) return i;
  }
  return -1;
}

bool IsContourEntity(const Surface& surface, EntityHandle entity) {
  return FindContourWithItem(surface.outer, entity) >= 0 || FindContourWithItem(surface.inner, entity) >= 0;
}

}  // namespace kalvo
