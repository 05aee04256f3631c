// The window that shows a result as a colour map, with its legend, rulers and a readout under the cursor.
#pragma once

#include <functional>

#include "core/analysis/task/analysis.h"
#include "core/analysis/ui/color_range_window.h"
#include "core/editor/view/editor_color_schemes.h"
#include "core/editor/view/ruled_view.h"
#include "platform/controls/status_bar.h"
#include "platform/ui/frame.h"

namespace kalvo {

// What differs between the programs.
struct ResultsWindowOptions {
  EditorColorStore color_store;
  const char* stress_unit = "MPa";
  bool displacement_pane = true;
  // Without it the units and scale dialogs have no Help button.
  std::function<void(const Widget& owner, int context)> show_help = {};
};

// Hidden until it is given a result, of which it keeps a copy.
class ResultsWindow {
 public:
  ResultsWindow(Window& owner, ResultsWindowOptions options);

  // Both take the zoom and the units of `edit_view` and centre the surface.
  void Show(const Drawing& drawing, const Analysis& analysis, const ViewTransform& edit_view);
  // For a section whose element values are stresses.
  void ShowStresses(const Drawing& drawing, const Mesh& mesh, const ViewTransform& edit_view);

  void Hide() { frame_.Hide(); }
  bool IsVisible() const { return frame_.IsVisible(); }
  RuledView& area() { return area_; }

 private:
  void ApplyResultLayout();
  void Command(int command);
  void SetZoomTool(bool on);
  void ApplyColors();
  void Paint(Canvas& canvas) const;
  void ShowReadout(Point2D cursor);

  ResultsWindowOptions options_;
  Drawing drawing_;
  Analysis analysis_;
  ViewTransform view_;
  EditorColors colors_;

  Window& owner_;
  bool placed_ = false;
  Frame frame_;
  ColorRangeWindow legend_;
  StatusBar status_;
  RuledView area_;
};

}  // namespace kalvo
