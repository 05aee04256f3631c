// Taking a section over from the section editor.
#include "beam/model/segment_section.h"

namespace kalvo::beam {

void CopySectionFromEditor(SegmentSection& section, const Drawing& drawing,
                           const SectionProperties& properties, const SectionEditorState& editor) {
  section = {
      .drawing = drawing, .properties = properties, .editor = editor, .mesh = {}, .torsional_stiffness = 0};
}

}  // namespace kalvo::beam
