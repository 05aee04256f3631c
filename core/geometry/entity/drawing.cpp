// The entity store and the two lists of a drawing.
#include "core/geometry/entity/drawing.h"

#include <stdexcept>
#include <utility>

#include "core/geometry/entity/links.h"

namespace kalvo {

// Entities sit in numbered slots, while the two lists hold only their handles, in order. A new
// entity takes a slot at the back and a removed one leaves its slot empty, so an id is the slot's
// index plus the first id and is not used again. Removing, replacing and deleting a whole list
// share one release step, which detaches dependants while the entity still exists.
HandleList Drawing::AllEntities() const {
  HandleList all = main_;
  all.insert(all.end(), aux_.begin(), aux_.end());
  return all;
}

EntityHandle Drawing::Add(Entity entity) {
  HandleList& list = ListOf(entity);
  return list.emplace_back(Store(std::move(entity)));
}

const Entity& Drawing::operator[](EntityHandle handle) const {
  const Entity* entity = Find(handle);
  if (!entity) throw std::out_of_range("the handle names no entity of the drawing");
  return *entity;
}

Entity& Drawing::operator[](EntityHandle handle) { return const_cast<Entity&>(std::as_const(*this)[handle]); }

std::optional<Point2D> Drawing::NodePoint(const Link& node) const {
  const Entity* entity = Find(node.entity);
  return entity ? GetEntityEndPoint(*entity, node.end) : std::nullopt;
}

bool Drawing::RemoveEntity(EntityHandle handle) {
  if (!Find(handle)) return false;
  Release(handle);
  std::erase(main_, handle);
  std::erase(aux_, handle);
  return true;
}

EntityHandle Drawing::ReplaceEntity(EntityHandle handle, Entity replacement) {
  // The list is chosen first, since the choice reads the old entity's flags, which are gone once
  // its slot is emptied.
  HandleList& list = ListOf((*this)[handle]);
  Release(handle);
  return list.at(ListIndexOf(list, handle)) = Store(std::move(replacement));
}

int Drawing::DeleteAllMainEntities() {
  ClearSurface(surface);
  return DeleteAllEntities(main_);
}

int Drawing::DeleteAllAuxEntities() { return DeleteAllEntities(aux_); }

void Drawing::Clear() {
  // Old ids must not come back: with first id 1 and 5 slots the next id is 6, and handle 5 then
  // falls on slot -1 and finds nothing.
  first_id_ += static_cast<int>(slots_.size());
  slots_.clear();
  main_.clear();
  aux_.clear();
  ClearSurface(surface);
}

EntityHandle Drawing::Store(Entity entity) {
  slots_.emplace_back(std::move(entity));
  return EntityHandle(first_id_ + static_cast<int>(slots_.size()) - 1);
}

void Drawing::Release(EntityHandle handle) {
  DetachFromAll(*this, handle);
  slots_[handle.id() - first_id_].reset();
}

int Drawing::DeleteAllEntities(HandleList& list) {
  const int count = static_cast<int>(list.size());
  for (; !list.empty(); list.pop_back()) Release(list.back());
  return count;
}

}  // namespace kalvo
