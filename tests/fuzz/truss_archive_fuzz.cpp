// A truss archive as the truss program takes it: parsed, centred in the window, painted, checked, solved
// and painted again with its results.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/image.h"
#include "tests/fuzz/offscreen.h"
#include "truss/model/archive.h"
#include "truss/model/measures.h"
#include "truss/solver/checks.h"
#include "truss/solver/solver.h"
#include "truss/view/numbers.h"
#include "truss/view/stress_classes.h"
#include "truss/view/truss_painter.h"

namespace kalvo::truss {
namespace {

void Paint(const TrussModel& model, const TrussView& view, const DrawnResults& results) {
  Image image({200, 100});
  Canvas canvas = image.GetCanvas();
  SetEditMapping(canvas, view);
  DrawGrid(canvas, view);
  PaintTruss(canvas, {model, view, results});
}

// The result windows' figures; one that is not finite must never reach the engineer.
void CheckShown(const std::string& text) {
  // Any single n or i is enough to abort: "nan" and "inf" both contain one, while a figure such as
  // "-12.50" has neither.
  if (text.find_first_of("ni") != std::string::npos) std::abort();
}

void Run(std::span<const std::uint8_t> bytes) {
  std::optional<TrussModel> model = ParseTrussArchive(bytes);
  if (!model) return;
  TrussView view{.grid_shown = true};
  // The same 200 by 100 as the image in Paint, so the truss is centred for the surface it is drawn
  // on.
  ResizeView(view, 200, 100);
  CentreTrussInView(view, *model);
  Paint(*model, view, {});
  // The first check returns something truthy when it refuses, the other two when they succeed.
  // Short-circuiting keeps the solver from running unless both checks have passed.
  if (CheckTrussForCalculation(*model) || !CheckMemoryForSolve(*model) || !SolveTruss(*model)) return;
  const DrawnResults results{.show_results_in_editor = true,
                             .displacements_valid = true,
                             .max_displacement = MaxAbsDisplacement(*model),
                             .bounds = ComputeStressColourBounds(*model)};
  for (const TrussNode& node : model->nodes) {
    const auto [u, v] = node.displacement;
    // The length is checked as well as its parts because it can overflow alone: u = v = 1.5e308
    // are finite, but their hypot, about 2.1e308, exceeds the largest double.
    for (double value : {u, v, std::hypot(u, v)}) CheckShown(FixedText(value, 2));
  }
  // Dereferencing each rod's result relies on the successful solve above.
  for (const TrussRod& rod : model->rods) {
    CheckShown(FixedText(rod.result->stress, 2));
    CheckShown(FixedText(rod.result->axial_force, 1));
  }
  for (double bound : results.bounds) CheckShown(FixedText(bound, DecimalsOf(bound)));
  Paint(*model, view, results);
}

}  // namespace
}  // namespace kalvo::truss

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Called for every input, but its static local creates the application only once.
  kalvo::StartOffscreenApplication();
  kalvo::truss::Run({data, size});
  return 0;
}
