// The displacement table and the drawing that names its nodes.
#include <algorithm>
#include <cmath>

#include "truss/ui/results/result_popups.h"
#include "truss/view/numbers.h"
#include "truss/view/symbols.h"

namespace kalvo::truss {
namespace {

// Shows the truss above and the displacements of its nodes below. Reset copies the displacements
// into the table as text, while the drawing keeps nothing: each paint works out the scale, the
// scroll ranges and the node positions from the workspace's model and the size of the pane. The
// workspace must therefore outlive the window. A node's index is both its row in the table and its
// label in the drawing, which is how the two are read together.
constexpr int kTableSideSteps = 20;
// Pixels.
constexpr int kHeaderHeight = 20;
// Twenty steps of 5 let the table move by 100 pixels at most.
constexpr int kTableSideStep = 5;
constexpr int kDrawingStep = 15;
// Around the nodes. A margin of 17 pixels cuts the supports of the outer nodes in half, and the numbers of
// the upper ones; 40 leaves room for both.
constexpr int kFitMargin = 40;
constexpr double kSupportSize = 12;
constexpr double kNodeRadius = 4;
constexpr Font kNumberFont{10};

}  // namespace

DisplacementWindow::DisplacementWindow(Owner owner, const Workspace& workspace)
    : Frame(owner, "Перемещения"),
      workspace_(workspace),
      drawing_(*this, {kDrawingStep, kDrawingStep}),
      table_(*this, kTableSideStep, kTableSideSteps, LastRow::kInSight, "    [mm]") {
  drawing_.SetTitle("Truss Window");
  drawing_.on_paint = [this](Canvas& canvas) { PaintDrawing(canvas); };
  on_resize = [this] {
    const Size size = ClientSize();
    // Drawing and table body get equal heights: of 420 pixels, the drawing takes 200, the header
    // 20 and the body 200. In a window lower than the header the drawing shrinks to nothing.
    const int split = std::max(0, (size.height - kHeaderHeight) / 2);
    drawing_.Move({0, 0, size.width, split});
    table_.Move({0, split, size.width, size.height}, kHeaderHeight);
  };
}

void DisplacementWindow::Reset() {
  std::vector<NumberColumn> columns{{"x:"}, {"y:"}, {"Модуль"}};
  for (const TrussNode& node : workspace_.model.nodes) {
    const auto [u, v] = node.displacement;
    columns[0].values.push_back(FixedText(u, 2));
    columns[1].values.push_back(FixedText(v, 2));
    // The length of the displacement: 3 and 4 give 5.00.
    columns[2].values.push_back(FixedText(std::hypot(u, v), 2));
  }
  table_.SetColumns(std::move(columns));
  drawing_.ScrollToOrigin();
}

// At the optimal scale the shortest rod is a centimetre long.
double DisplacementWindow::DrawingScale() const {
  const std::optional<double> shortest = ShortestRodLength(workspace_.model);
  // Ten millimetres in pixels, divided by the rod: at 0.25 mm to the pixel they are 40 pixels, so
  // a shortest rod of 2000 mm gives a scale of 0.02. A truss without rods is fitted to the pane
  // instead.
  if (workspace_.display_mode.optimal_scale && shortest)
    return 10 / workspace_.view.horizontal.mm_per_pixel / *shortest;
  const Size room = drawing_.ClientSize();
  return ScaleToFit(NodeBounds(workspace_.model), std::max(1, room.width - kFitMargin),
                    std::max(1, room.height - kFitMargin));
}

void DisplacementWindow::SetDrawingRanges() {
  const Bounds box = NodeBounds(workspace_.model);
  const double scale = DrawingScale();
  // Steps to scroll each way from the centred picture. If 700 pixels must show in 400, the excess
  // of 300 is 20 steps, 10 to a side, and 2 more make 12. A picture that fits still gets one step.
  const auto half_range = [scale](double extent, int room) {
    const int excess = ToCoordinate(extent * scale - room);
    return excess > 0 ? excess / kDrawingStep / 2 + 2 : 1;
  };
  const int across = half_range(box.Width(), drawing_.ClientSize().width);
  const int down = half_range(box.Height(), drawing_.ClientSize().height);
  drawing_.SetRanges({-across, -down, across, down});
}

void DisplacementWindow::PaintDrawing(Canvas& canvas) {
  // The ranges depend on the model and the pane's size, so they are renewed before the scroll
  // position is read.
  SetDrawingRanges();
  const TrussModel& model = workspace_.model;
  const Position centre = NodeBounds(model).Centre();
  const double scale = DrawingScale();
  const Mapping scrolled = drawing_.BodyMapping();
  // Scrolling goes into the points, not the mapping, so that ClipSegment and IsDrawable judge the
  // final place. The vertical offset is subtracted because y points up here: two steps down give
  // an origin of -30 and lift the picture by 30.
  const auto at = [&](int node) {
    return Position{(model.nodes[node].x - centre.x) * scale + scrolled.origin_x,
                    (model.nodes[node].y - centre.y) * scale - scrolled.origin_y};
  };
  const Point middle = drawing_.ClientRect().Center();
  canvas.SetMapping({1, -1, 1.0 * middle.x, 1.0 * middle.y});

  canvas.SetPen({{200, 0, 0}});
  for (const TrussRod& rod : model.rods) {
    if (const auto segment = ClipSegment({at(rod.first), at(rod.second)})) DrawLine(canvas, *segment);
  }
  for (const TrussSupport& support : model.supports) {
    if (IsDrawable(at(support.node))) DrawSupport(canvas, support.kind, at(support.node), kSupportSize);
  }
  // Nodes are painted last, so that their circles cover the ends of the rods.
  canvas.SetPen(kNoPen);
  canvas.SetFont(kNumberFont);
  canvas.SetTextAlign(AlignX::kCenter, AlignY::kBottom);
  for (int i = 0; i < model.NodeCount(); ++i) {
    if (!IsDrawable(at(i))) continue;
    FillCircle(canvas, at(i), kNodeRadius, {0, 0, 200});
    canvas.Text(PointAt(at(i)) + Point{0, 2}, std::to_string(i));
  }
}

}  // namespace kalvo::truss
