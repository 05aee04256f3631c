// The name by which entities, contours and tools refer to an entity of a drawing.
#pragma once

#include <algorithm>
#include <compare>
#include <vector>

namespace kalvo {

// Resolves to nothing once the entity is gone, and to the same entity in every copy of its drawing.
// A default handle names no entity.
class EntityHandle {
 public:
  constexpr EntityHandle() = default;
  constexpr explicit EntityHandle(int id) : id_(id) {}

  constexpr int id() const { return id_; }
  constexpr explicit operator bool() const { return id_ != 0; }
  constexpr auto operator<=>(const EntityHandle&) const = default;

 private:
  int id_ = 0;
};

using HandleList = std::vector<EntityHandle>;

// The first index that holds the handle, -1 when there is none.
inline int ListIndexOf(const HandleList& list, EntityHandle handle) {
  const auto found = std::find(list.begin(), list.end(), handle);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// The handle at the index; no entity for an index outside the list.
inline EntityHandle ListGet(const HandleList& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : EntityHandle();
}

}  // namespace kalvo
