// Moving and mirroring entities.
#pragma once

#include "core/geometry/entity/drawing.h"

namespace kalvo {

void TranslateEntity(Entity& entity, Point2D offset);

// Leaves the links as they are.
void TranslateAllEntities(Drawing& drawing, const HandleList& entities, Point2D offset);

// An arc keeps running counter-clockwise, so its ends change places together with their nodes.
void MirrorEntity(Entity& entity, const Line2D& axis);

// Mirrors the entities and keeps whatever hangs on the end of an arc on that end.
void MirrorEntityList(Drawing& drawing, const HandleList& entities, const Line2D& axis);

}  // namespace kalvo
