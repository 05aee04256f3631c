// The picture in the edit window: the grid, the truss and the results drawn over it.
#pragma once

#include <optional>

#include "platform/graphics/canvas.h"
#include "truss/view/stress_classes.h"
#include "truss/view/truss_view.h"

namespace kalvo::truss {

inline constexpr Color kRodColour{250, 0, 0};
inline constexpr Color kNodeColour{0, 0, 250};
inline constexpr Color kPickedNodeColour{0, 255, 255};
inline constexpr Color kGridColour{128, 0, 128};

// What the last calculation left to be drawn. It outlasts edits: rods added since then are plain.
struct DrawnResults {
  bool show_results_in_editor = false;
  bool displacements_valid = false;
  bool stress_labels_on_rods = false;  // in place of the rods' numbers
  double max_displacement = 0;
  StressColourBounds bounds{};
};

struct TrussScene {
  const TrussModel& model;
  const TrussView& view;
  const DrawnResults& results;
  bool show_stresses = true;
  std::optional<int> picked_node;
};

// Makes the canvas's coordinates the logical units of the view, as the painters below need.
void SetEditMapping(Canvas& canvas, const TrussView& view);

// Draws nothing when the lines would be less than two pixels apart.
void DrawGrid(Canvas& canvas, const TrussView& view);

void PaintTruss(Canvas& canvas, const TrussScene& scene);

}  // namespace kalvo::truss
