// Scaling the truss to the paper, drawing and labelling it.
#include "truss/print/print_drawing.h"

#include <algorithm>
#include <string>

#include "truss/view/numbers.h"
#include "truss/view/symbols.h"

namespace kalvo::truss {
namespace {

// These sizes are fixed on the paper, whatever the scale of the truss.
constexpr double kArrowLength = PaperUnits(15);
constexpr double kArrowWidth = PaperUnits(0.4);
constexpr double kSupportSize = PaperUnits(7);
constexpr double kNodeRadius = PaperUnits(1.5);
constexpr double kValueSize = PaperUnits(2);
constexpr double kLongestShortestRod = PaperUnits(30);

// The truss in device units, y up, around the centre of its nodes.
struct PaperTruss {
  // Held by reference, so the model must outlive this object. It must also stay declared before
  // the centre, whose initializer reads it.
  const TrussModel& model;
  double scale;
  Position centre = NodeBounds(model).Centre();

  Position Node(int index) const {
    return {(model.nodes[index].x - centre.x) * scale, (model.nodes[index].y - centre.y) * scale};
  }
  Segment Rod(const TrussRod& rod) const { return {Node(rod.first), Node(rod.second)}; }

  // With the arrows and the supports, whose size does not follow the scale.
  Bounds Box() const {
    // The box starts as the point at the origin. That is the centre of the nodes, so it adds no
    // extent of its own.
    Bounds box;
    for (int i = 0; i < model.NodeCount(); ++i) box.Include(Node(i));
    for (const TrussForce& force : model.forces) box.Include(ArrowTip(Node(force.node), force, kArrowLength));
    for (const TrussSupport& support : model.supports) {
      const Position node = Node(support.node);
      // Two opposite corners are enough to take in the whole square around the support.
      for (double reach : {-kSupportSize, kSupportSize}) box.Include({node.x + reach, node.y + reach});
    }
    return box;
  }
};

PaperTruss FitToPaper(const TrussModel& model, Rect room) {
  // Box depends on the scale, so a first scale is found from the nodes alone. The next step
  // corrects it for the arrows and supports, which Box adds at their fixed size.
  PaperTruss truss{model, ScaleToFit(NodeBounds(model), room.Width(), room.Height())};
  truss.scale *= ScaleToFit(truss.Box(), room.Width(), room.Height());
  if (const auto shortest = ShortestRodLength(model)) {
    // The limit can only shrink the drawing. With a shortest rod of 600 mm the scale stays at or
    // below PaperUnits(30) / 600. Without a rod of some length there is no limit, and no division
    // by zero.
    truss.scale = std::min(truss.scale, kLongestShortestRod / *shortest);
  }
  return truss;
}

void DrawElements(Canvas& canvas, const PaperTruss& truss) {
  const TrussModel& model = truss.model;
  canvas.SetPen({{255, 0, 0}});
  for (const TrussRod& rod : model.rods) DrawLine(canvas, truss.Rod(rod));
  // Ends the red of the rods before the supports and arrows are drawn.
  canvas.SetPen({});
  for (const TrussSupport& support : model.supports) {
    DrawSupport(canvas, support.kind, truss.Node(support.node), kSupportSize);
  }
  for (const TrussForce& force : model.forces) {
    DrawArrow(canvas, truss.Node(force.node), force, kArrowLength, kArrowWidth);
  }
  // The circles come last so that they cover the ends of the rods and symbols meeting at a node.
  for (int i = 0; i < model.NodeCount(); ++i) FillCircle(canvas, truss.Node(i), kNodeRadius, {0, 0, 255});
}

void LabelRods(Canvas& canvas, const PaperTruss& truss, const PrintSelection& selection) {
  canvas.SetFont(kPrintSmallFont);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kBaseline);
  for (int i = 0; i < truss.model.RodCount(); ++i) {
    const TrussRod& rod = truss.model.rods[i];
    // With a rod table the label is the index that RodTable prints in its first column, so the two
    // must keep the same numbering. Otherwise the value itself is written, and a rod without a
    // result stays blank.
    if (selection.rod_table) {
      canvas.Text(PointAt(truss.Rod(rod).Middle()), std::to_string(i));
    } else if (rod.result) {
      const double value = selection.rods_stress ? rod.result->stress : rod.result->axial_force;
      DrawRodLabel(canvas, truss.Rod(rod), ShortText(value), kValueSize, 2);
    }
  }
}

// Beside the circle, on which a black number could not be read.
void LabelNodes(Canvas& canvas, const PaperTruss& truss) {
  canvas.SetFont({.size = kPrintSmallFont.size, .italic = true});
  canvas.SetTextAlign(AlignX::kLeft, AlignY::kBaseline);
  for (int i = 0; i < truss.model.NodeCount(); ++i) {
    const Position node = truss.Node(i);
    // y points up here, so the number starts 0.75 mm to the right of the centre and 1.95 mm above
    // it.
    canvas.Text(PointAt({node.x + kNodeRadius / 2, node.y + 1.3 * kNodeRadius}), std::to_string(i));
  }
}

}  // namespace

void PrintDrawing(PrintPage& page, const TrussModel& model, const PrintSelection& selection) {
  const Rect room = page.Rest();
  const PaperTruss truss = FitToPaper(model, room);
  const Bounds box = truss.Box();

  Canvas& canvas = page.canvas();
  const Canvas::Guard guard(canvas);
  // Turns y downwards and puts the top of the box at the top of the room: with room.top 100 and
  // box.max.y 400 the origin lies at 500, and y = 400 lands on 100.
  canvas.SetMapping({1, -1, room.Center().x - box.Centre().x, room.top + box.max.y});
  DrawElements(canvas, truss);
  if (selection.print_parameters) LabelRods(canvas, truss, selection);
  if (selection.print_displacements) LabelNodes(canvas, truss);
  page.MoveDown(ToCoordinate(box.Height()));
}

}  // namespace kalvo::truss
