// Fields that several blocks of an archive share; each serves a ByteReader and a ByteWriter.
#pragma once

#include <iterator>
#include <type_traits>

namespace kalvo {

void PointFields(auto& io, auto& point) {
  io.FiniteF64(point.x);
  io.FiniteF64(point.y);
}

// A 16-bit count of at least `least`, then fields(item) for every item.
void ListFields(auto& io, auto& list, int least, auto fields) {
  auto count = std::ssize(list);
  io.S16(count);
  io.Require(count >= least);
  if constexpr (std::remove_reference_t<decltype(io)>::kReading) {
    list.clear();
    while (std::ssize(list) < count && io.Ok()) fields(list.emplace_back());
  } else {
    for (const auto& item : list) fields(item);
  }
}

// A 16-bit enumerator that must lie in first .. last.
void KindField(auto& io, auto& kind, auto first, auto last) {
  io.S16(kind);
  io.Require(first <= kind && kind <= last);
}

}  // namespace kalvo
