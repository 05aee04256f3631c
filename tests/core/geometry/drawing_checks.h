// Small drawings for tests, and the invariant that every operation on a drawing must keep.
#pragma once

#include <gtest/gtest.h>

#include "core/geometry/entity/builders.h"
#include "core/geometry/entity/edit_transaction.h"
#include "tests/core/geometry/point_matchers.h"

namespace kalvo {

// Four sides, counter-clockwise from the corner `p`, each linked to the one before as the editor does it.
inline HandleList AddRectangle(Drawing& drawing, Point2D p, Point2D q) {
  const EntityHandle bottom = BuildSegmentBetweenNodes(drawing, {p, {q.x, p.y}}, {}, {});
  const EntityHandle right = BuildSegmentBetweenNodes(drawing, {{q.x, p.y}, q}, {bottom, 1}, {});
  const EntityHandle top = BuildSegmentBetweenNodes(drawing, {q, {p.x, q.y}}, {right, 1}, {});
  return {bottom, right, top, BuildSegmentBetweenNodes(drawing, {{p.x, q.y}, p}, {top, 1}, {bottom, 0})};
}

// A square lattice of unit segments with that many cells a side, its corner at the origin.
inline void AddLattice(Drawing& drawing, int cells) {
  for (double across = 0; across <= cells; ++across) {
    for (double along = 0; along < cells; ++along) {
      drawing.Add(NewSegmentEntity({{along, across}, {along + 1, across}}));
      drawing.Add(NewSegmentEntity({{across, along}, {across, along + 1}}));
    }
  }
}

template <class Shape>
Shape ShapeOf(const Drawing& drawing, EntityHandle entity) {
  return std::get<Shape>(drawing[entity].shape);
}

template <class Shape>
EditResult Reshape(Drawing& drawing, EntityHandle entity, const Shape& shape) {
  Entity edited = CloneEntity(drawing[entity]);
  edited.shape = shape;
  return ApplyEntityEdit(drawing, entity, edited);
}

// Every parent is alive and of the right type, linked ends lie on their nodes, contours hold living entities.
inline testing::AssertionResult LinksAreValid(const Drawing& drawing) {
  for (const EntityHandle handle : drawing.AllEntities()) {
    const Entity& entity = drawing[handle];
    const auto failure = [&] {
      return testing::AssertionFailure()
             << "entity " << handle.id() << " of code " << static_cast<int>(entity.code);
    };
    if (!HasSoundConstruction(drawing, entity)) return failure() << " has an unfit parent";
    const LinkLayout layout = LinkLayoutOf(entity.code);
    for (int role = 0; role < kRoleCount; ++role) {
      const Link& link = entity.links[role];
      if (!link) continue;
      if (role >= layout.roles || !drawing.Find(link.entity)) return failure() << " has a stale link";
      const int end = entity.code == ConstructionCode::kVerticalThroughNode ? 1 : role;
      if (layout.nodes && GetEntityEndPoint(entity, end) != drawing.NodePoint(link))
        return failure() << " is off its node";
    }
  }
  for (const auto* contours : {&drawing.surface.outer, &drawing.surface.inner}) {
    for (const Contour& contour : *contours) {
      if (!std::ranges::all_of(contour, [&](EntityHandle item) { return drawing.Find(item); })) {
        return testing::AssertionFailure() << "a contour holds a deleted entity";
      }
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace kalvo
