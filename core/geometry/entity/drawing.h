// A section drawing: its entities in their two lists and the surface marked on them.
#pragma once

#include <deque>
#include <optional>

#include "core/geometry/contour/surface.h"
#include "core/geometry/entity/entity.h"

namespace kalvo {

// An ordinary value. Handles mean the same in a copy, so links, contours and whatever else names entities
// need no rebinding after an assignment. A handle is never given out twice, and a reference to an entity
// stays good until that entity is removed.
class Drawing {
 public:
  // The drawing proper, from which contours are built.
  const HandleList& MainEntityList() const { return main_; }
  // Infinite lines and auxiliary circles and points.
  const HandleList& AuxEntityList() const { return aux_; }
  // The main list followed by the auxiliary list.
  HandleList AllEntities() const;
  bool empty() const { return main_.empty() && aux_.empty(); }

  // Appends a finite entity to the main list, any other to the auxiliary list.
  EntityHandle Add(Entity entity);

  // Null when the handle names no entity (any more).
  const Entity* Find(EntityHandle handle) const {
    const int slot = handle.id() - first_id_;
    return slot >= 0 && slot < std::ssize(slots_) && slots_[slot] ? &*slots_[slot] : nullptr;
  }
  Entity* Find(EntityHandle handle) {
    return const_cast<Entity*>(static_cast<const Drawing*>(this)->Find(handle));
  }

  // For a handle known to be alive, such as one from the lists; throws std::out_of_range for any other.
  const Entity& operator[](EntityHandle handle) const;
  Entity& operator[](EntityHandle handle);

  // The entity's shape; null when the entity is gone or of another type.
  template <class Shape>
  const Shape* ShapeOf(EntityHandle handle) const {
    const Entity* entity = Find(handle);
    return entity ? entity->As<Shape>() : nullptr;
  }

  // The point that a node names; nothing when it names none.
  std::optional<Point2D> NodePoint(const Link& node) const;

  // Detaches the entity's dependants and removes it; false when it is not in the drawing. The caller
  // sees to it that no contour holds the entity.
  bool RemoveEntity(EntityHandle handle);

  // Like RemoveEntity, but a new entity of the same list takes the place of the old one.
  EntityHandle ReplaceEntity(EntityHandle handle, Entity replacement);

  // Remove every entity of one list and return how many there were. The surface goes with the main list.
  int DeleteAllMainEntities();
  int DeleteAllAuxEntities();

  // Empties both lists and the surface.
  void Clear();

  bool operator==(const Drawing&) const = default;

  Surface surface;

 private:
  EntityHandle Store(Entity entity);
  HandleList& ListOf(const Entity& entity) { return entity.finite() ? main_ : aux_; }
  void Release(EntityHandle handle);
  int DeleteAllEntities(HandleList& list);

  std::deque<std::optional<Entity>> slots_;
  int first_id_ = 1;  // of slots_[0]
  HandleList main_;
  HandleList aux_;
};

}  // namespace kalvo
