// The dialog that shows the geometry of a segment's section.
#pragma once

#include "beam/model/segment_section.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

void ShowSectionParameters(Owner owner, const SegmentSection& section);

}  // namespace kalvo::beam
