// Everything that the truss program holds besides its windows.
#pragma once

#include <optional>

#include "resources/dolgar/commands.h"
#include "truss/model/truss_model.h"
#include "truss/print/printout.h"
#include "truss/view/truss_painter.h"
#include "truss/view/truss_view.h"

namespace kalvo::truss {

// What a click in the edit window does. Each value is the command that chooses it.
enum class InputMode {
  kFixedX = kFixedXMode,
  kFixedY = kFixedYMode,
  kFixedXY = kFixedXYMode,
  kNodes = kNodeMode,
  kRods = kRodMode,
  kForces = kForceMode,
  kDelete = kDeleteMode,
  kRodParameters = kRodParametersMode,
};

struct InputState {
  InputMode mode = InputMode::kNodes;
  Position cursor;  // mm
  bool cursor_placed = false;
  // The blinking node: the origin of relative coordinates in node mode, the first end in rod mode.
  std::optional<int> picked_node;

  bool CrosshairShown() const { return mode == InputMode::kNodes && cursor_placed; }
  std::optional<int> SelectedNode() const { return mode == InputMode::kNodes ? picked_node : std::nullopt; }
  std::optional<int> PendingRodEnd() const { return mode == InputMode::kRods ? picked_node : std::nullopt; }
};

// What a calculation opens.
struct ResultsDisplayMode {
  bool optimal_scale = true;  // of the displacement window's drawing; otherwise it is fitted whole
  bool show_color_range = true;
  bool show_stresses = true;
  bool show_displacements = true;
  bool stresses_on_rods = false;  // in place of the rod table

  bool operator==(const ResultsDisplayMode&) const = default;
};

enum class ForceInputKind { kProjections, kModulusAndAngle };

struct Workspace {
  TrussModel model;
  TrussView view;
  InputState input;
  DrawnResults results;
  ResultsDisplayMode display_mode;
  ForceInputKind force_input_kind = ForceInputKind::kProjections;
  PrintSelection print_selection;
  bool demo_auto_mode = false;

  Position LogicalCursor() const { return view.ModelToLogical(input.cursor); }
  // Where the coordinates shown to the user count from, in mm.
  Position CoordinateOrigin() const {
    return input.SelectedNode() ? PositionOf(model.nodes[*input.SelectedNode()]) : Position{};
  }
};

}  // namespace kalvo::truss
