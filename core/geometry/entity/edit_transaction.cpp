// An edit of one entity that carries all its dependants along or is refused as a whole.
#include "core/geometry/entity/edit_transaction.h"

#include <map>
#include <set>

#include "core/geometry/entity/links.h"

namespace kalvo {
namespace {

// The new states of the entities that an edit reaches; nothing while one is still to be recomputed.
class Replacements {
 public:
  Replacements(const Drawing& drawing, const HandleList& reached) : drawing_(drawing) {
    // Indexing alone creates an entry without a state, which marks the entity as reached but not
    // yet recomputed.
    for (const EntityHandle handle : reached) states_[handle];
  }

  void Set(EntityHandle handle, Entity state) { states_[handle] = std::move(state); }

  bool IsResolvable(EntityHandle handle) const {
    // A parent outside the map is not touched by the edit and counts as settled, as does an empty
    // link.
    return std::ranges::none_of(GetEntityParents(drawing_[handle]), [&](EntityHandle parent) {
      const auto found = states_.find(parent);
      return found != states_.end() && !found->second;
    });
  }

  // Pairs each parent, and the entity at that parent's own first link, with its state before and
  // after the edit. A role whose parent is not in the drawing keeps its default entry.
  ParentChanges ChangesOf(const Entity& entity) const {
    ParentChanges changes;
    for (int role = 0; role < kRoleCount; ++role) {
      const EntityHandle parent = entity.links[role].entity;
      if (const Entity* before = drawing_.Find(parent)) {
        const EntityHandle touched = before->links[0].entity;
        changes[role] = {before, After(parent), drawing_.Find(touched), After(touched)};
      }
    }
    return changes;
  }

  void Commit(Drawing& drawing) {
    for (auto& [handle, state] : states_) {
      // An entity still without a state was never resolvable and keeps what it has. The others are
      // moved out, so the states serve for one commit.
      if (state) drawing[handle] = std::move(*state);
    }
  }

 private:
  // Falls back on the drawing's own entity when the edit does not reach the handle or has no new
  // state for it yet.
  const Entity* After(EntityHandle handle) const {
    const auto found = states_.find(handle);
    return found != states_.end() && found->second ? &*found->second : drawing_.Find(handle);
  }

  const Drawing& drawing_;
  std::map<EntityHandle, std::optional<Entity>> states_;
};

}  // namespace

// Links point from child to parent, so they are first inverted in one pass over both lists and
// then walked with a stack.
HandleList CollectDependants(const Drawing& drawing, EntityHandle entity) {
  std::map<EntityHandle, HandleList> children;
  for (const EntityHandle child : drawing.AllEntities()) {
    for (const EntityHandle parent : GetEntityParents(drawing[child])) {
      if (parent) children[parent].push_back(child);
    }
  }
  HandleList dependants;
  std::set<EntityHandle> seen;
  for (HandleList stack{entity}; !stack.empty();) {
    const EntityHandle next = stack.back();
    stack.pop_back();
    // Checked on popping, because an entity with two parents may be stacked twice; this also ends
    // the walk in a ring.
    if (!seen.insert(next).second) continue;
    dependants.push_back(next);
    const HandleList& own = children[next];
    // Pushed in reverse so that the first child is popped first. If A has children B and C, and D
    // hangs on both, the result is A, B, D, C: D comes before its parent C, so this order alone
    // does not suit recomputing.
    stack.insert(stack.end(), own.rbegin(), own.rend());
  }
  return dependants;
}

EditResult ApplyEntityEdit(Drawing& drawing, EntityHandle entity, const Entity& edited) {
  HandleList pending = CollectDependants(drawing, entity);
  Replacements replacements(drawing, pending);
  replacements.Set(entity, CloneEntity(edited));
  // The walk starts at the edited entity, so it is at the front; its state is already set.
  pending.erase(pending.begin());

  // Entities in a ring of links, which only a damaged file can hold, never become resolvable and stay put.
  const auto resolvable = [&](EntityHandle handle) { return replacements.IsResolvable(handle); };
  // The search restarts from the front each round, since settling one entity can free another that
  // stands before it.
  for (auto next = std::ranges::find_if(pending, resolvable); next != pending.end();
       next = std::ranges::find_if(pending, resolvable)) {
    Entity clone = CloneEntity(drawing[*next]);
    const EditResult result = RecomputeEntity(clone, replacements.ChangesOf(clone));
    // Nothing has been written to the drawing yet, so returning here is all the undoing that a
    // refusal needs.
    if (result != EditResult::kApplied) return result;
    replacements.Set(*next, std::move(clone));
    pending.erase(next);
  }
  replacements.Commit(drawing);
  return EditResult::kApplied;
}

EditResult ApplyReversingArcEdit(Drawing& drawing, EntityHandle arc, Entity edited) {
  // Swaps the arc's end points, not its angles, and the ends its dependants name. Doing it twice
  // restores both, which is how a refused edit is undone. The entity must be an arc, or std::get
  // throws.
  const auto reverse = [&] {
    ArcShape& shape = std::get<ArcShape>(drawing[arc].shape);
    std::swap(shape.start, shape.end);
    SwapDependantEnds(drawing, arc);
  };
  std::swap(edited.links[0], edited.links[1]);
  // Done before the edit, so that dependants compare the old and the new arc with matching ends.
  reverse();
  const EditResult result = ApplyEntityEdit(drawing, arc, edited);
  if (result != EditResult::kApplied) reverse();
  return result;
}

bool HasSoundConstruction(const Drawing& drawing, const Entity& entity) {
  if (LinkLayoutOf(entity.code).roles == 0) return true;
  Entity trial = entity;
  // With no entity reached, each parent's state after the edit is its present one, so this is a
  // trial run on a copy with nothing moved. Failures other than a wrong type do not count against
  // the construction.
  return RecomputeEntity(trial, Replacements(drawing, {}).ChangesOf(entity)) != EditResult::kWrongType;
}

}  // namespace kalvo
