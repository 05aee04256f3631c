// The dialog of a segment: its length and its cross-section.
#pragma once

#include "beam/app/windows/section_editor.h"
#include "beam/model/beam.h"

namespace kalvo::beam {

// An existing segment is one of the beam's, and is resized or deleted there; a new one is only filled in,
// for the caller to insert. False after Cancel, which changes nothing.
bool EditSegment(Owner owner, Beam& beam, BeamSegment& segment, bool existing, SectionWorkspace& workspace);

}  // namespace kalvo::beam
