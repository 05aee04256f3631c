// The layers of the edit window's picture, from the bottom up.
#include "truss/view/truss_painter.h"

#include <algorithm>
#include <cmath>

#include <string>

#include "truss/view/numbers.h"
#include "truss/view/picking.h"
#include "truss/view/symbols.h"

namespace kalvo::truss {
namespace {

// Logical units.
constexpr double kSupportSize = 150;
constexpr double kArrowLength = 350;
// Two pixels, or 14 logical units. DrawGrid uses it both to refuse a grid that is too fine and to
// limit the number of lines.
constexpr double kFinestGrid = 2 * kLogicalPerPixel;
// Pixels.
constexpr double kRodWidth = 2;
// Divided by kLogicalPerPixel because font sizes are in device units, unlike the lengths above;
// this one is about 10.6 pixels.
constexpr double kRodNumberSize = 74.0 / kLogicalPerPixel;
constexpr double kStressLabelSize = 70.0 / kLogicalPerPixel;

// Clipping, rather than testing the ends, keeps a rod on the picture when one or both of its nodes
// are too far away to draw. Callers skip a rod that has no part left.
std::optional<Segment> VisiblePart(const TrussScene& scene, const TrussRod& rod) {
  return ClipSegment(LogicalSegment(scene.model, scene.view, rod));
}

void DrawNode(Canvas& canvas, Position centre, Color colour) {
  if (IsDrawable(centre)) FillCircle(canvas, centre, kPickRadius, colour);
}

void DrawRods(Canvas& canvas, const TrussScene& scene) {
  const Canvas::Guard guard(canvas);
  for (const TrussRod& rod : scene.model.rods) {
    // The bounds may be older than the rod, so a rod without a result of its own keeps the plain
    // colour. This test also guards the dereference below.
    const bool classed = scene.results.show_results_in_editor && rod.result;
    const Color colour =
        classed ? StressClassColour(StressClassOfRod(scene.results.bounds, *rod.result)) : kRodColour;
    canvas.SetPen({colour, kRodWidth});
    if (const auto segment = VisiblePart(scene, rod)) DrawLine(canvas, *segment);
  }
}

// Both lists refer to nodes by index, so every index must be valid in model.nodes. A symbol is
// drawn whole or not at all, depending on its node.
void DrawSupportsAndForces(Canvas& canvas, const TrussScene& scene) {
  for (const TrussSupport& support : scene.model.supports) {
    const Position node = scene.view.LogicalOf(scene.model.nodes[support.node]);
    if (IsDrawable(node)) DrawSupport(canvas, support.kind, node, kSupportSize);
  }
  for (const TrussForce& force : scene.model.forces) {
    const Position node = scene.view.LogicalOf(scene.model.nodes[force.node]);
    if (IsDrawable(node)) DrawArrow(canvas, node, force, kArrowLength, 1);
  }
}

// The largest displacement component is drawn a centimetre long.
void DrawDisplacedTruss(Canvas& canvas, const TrussScene& scene) {
  const double largest = scene.results.max_displacement;
  // When nothing has moved the factor is 0, which avoids the division and puts the displaced truss
  // on the plain one. If a centimetre of the display is 280 logical units and the largest
  // displacement is 2, each unit of displacement is drawn 140 long. The same factor serves both
  // directions.
  const double factor = largest == 0 ? 0 : 10 * scene.view.horizontal.LogicalPerDisplayMm() / largest;
  const auto displaced = [&](const TrussNode& node) {
    const Position at = scene.view.LogicalOf(node);
    return Position{at.x + factor * node.displacement.u, at.y + factor * node.displacement.v};
  };
  const Canvas::Guard guard(canvas);
  canvas.SetPen({.style = LineStyle::kDashed});
  const std::vector<TrussNode>& nodes = scene.model.nodes;
  for (const TrussRod& rod : scene.model.rods) {
    const auto segment = ClipSegment({displaced(nodes[rod.first]), displaced(nodes[rod.second])});
    if (rod.result && segment) DrawLine(canvas, *segment);
  }
  // Circles are outlined with the current pen, so the dashed one is replaced before the nodes are
  // drawn.
  canvas.SetPen({});
  for (const TrussNode& node : nodes) DrawNode(canvas, displaced(node), kDarkGray);
}

void DrawRodNumbers(Canvas& canvas, const TrussScene& scene) {
  const Canvas::Guard guard(canvas);
  canvas.SetFont({kRodNumberSize});
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kBaseline);
  // The number stands on the rod itself; the white ground keeps the line from running through its
  // digits.
  canvas.SetTextBackground(kWhite);
  for (int i = 0; i < scene.model.RodCount(); ++i) {
    const auto segment = VisiblePart(scene, scene.model.rods[i]);
    // The text is the rod's index in the model, counted from 0. It stands at the middle of the
    // clipped part, which is not the rod's own middle when an end is cut off.
    if (segment) canvas.Text(PointAt(segment->Middle()), std::to_string(i));
  }
}

void DrawStressLabels(Canvas& canvas, const TrussScene& scene) {
  for (const TrussRod& rod : scene.model.rods) {
    const auto segment = VisiblePart(scene, rod);
    if (rod.result && segment)
      DrawRodLabel(canvas, *segment, ShortText(rod.result->stress), kStressLabelSize, 1);
  }
}

}  // namespace

void SetEditMapping(Canvas& canvas, const TrussView& view) {
  // The logical origin's pixel depends on the scroll position and the window size, so the mapping
  // must be set again after either changes. In an unscrolled window 600 pixels high it is (0,
  // 600), and the negative scale makes y grow upwards from there.
  const Position origin = view.LogicalToPixel({});
  canvas.SetMapping({1.0 / kLogicalPerPixel, -1.0 / kLogicalPerPixel, origin.x, origin.y});
}

void DrawGrid(Canvas& canvas, const TrussView& view) {
  const double step = view.grid_step;
  // Both directions are tested because their scales can differ; a step of 13 logical units in
  // either one suppresses the whole grid.
  if (std::trunc(step / view.MmPerLogicalX()) < kFinestGrid ||
      std::trunc(step / view.MmPerLogicalY()) < kFinestGrid) {
    return;
  }
  const Canvas::Guard guard(canvas);
  canvas.SetPen({kGridColour});
  const auto [low, high] = view.Visible();
  const Position first = view.LogicalToModel(low);
  const Position last = view.LogicalToModel(high);
  // Lines are counted, not stepped to: far from the origin x + step can round back to x. They stand at
  // least kFinestGrid apart, which bounds their number by the window's size.
  const auto count = [&step](double from, double to, double logical_span) {
    // The quotient counts the gaps, and one more gives the lines: from 1000 to 4500 in steps of
    // 1000 there are 3 gaps and 4 lines. A start beyond the end gives a negative quotient and no
    // lines.
    const double lines = std::min(std::floor((to - from) / step), logical_span / kFinestGrid + 1);
    return lines >= 0 ? static_cast<int>(lines) + 1 : 0;
  };
  const double x0 = SnapToGrid(step, first.x);
  for (int i = 0, n = count(x0, last.x, high.x - low.x); i < n; ++i) {
    const double x = view.ModelToLogicalX(x0 + i * step);
    DrawLine(canvas, {{x, low.y}, {x, high.y}});
  }
  // Horizontal lines are counted from the top downwards, so the snapped start belongs to the upper
  // edge and is the upper end of the range.
  const double y0 = SnapToGrid(step, last.y);
  for (int i = 0, n = count(first.y, y0, std::abs(high.y - low.y)); i < n; ++i) {
    const double y = view.ModelToLogicalY(y0 - i * step);
    DrawLine(canvas, {{low.x, y}, {high.x, y}});
  }
}

void PaintTruss(Canvas& canvas, const TrussScene& scene) {
  const DrawnResults& results = scene.results;
  DrawRods(canvas, scene);
  DrawSupportsAndForces(canvas, scene);
  if (results.show_results_in_editor && results.displacements_valid) DrawDisplacedTruss(canvas, scene);
  // Nodes come after the rods and the displaced truss so that their circles cover the line ends.
  // An empty picked_node equals no index, so no node is then highlighted.
  for (int i = 0; i < scene.model.NodeCount(); ++i) {
    DrawNode(canvas, scene.view.LogicalOf(scene.model.nodes[i]),
             i == scene.picked_node ? kPickedNodeColour : kNodeColour);
  }
  if (!results.show_results_in_editor) return;
  // Numbers and stresses exclude each other; show_stresses matters only once labels have replaced
  // the numbers.
  if (!results.stress_labels_on_rods) {
    DrawRodNumbers(canvas, scene);
  } else if (scene.show_stresses) {
    DrawStressLabels(canvas, scene);
  }
}

}  // namespace kalvo::truss
