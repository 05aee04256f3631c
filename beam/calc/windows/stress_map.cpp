/*
 * Shows the stresses over one cross-section in a results window that is made on first use and then
 * reused. Each request computes the stress field first and touches the window only if there is
 * one.
 */
#include "beam/calc/windows/stress_map.h"

#include "beam/calc/statics/section_stresses.h"
#include "core/analysis/ui/results_window.h"
#include "resources/marvek/program_files.h"

namespace kalvo::beam {

StressMap::StressMap(Window& owner) : owner_(owner) {}

// Defined here because the header only declares ResultsWindow, and unique_ptr needs the full type
// to delete it.
StressMap::~StressMap() = default;

bool StressMap::ShowSectionStressAt(double x, const Beam& beam, const ResultDiagrams& results) {
  const std::optional<StressField> stress = ComputeSectionStressAt(x, beam, results);
  if (!stress) return false;
  if (!window_) {
    window_ = std::make_unique<ResultsWindow>(
        owner_, ResultsWindowOptions{.color_store = {kMarvekSettingsFile},
                                     .stress_unit = "МПа",
                                     .displacement_pane = false,
                                     .show_help = [](const Widget& dialog, int context) {
                                       ShowHelpTopic(dialog, kMarvekHelpFile, context);
                                     }});
  }
  // The pointer needs no test: a stress field was found, so x lies on a segment.
  const SegmentSection& section = FindSegmentAt(beam, x)->section;
  window_->ShowStresses(section.drawing, stress->mesh, section.editor.view);
  return true;
}

void StressMap::Hide() {
  if (window_) window_->Hide();
}

}  // namespace kalvo::beam
