// The printed report: the beam's scheme, a page for each segment's section, and the tables.
#pragma once

#include "beam/calc/results.h"
#include "beam/model/beam.h"
#include "beam/model/beam_palette.h"
#include "platform/graphics/print_job.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

// Asks for the printer first. Does nothing for a beam without segments.
void PrintBeamReport(Owner owner, Printer& printer, const Beam& beam, const BeamResults& results,
                     const BeamPalette& palette);

}  // namespace kalvo::beam
