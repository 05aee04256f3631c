// The body of an ".mvs" file: a stream of records, each opened by a two-letter tag.
#pragma once

#include "beam/calc/results.h"
#include "beam/model/beam.h"
#include "beam/model/calc_type.h"
#include "core/geometry/view/view_transform.h"
#include "platform/system/bytes.h"

namespace kalvo::beam {

struct BeamDocument {
  Beam beam;
  BeamResults results;
  CalcType calc_type = 0;
};

// Writes nothing for a beam without segments. A failure is left in the writer.
void WriteBeamArchive(ByteWriter& out, const BeamDocument& document, const ViewTransform& view);

// Replaces the beam and all results, and the view's origin, zoom factors and unit. The material, the
// axis, the calculation type and the view stay as they are when the file lacks their records.
// False, changing nothing, when the data are short or damaged.
[[nodiscard]] bool ReadBeamArchive(ByteReader& in, BeamDocument& document, ViewTransform& view);

}  // namespace kalvo::beam
