// The file form of a drawing. As with every block, a failure is left in the reader or writer, and what a
// failed reader has filled is to be thrown away.
#pragma once

#include "core/geometry/entity/drawing.h"
#include "platform/system/bytes.h"

namespace kalvo {

// The auxiliary list, then the main list, with parents as indices. Polylines and splines have no file form.
void WriteEntityLists(ByteWriter& out, const Drawing& drawing);
// Replaces the whole drawing.
void ReadEntityLists(ByteReader& in, Drawing& drawing);

// The outer contours, then the inner ones.
void WriteSurface(ByteWriter& out, const Drawing& drawing);
// Refuses a contour whose pieces do not join end to end, in their order, into a closed chain.
void ReadSurface(ByteReader& in, Drawing& drawing);
// As it stands in the file, closed or not.
void ReadStoredSurface(ByteReader& in, Drawing& drawing);

// A segment, arc or circle of the main list, as its index there.
void ContourEntityField(ByteWriter& out, const Drawing& drawing, EntityHandle entity);
void ContourEntityField(ByteReader& in, const Drawing& drawing, EntityHandle& entity);

}  // namespace kalvo
