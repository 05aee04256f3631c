// The shared drawing editor, run over the segment dialog to draw a cross-section.
#pragma once

#include <functional>

#include "beam/model/segment_section.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

// What the section editor keeps from one run to the next: a new segment starts from the last drawing.
struct SectionWorkspace {
  Drawing drawing;
  SectionProperties properties;
  EditorSettings settings;
  // The editor's New, or an edit that changes the contours: whatever shows the results of a section goes.
  std::function<void()> on_section_changed;
};

// Returns once the editor has closed. When the user accepts a section it replaces `section`, and the
// result is true. An existing segment's run starts from `section`, a new one's from the workspace.
bool RunSectionEditor(Owner owner, SectionWorkspace& workspace, SegmentSection& section, bool existing);

}  // namespace kalvo::beam
