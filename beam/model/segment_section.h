// The cross-section that a segment owns: its drawing, its properties and what was solved on it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/analysis/mesh/mesh.h"
#include "core/analysis/section/section_properties.h"
#include "core/editor/editor_settings.h"
#include "core/geometry/entity/drawing.h"
#include "core/geometry/view/editor_colors.h"
#include "core/geometry/view/view_transform.h"

namespace kalvo::beam {

// How the section editor stood when the section was accepted; it opens that way again.
struct SectionEditorState {
  int palette_number = 0;
  EditorColors colors;
  bool toolbar_shown = true;
  bool rulers_shown = true;
  bool status_shown = true;
  int fourth_layout_flag = 1;  // kept as it was stored
  // The client area, toolbar, vertical ruler, horizontal ruler, status line and edit window.
  std::array<Rect, 6> layout{};
  ViewTransform view;  // its zoom and unit also serve the stress map and the report
  // The views as a file held them, written back as they were until the section is edited again.
  std::vector<std::uint8_t> stored_views;
  GridSettings grid;
  double cursor_step = 1;
};

struct SegmentSection {
  Drawing drawing;
  SectionProperties properties;
  SectionEditorState editor;
  Mesh mesh;                       // empty until a static calculation; not archived
  double torsional_stiffness = 0;  // G J in N mm^2; 0 while not calculated
};

// Gives the section a new shape. The mesh and the stiffness of the old one go.
void CopySectionFromEditor(SegmentSection& section, const Drawing& drawing,
                           const SectionProperties& properties, const SectionEditorState& editor);

}  // namespace kalvo::beam
