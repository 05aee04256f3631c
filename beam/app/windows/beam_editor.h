// The window in which the user builds the beam with the mouse: the left button creates, the right one
// edits or cancels.
#pragma once

#include <functional>
#include <optional>

#include "beam/app/windows/beam_settings.h"
#include "beam/app/windows/edit_mode.h"
#include "beam/app/windows/section_editor.h"
#include "beam/model/beam.h"
#include "core/editor/view/ruled_view.h"
#include "platform/controls/status_bar.h"

namespace kalvo::beam {

class BeamEdWnd {
 public:
  static constexpr int kStatusParts = 3;

  // Everything given outlives the editor.
  BeamEdWnd(Window& parent, StatusBar& status, Beam& beam, BeamEditorSettings& settings,
            SectionWorkspace& sections);

  RuledView& area() { return area_; }
  EditMode mode() const { return mode_; }
  void SetMode(EditMode mode);

  // Drops a half-drawn segment or load, and shows the beam and the settings as they are now.
  void Reset();
  // The same, keeping what is half drawn.
  void Refresh();

  // A segment has been added, changed or deleted.
  std::function<void()> on_segments_changed;
  // A click of the stress tool, at an abscissa on the beam.
  std::function<void(double x)> on_stress_click;

 private:
  void Paint(Canvas& canvas) const;
  void MouseMove(Point2D cursor);
  void LeftClick(Point2D cursor);
  void RightClick(const WorldMouseEvent& event);

  void XorRubberBand(Canvas& canvas) const;
  void SetRubberBand(std::optional<Line2D> band);
  Point2D OnAxis(Point2D cursor) const;

  void BeamSegmentToolClick(Point2D cursor);
  void BeamSegmentToolRightClick(double x);
  void BeamLoadToolClick(Point2D cursor);
  void EditLoadAt(double position, LoadPlane plane);
  void CreatePointItem(double position, ItemKind kind);
  void EditPointItemAt(double position, ItemKind kind);
  void CreateSupport(double position);
  void EditSupportAt(double position);

  StatusBar& status_;
  Beam& beam_;
  BeamEditorSettings& settings_;
  SectionWorkspace& sections_;
  RuledView area_;
  EditMode mode_ = EditMode::kNone;
  // From the first click of a segment or a load, which lies on the axis, to the cursor.
  std::optional<Line2D> band_;
};

}  // namespace kalvo::beam
