// World bounding boxes of entities.
#pragma once

#include "core/geometry/entity/drawing.h"

namespace kalvo {

// An infinite line counts by its two stored points.
Box2D EntityBounds(const Entity& entity);

// The union of the boxes; all zero for no entities.
Box2D EntitiesBounds(const Drawing& drawing, const HandleList& entities);

// Whether the entity's box lies in `box`, edges included. An infinite line never does.
bool EntityInsideBox(const Entity& entity, const Box2D& box);

// The extents in axes turned by the angle: u = x cos a + y sin a, v = -x sin a + y cos a.
Box2D RotatedEntityExtents(const Entity& entity, double angle);

// The union of the turned extents; all zero for no entities.
Box2D RotatedEntitiesExtents(const Drawing& drawing, const HandleList& entities, double angle);

}  // namespace kalvo
