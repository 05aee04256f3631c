// The beam editor's look and units, and what "marvek.ini" keeps of them between runs.
#pragma once

#include "beam/model/beam_palette.h"
#include "beam/model/calc_type.h"
#include "core/editor/editor_settings.h"
#include "core/geometry/view/view_transform.h"
#include "platform/ui/widget.h"

namespace kalvo::beam {

struct BeamEditorSettings {
  ViewTransform view;
  GridSettings grid;
  BeamPalette palette = BuiltInBeamPalette(0);
};

// The cursor step that is stored is the section editor's, not the beam editor's.
void ReadEditorSettings(BeamEditorSettings& settings, double& section_cursor_step);
void WriteEditorSettings(const BeamEditorSettings& settings, double section_cursor_step);

CalcType ReadCalcType();
void WriteCalcType(CalcType calc_type);

// Runs the scheme dialog and stores the schemes. A scheme chosen or changed there colours the palette;
// Cancel leaves it. The palette's number stays, so the next run starts with the built-in colours again.
void EditBeamColorSchemes(Owner owner, BeamPalette& palette);

}  // namespace kalvo::beam
