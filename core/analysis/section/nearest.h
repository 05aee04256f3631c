// The search that every "nearest to the cursor" question comes down to.
#pragma once

#include <iterator>
#include <optional>

namespace kalvo {

// The index of the first item with the smallest distance(item); nothing for no items.
std::optional<int> IndexOfNearest(const auto& items, auto distance) {
  std::optional<int> nearest;
  double least = 0;
  for (int i = 0; i < std::ssize(items); ++i) {
    const double candidate = distance(items[i]);
    if (!nearest || candidate < least) {
      nearest = i;
      least = candidate;
    }
  }
  return nearest;
}

}  // namespace kalvo
