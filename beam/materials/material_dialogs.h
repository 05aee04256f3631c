// The dialogs of the beam's material and of a segment's section parameters.
#pragma once

#include "beam/materials/material_database.h"
#include "beam/model/records.h"
#include "beam/model/segment_section.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

// The material changes only when the dialog ends with OK.
void RunMaterialDialog(Owner owner, MaterialDatabase& database, Material& material);

void ShowSectionParameters(Owner owner, const SegmentSection& section);

}  // namespace kalvo::beam
