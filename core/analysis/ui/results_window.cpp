// Layout, commands and readout of the results window.
#include "core/analysis/ui/results_window.h"

#include "core/analysis/solver/linear_triangle.h"
#include "core/analysis/ui/result_map.h"
#include "core/editor/view/view_changes.h"
#include "core/editor/view/view_dialogs.h"
#include "core/geometry/contour/contour.h"
#include "platform/system/text.h"
#include "resources/common/analysis_strings.h"
#include "resources/common/analysis_windows.h"
#include "resources/common/editor_strings.h"

namespace kalvo {
namespace {

// Indices of the status bar's parts. The displacement comes last, so that a bar of two parts
// simply lacks it.
enum StatusPart { kCoordinatesPart, kValuePart, kDisplacementPart };

constexpr double kDeformationLength = 5;  // millimetres given to the largest displacement

int StatusParts(const ResultsWindowOptions& options) { return options.displacement_pane ? 3 : 2; }

HelpHandler HelpAt(const ResultsWindowOptions& options, int context) {
  // An empty handler stands for a program without help. The other one keeps a reference to the
  // options, which therefore have to outlive it, as the window's own member does.
  if (!options.show_help) return {};
  return [&options, context](const Widget& dialog) { options.show_help(dialog, context); };
}

}  // namespace

ResultsWindow::ResultsWindow(Window& owner, ResultsWindowOptions options)
    : options_(std::move(options)),
      owner_(owner),
      frame_(owner, analysis_text::kStressMap),
      legend_(frame_),
      status_(frame_, StatusParts(options_)),
      area_(frame_, view_) {
  frame_.SetMenu(Pres_Map_Menu());
  // Leaves the map at least 48 pixels of width beside the legend.
  frame_.SetMinimumClientSize({ColorRangeWindow::Width() + 48, 112});
  frame_.on_resize = [this] { ApplyResultLayout(); };
  frame_.on_command = [this](int command) { Command(command); };
  area_.on_paint = [this](Canvas& canvas) { Paint(canvas); };
  area_.on_mouse_move = [this](const WorldMouseEvent& event) { ShowReadout(event.cursor); };
  // The colours have to be loaded before ApplyColors hands them to the area.
  LoadEditorColors(options_.color_store, colors_);
  ApplyColors();
}

void ResultsWindow::Show(const Drawing& drawing, const Analysis& analysis, const ViewTransform& edit_view) {
  using namespace analysis_text;
  drawing_ = drawing;
  // The window needs its own copy, since ShowStresses passes a temporary.
  analysis_ = analysis;
  const bool heat = analysis.task == TaskType::kHeat;
  frame_.SetTitle(heat ? kTemperatureMap : kStressMap);
  legend_.SetLegend(heat ? kTemperatureLegend : kStressLegend, analysis.parameters.ResultRange());
  SetViewZoom(view_, edit_view.zoom_x, edit_view.zoom_y);
  SetUnitsIndex(view_, edit_view.units_index);

  // The owner has its final size only once it is on the screen; afterwards the place is the user's.
  if (!std::exchange(placed_, true)) frame_.Move(Rect::At(owner_.ClientToScreen({}), owner_.ClientSize()));
  frame_.Show();
  frame_.SetFocus();
  // Called even when the frame keeps its size and so has no resize to report: the new drawing has
  // to be centred and the old readings cleared.
  ApplyResultLayout();
}

void ResultsWindow::ShowStresses(const Drawing& drawing, const Mesh& mesh, const ViewTransform& edit_view) {
  const ValueRange range = FindAbsExtremes(mesh.element_values).range;
  // With triangles in the mesh this task leads to the mesh map and not to the closed-form bands,
  // and it selects the titles for stress.
  Show(drawing,
       {.task = TaskType::kTorsionBending,
        .parameters = {.max_result = range.max, .min_result = range.min},
        .mesh = mesh},
       edit_view);
}

void ResultsWindow::ApplyResultLayout() {
  const Size client = frame_.ClientSize();
  const int left = ColorRangeWindow::Width();
  // Rectangles give left, top, right and bottom. In a client area of 600 by 400 with a legend 168
  // wide, the map runs from 168 to 600 across and from the status bar down to 400.
  legend_.Move({0, 0, left, client.height});
  status_.Move({left, 0, client.width, StatusBar::kHeight});
  area_.Move({left, StatusBar::kHeight, client.width, client.height});
  // Each resize centres the drawing again; without contours the view stays where it is.
  if (const std::optional<Box2D> box = ContoursBoundingBox(drawing_)) CentreViewOn(view_, box->Centre());
  area_.Refresh();
  for (int part = 0; part < StatusParts(options_); ++part) status_.SetText(part, "");
}

void ResultsWindow::Command(int command) {
  switch (command) {
    case results_command::kClose:
      return Hide();
    case results_command::kUnits:
      return OpenUnitsDialog(area_, HelpAt(options_, editor_help::kUnits));
    case results_command::kPalette:
      EditColorSchemes(frame_, options_.color_store, colors_);
      return ApplyColors();
    case results_command::kScale:
      // Choosing the scale command ends the zoom tool, whatever the dialog then brings.
      SetZoomTool(false);
      OpenScaleDialog(area_, HelpAt(options_, editor_help::kScale));
      return;
    case results_command::kZoom:
      return SetZoomTool(true);
  }
}

void ResultsWindow::SetZoomTool(bool on) {
  area_.SetZoomTool(on);
  area_.SetCursor(on ? "magnifier" : "");
}

void ResultsWindow::ApplyColors() {
  // The area holds these two colours itself. The others are read in Paint, so they show only after
  // the refresh.
  area_.background = colors_.background;
  area_.zoom_band = colors_.dynamic;
  area_.Refresh();
}

void ResultsWindow::Paint(Canvas& canvas) const {
  DrawResultOrSectionStress(canvas, view_, colors_, drawing_, analysis_);
  // Drawn last to lie over the map. With a largest displacement of 0.2 mm, all are stretched 5 /
  // 0.2 = 25 times; without displacements nothing is drawn.
  DrawDeformedBoundary(canvas, view_, analysis_.mesh, kDeformationLength, colors_.text);
}

void ResultsWindow::ShowReadout(Point2D cursor) {
  using namespace analysis_text;
  // Comes before the returns below, so that the coordinates follow the cursor even without a mesh.
  status_.SetText(kCoordinatesPart, " " + CoordinatesText(view_, cursor));
  const Mesh& mesh = analysis_.mesh;
  const std::optional<int> node = FindNearestNode(mesh.nodes, cursor);
  if (!node) return;

  if (options_.displacement_pane && !mesh.displacements.empty()) {
    // Turns millimetres into the units of the view: at 10 mm per unit, 25 mm read as 2.5.
    const Point2D moved = mesh.displacements[*node] / view_.mm_per_unit;
    status_.SetText(kDisplacementPart, Format("%s: x = %.3g  y = %.3g", kDisplacements, moved.x, moved.y));
  }
  const std::optional<int> triangle = FindTriangleWithNode(mesh, *node);
  if (!triangle || mesh.element_values.empty()) return;
  // task_array is indexed by node below, which needs one entry for each node.
  if (analysis_.task == TaskType::kHeat && mesh.task_array.size() == mesh.nodes.size()) {
    // The map gives each triangle its mean; the readout gives the field at the cursor, or off the mesh
    // that of the nearest node.
    const double temperature =
        InterpolateNodalValues(mesh, mesh.task_array, cursor).value_or(mesh.task_array[*node]);
    status_.SetText(kValuePart, Format("%s: %.2f C", kTemperature, temperature));
    return;
  }
  // The stress of one triangle that has the nearest node as a corner, not a mean over its
  // neighbours.
  status_.SetText(kValuePart,
                  Format("%s: %.2f %s", kStress, mesh.element_values[*triangle], options_.stress_unit));
}

}  // namespace kalvo
