// A beam archive as the beam program takes it: header and body read, the beam drawn with the stored view,
// and, where it passes the checks, calculated with the stored set of calculations.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "beam/app/files/beam_archive.h"
#include "beam/calc/calculation.h"
#include "beam/calc/result_tables.h"
#include "beam/model/beam_painter.h"
#include "core/analysis/archive/archive_header.h"
#include "tests/fuzz/drawing_picture.h"
#include "tests/fuzz/offscreen.h"

namespace kalvo::beam {
namespace {

// Feeds arbitrary bytes through reading, painting, checking and calculating a beam, stopping
// quietly at the first step that refuses the input. One document carries the beam, the stored
// choice of calculations and the results from step to step. A result that is not finite aborts the
// process, which the fuzzer reports as a failure. The beam is painted before the calculation and
// again after it.
void Paint(const ViewTransform& view, const Beam& beam) {
  const BeamPalette palette = BuiltInBeamPalette(0);
  Image image({400, 240});
  Canvas canvas = image.GetCanvas();
  canvas.SetMapping(Mapping::YUp({1000, 600}, {400, 240}));
  DrawEditorGrid(canvas, view, {}, palette.grid);
  DrawBeam(canvas, view, beam, palette);
}

void CheckFinite(const ValueRows& rows) {
  for (const std::vector<double>& row : rows) {
    for (double value : row) {
      if (!std::isfinite(value)) std::abort();
    }
  }
}

void Run(std::span<const std::uint8_t> bytes) {
  const Bytes data(bytes.begin(), bytes.end());
  ByteReader in(data);
  if (!ReadArchiveHeader(in, kBeamMagic) || in.Remaining() == 0) return;
  BeamDocument document;
  ViewTransform view = FuzzView();
  if (!ReadBeamArchive(in, document, view)) return;
  // The stored unit, zoom and corner go through SetViewState, which derives the rest of the view
  // from them. The horizontal zoom serves both directions.
  SetViewState(view, view.units_index, view.zoom_x, view.zoom_x, {view.world.x0, view.world.y0});
  Paint(view, document.beam);

  const CalcType calc_type = document.calc_type;
  if (CheckBeamForCalculation(document.beam, calc_type & kCalcStatic) != CalcError::kNone) return;
  Progress progress;
  if (RunCalculations(document.beam, calc_type, document.results, progress) != CalcError::kNone) return;
  Paint(view, document.beam);
  // The static tables are examined only if that calculation was asked for; the vibration modes
  // below are examined in any case.
  if (calc_type & kCalcStatic) {
    CheckFinite(ReactionRows(document.results.statics));
    // The braces wrap the diagram as a single row so that the same check can be used.
    for (const Diagram& diagram : document.results.statics.diagrams)
      CheckFinite({{diagram.begin(), diagram.end()}});
  }
  const VibrationResults& vibrations = document.results.vibrations;
  for (const VibrationModes* modes : {&vibrations.horizontal, &vibrations.vertical, &vibrations.torsion}) {
    CheckFinite(FrequencyRows(*modes));
  }
}

}  // namespace
}  // namespace kalvo::beam

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Each vibration scan leaves its samples in the current folder.
  std::string folder = "/tmp/kalvo-beam-fuzz-XXXXXX";
  // mkdtemp writes the final name into the string itself, so chdir must come after it. This runs
  // once, before the first input.
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kalvo::StartOffscreenApplication();
  kalvo::beam::Run({data, size});
  return 0;
}
