// Damaged copies of a file, for the readers to refuse or survive.
#pragma once

#include <random>

#include "platform/system/bytes.h"

namespace kalvo {

// Calls visit(bytes) with the file cut at every `stride`-th length, the empty file included.
void ForEachTruncation(const Bytes& file, auto visit, std::size_t stride = 1) {
  for (std::size_t size = 0; size < file.size(); size += stride)
    visit(Bytes(file.begin(), file.begin() + size));
}

// Calls visit(bytes) with `count` copies in which one to four bytes are changed; always the same copies.
void ForEachCorruption(const Bytes& file, int count, auto visit) {
  std::mt19937 random(1);
  for (int i = 0; i < count; ++i) {
    Bytes copy = file;
    for (int flips = 0; flips <= i % 4; ++flips) {
      const std::size_t position = random() % copy.size();
      copy[position] ^= 1 + random() % 255;
    }
    visit(copy);
  }
}

}  // namespace kalvo
